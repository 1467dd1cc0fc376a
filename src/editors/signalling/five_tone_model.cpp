/*
 * Edits the 5-tone signalling block through a working copy (copy_) and the screen state derived
 * from it: twelve choice lists, the encode grid cells, two PTT ID codes, the fields of one decode
 * entry, and at most one open grid editor. showAll reads the copy into that state and repairs
 * out-of-range values. storeSettings and storeEntry write it back, and leaveOwnId runs both so
 * that codes referring to the own ID follow it. The set and choose methods check their input with
 * text rules or ranges before storing it. ok() flushes the open cell, the settings and the shown
 * decode entry, then returns the checks that failed. commit copies the block into the DataSet. The
 * model also serves as host of the special call dialog.
 */
#include "editors/signalling/five_tone_model.h"

#include "codeplug/dtmf_digits.h"
#include "codeplug/fixed_text.h"
#include "codeplug/reference_upkeep.h"
#include "common/lang_texts.h"
#include "editors/signalling/five_tone_standards.h"
#include "editors/signalling/signalling_boxes.h"
#include "platform/code_page.h"
#include "platform/number_text.h"

#include <algorithm>

namespace qm {
namespace {

using LangSection::Option;

constexpr auto OffText = langKey(1755);
constexpr auto EntryFrameText = langKey(3005);
constexpr auto DataCallMarker = langKey(60073, Option);
constexpr auto MessageMark = langKey(60084, Option);
constexpr auto OwnIdClash = langKey(60350, Option);
constexpr auto NoWakeUp = langKey(60300, Option);
constexpr auto SharedCode = langKey(60301, Option);
// Decode responses in list order. Function 1 drops the last response, and functions 3..5 force the
// third one.
constexpr LangKey ResponseTexts[] = {langKey(60057, Option), langKey(60058, Option), langKey(60059, Option)};
// Decode functions 0..6; 3 and 4 are kill and stun, 5 wake-up.
constexpr LangKey FunctionTexts[] = {langKey(60098, Option), langKey(60075, Option), langKey(60074, Option),
                                     langKey(60069, Option), langKey(60093, Option), langKey(60082, Option),
                                     langKey(60099, Option)};
constexpr std::u16string_view PttIdMarker = u"PTTID";

// Tone length range shared by all period lists; a period list position equals its value minus
// MinPeriod, so 45 sits at position 15.
constexpr int MinPeriod = 30;
constexpr int MaxPeriod = 100;
// Character counts of an encode code field and of a decode code; counts are capped at these when
// stored.
constexpr std::size_t EncodeCodeLength = 40;
constexpr std::size_t DecodeCodeLength = 13;
constexpr std::uint8_t MaxToneSet = 15;
constexpr int MinLockOut = 5;

// Field accessors of the decode and timing lists, elements 1..12.
struct ChoiceField {
    // Reads a field widened to int; set narrows it back to the field's own type.
    int (*get)(const Tone5Data&);
    void (*set)(Tone5Data&, int);
};
// Builds a non-capturing lambda pair, so each field gets its own get and set in plain function
// pointers.
#define QM_CHOICE_FIELD(f, Type)                                                                                \
    ChoiceField                                                                                                 \
    {                                                                                                           \
        [](const Tone5Data& t) { return static_cast<int>(t.f); },                                               \
            [](Tone5Data& t, int v) { t.f = static_cast<Type>(v); }                                             \
    }
// Fields[i] belongs to list element i + 1, so its order must match Specs and the lists filled in
// the constructor.
const ChoiceField Fields[FiveToneChoiceCount] = {
    QM_CHOICE_FIELD(UncodeToneSet, std::uint8_t),   QM_CHOICE_FIELD(UncodeAck, std::uint8_t),
    QM_CHOICE_FIELD(UncodeToneLong, std::uint8_t),  QM_CHOICE_FIELD(EncodeDelay, std::uint8_t),
    QM_CHOICE_FIELD(UncodeResetTime, std::uint8_t), QM_CHOICE_FIELD(EndTM, std::uint8_t),
    QM_CHOICE_FIELD(LockOutTM, std::uint8_t),       QM_CHOICE_FIELD(FirstDelay, std::int16_t),
    QM_CHOICE_FIELD(StopTime, std::int16_t),        QM_CHOICE_FIELD(StopTimeCode, std::int16_t),
    QM_CHOICE_FIELD(DecodeTime, std::int16_t),      QM_CHOICE_FIELD(FirstDelayAfterStop, std::int16_t),
};
#undef QM_CHOICE_FIELD

// Each spec holds the element number, its caption key and a fixed English name, in element order
// 1..12.
const std::array<FiveToneChoiceSpec, FiveToneChoiceCount> Specs{{
    {1, langKey(60061, Option), u"5Tone Decode Standard"},
    {2, langKey(60070, Option), u"5Tone Decoding Response"},
    {3, langKey(60071, Option), u"5Tone Decode Tone Length"},
    {4, langKey(60081, Option), u"5Tone Encode Delay"},
    {5, langKey(60307, Option), u"5Tone Auto Reset Time"},
    {6, langKey(60308, Option), u"5Tone Time Lapse after Encode"},
    {7, langKey(60309, Option), u"5Tone PTT ID Pause Time"},
    {8, langKey(60310, Option), u"5Tone First Delay"},
    {9, langKey(60311, Option), u"5Tone Stop Time"},
    {10, langKey(60314, Option), u"5Tone Stop Code"},
    {11, langKey(60315, Option), u"5Tone Decode Time"},
    {12, langKey(60316, Option), u"5Tone First Delay after Stop"},
}};

// Items first, first + step, ... up to last (shown value × scale), and the
// values they store.
void appendNumbers(std::vector<std::u16string>& items, std::vector<int>& values, int first, int last, int scale)
{
    // Example: first 1, last 255, scale 10 gives items "10", "20" ... "2550" with stored values
    // 1..255.
    for (int v = first; v <= last; ++v) {
        items.push_back(decimalText(v * scale));
        values.push_back(v);
    }
}

std::u16string trimBlanks(std::u16string_view s)
{
    // Only spaces are stripped, from both ends; a text of nothing but spaces gives an empty
    // string.
    const auto first = s.find_first_not_of(u' ');
    if (first == std::u16string_view::npos)
        return {};
    return std::u16string(s.substr(first, s.find_last_not_of(u' ') - first + 1));
}

std::u16string cutAtNul(std::u16string s)
{
    // Everything from the first NUL on is dropped.
    if (const auto nul = s.find(u'\0'); nul != std::u16string::npos)
        s.resize(nul);
    return s;
}

// Longer codes cut to n characters, shorter ones filled with repeat marks.
std::u16string fitCode(std::u16string code, int n)
{
    // Example: "123" with n = 5 becomes "123EE", "1234567" with n = 5 becomes "12345", and n = 0
    // gives an empty string.
    code.resize(static_cast<std::size_t>(n), u'E');
    return code;
}

// A character that is not a hexadecimal digit gives a negative value, which dataCallMessage skips.
int hexValue(char16_t c) { return digitValue(c, 16); }

// The message of a data call: its characters from the ninth on in pairs of
// hexadecimal digits, the character codes of the code page; a pair that is
// not two hexadecimal digits shows nothing.
std::u16string dataCallMessage(std::u16string_view t, int codePage)
{
    std::string bytes;
    // Index 8 follows "E1", a five-character ID and "E". Example: "E112345E4142" yields the bytes
    // 0x41 and 0x42, and a lone trailing digit is ignored because the loop needs a full pair.
    for (std::size_t i = 8; i + 1 < t.size(); i += 2) {
        const int high = hexValue(t[i]);
        const int low = hexValue(t[i + 1]);
        if (high >= 0 && low >= 0)
            bytes.push_back(static_cast<char>(high * 16 + low));
    }
    return codepage::decode(bytes, codePage);
}

// Function types 3, 4 and 5, the kill, stun and wake-up entries named above FunctionTexts.
bool isKillStunWake(int type) { return type >= 3 && type <= 5; }

std::u16string decodeCodeOf(const Tone5DecodeEntry& e)
{
    // Only the first ToneCount characters, at most 13, are part of the code, whatever else the
    // field holds.
    return std::u16string(e.Tones.raw().substr(0, std::min<std::size_t>(e.ToneCount, DecodeCodeLength)));
}

int numberOf(std::u16string_view text)
{
    const auto v = parseNumber(text);
    // Rounds halves to even, so "44.5" gives 44 and "45.5" gives 46. Text that does not parse
    // gives -1, which fails every period range check.
    return v ? static_cast<int>(roundHalfEven(*v)) : -1;
}

} // namespace

const std::array<FiveToneChoiceSpec, FiveToneChoiceCount>& fiveToneChoiceSpecs() { return Specs; }

std::u16string mid5ToneNoE(std::u16string_view text, int start, int count)
{
    // Positions are 1-based; any position outside the text gives an empty string instead of
    // failing.
    auto at = [&text](int position) {
        return position >= 1 && position <= static_cast<int>(text.size())
                   ? std::u16string(1, text[static_cast<std::size_t>(position - 1)])
                   : std::u16string();
    };
    std::u16string result;
    for (int k = 0; k < count; ++k) {
        std::u16string c = at(start + k);
        // An "E" stands for a repeat of the character before it, so "E112E45" read from 3 for 5
        // gives "12245". Only one step back is taken.
        if (c == u"E")
            c = at(start + k - 1);
        result += c;
    }
    return result;
}

FiveToneModel::FiveToneModel(const Tone5Data& stored, const LangTexts& texts, int ansiCodePage)
    : texts_(texts), ansiCodePage_(ansiCodePage), copy_(stored), cells_(EncodeGridRows + 1)
{
    for (const FiveToneStandard& s : fiveToneStandards())
        standards_.emplace_back(s.name);
    // periods_ only needs the texts "30".."100"; the values are discarded because a position plus
    // MinPeriod gives the value.
    std::vector<int> unused;
    appendNumbers(periods_, unused, MinPeriod, MaxPeriod, 1);

    // Each builder fills the items and stored values of one element's list in place.
    auto fill = [this](int element, auto&& build) {
        Choice& c = list(element);
        build(c.items, c.values);
    };
    // Element 1 lists every standard by name, storing its index.
    fill(1, [this](auto& items, auto& values) {
        items = standards_;
        for (int i = 0; i < FiveToneStandardCount; ++i)
            values.push_back(i);
    });
    fill(2, [this](auto& items, auto& values) {
        for (int i = 0; i < 3; ++i) {
            items.push_back(texts_.text(ResponseTexts[i]));
            values.push_back(i);
        }
    });
    fill(3, [](auto& items, auto& values) { appendNumbers(items, values, MinPeriod, MaxPeriod, 1); });
    // Elements 4, 6 and 8 show ten times the stored value, for example position 0 as "10" storing
    // 1.
    for (int element : {4, 6, 8})
        fill(element, [](auto& items, auto& values) { appendNumbers(items, values, 1, 255, 10); });
    fill(5, [](auto& items, auto& values) { appendNumbers(items, values, 0, 250, 1); });
    // Element 7 is "off" (0) followed by 5..75. showAll turns stored values below 5 into 0 so that
    // they match "off".
    fill(7, [this](auto& items, auto& values) {
        items.push_back(texts_.text(OffText));
        values.push_back(0);
        appendNumbers(items, values, MinLockOut, 75, 1);
    });
    fill(9, [](auto& items, auto& values) { appendNumbers(items, values, 0, 255, 10); });
    // Element 10 stores only these five values. showAll shows any other stored value as "off" at
    // position 0.
    fill(10, [this](auto& items, auto& values) {
        items = {texts_.text(OffText), u"B", u"C", u"D", u"F"};
        values = {0, 11, 12, 13, 15};
    });
    fill(11, [](auto& items, auto& values) { appendNumbers(items, values, 0, 200, 10); });
    fill(12, [](auto& items, auto& values) { appendNumbers(items, values, 0, 250, 10); });

    // Decode entry numbers are shown 1-based; the entry frame caption appends them.
    for (int n = 1; n <= DecodeEntryCount; ++n)
        entryItems_.push_back(decimalText(n));
    for (LangKey key : FunctionTexts)
        functionItems_.push_back(texts_.text(key));
    for (int row = 1; row <= EncodeGridRows; ++row)
        cells_[static_cast<std::size_t>(row)][0] = decimalText(row);
    // showAll also repairs copy_, so the copy may differ from the stored block before any edit.
    showAll();
}

std::u16string& FiveToneModel::cellAt(int row, int column)
{
    return cells_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
}

const std::u16string& FiveToneModel::cell(int row, int column) const
{
    return cells_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
}

std::u16string FiveToneModel::standardText(int position) const
{
    return position >= 0 && position < FiveToneStandardCount ? standards_[static_cast<std::size_t>(position)]
                                                              : std::u16string();
}

// The tone table shown depends on the standard's name and on the copy's user-defined tone set.
void FiveToneModel::showTable(std::u16string_view name) { toneTable_ = fiveToneTable(name, copy_.DefineTS, texts_); }

void FiveToneModel::showDecodeStandardTable() { showTable(standardText(chosen(fivetone::DecodeStandard))); }

// ---- Showing the copy -------------------------------------------------------

void FiveToneModel::showAll()
{
    ownId_ = copy_.UncodeTones.text();
    // Rewrites the own ID field from its own text, so the field and ownId_ agree before anything
    // is stored.
    copy_.UncodeTones.assign(ownId_);
    // Out-of-range values are corrected in the copy itself, not only in what is shown.
    if (copy_.UncodeToneLong < MinPeriod || copy_.UncodeToneLong > MaxPeriod)
        copy_.UncodeToneLong = DefaultTonePeriod;
    if (copy_.LockOutTM < MinLockOut)
        copy_.LockOutTM = 0;
    for (int element = 1; element <= FiveToneChoiceCount; ++element) {
        Choice& c = list(element);
        const int value = Fields[element - 1].get(copy_);
        const auto at = std::find(c.values.begin(), c.values.end(), value);
        // A stored value missing from the list selects position 0. A user-defined decode standard
        // instead gets -1 (next lines), which makes storeSettings leave that field untouched.
        c.chosen = at != c.values.end() ? static_cast<int>(at - c.values.begin()) : 0;
        // The user-defined standard shows no name and stays as stored.
        if (element == fivetone::DecodeStandard && value == UserToneStandard)
            c.chosen = -1;
    }
    // Stop time can be edited only while the stop code list is not at "off".
    stopTimeEnabled_ = chosen(fivetone::StopCode) != 0;
    for (int k = 0; k < DecodeDigitFlagCount; ++k)
        digitFlags_[static_cast<std::size_t>(k)] = (copy_.DecodeDigitFlags >> k) & 1;
    sideTone_ = copy_.Beep > 0;
    showAnyId_ = copy_.ShowAnyID > 0;
    // selectDecodeEntry does nothing when the first entry is already the chosen one.
    selectDecodeEntry(0);
    for (int row = 1; row <= EncodeGridRows; ++row)
        showRow(row);
    // Index 0 is the PTT ID start code (InfoStart) and index 1 the end code (InfoEnd).
    showPtt(0);
    showPtt(1);
    // The last standard shown is the PTT ID end code's.
    showTable(standardText(pttStandard(1)));
}

void FiveToneModel::showRow(int row)
{
    Tone5EncodeEntry& e = copy_.Info[static_cast<std::size_t>(row - 1)];
    // An impossible count becomes 0, so fitCode later shows the code as empty.
    if (e.ToneCount > EncodeCodeLength)
        e.ToneCount = 0;
    if (e.ToneSet > MaxToneSet)
        e.ToneSet = 0;
    if (e.ToneLong < MinPeriod || e.ToneLong > MaxPeriod)
        e.ToneLong = DefaultTonePeriod;
    auto& cells = cells_[static_cast<std::size_t>(row)];
    // An unused row shows blank code and name cells with the first standard and the default
    // period, and its stored fields are left as they are.
    if (e.Valid <= 0) {
        cells[1].clear();
        cells[2].clear();
        cells[3] = standards_.front();
        cells[4] = decimalText(DefaultTonePeriod);
        cells[5].clear();
        return;
    }
    const std::u16string t = trimBlanks(e.Tones.raw());
    // A data call needs at least "E1", the ID and "E"; its ID cell shows the ID with repeat marks
    // expanded, eight spaces, the message mark and the decoded message.
    if (t.size() >= 8 && t.starts_with(u"E1")) {
        cells[1] = texts_.text(DataCallMarker);
        cells[2] = mid5ToneNoE(t, 3, 5) + std::u16string(8, u' ') + texts_.text(MessageMark) +
                   dataCallMessage(t, ansiCodePage_);
    } else if (t.size() >= 6 && t.starts_with(u"E6")) {
        cells[1] = PttIdMarker;
        cells[2].clear();
    } else {
        // Example: Tones "12E" with ToneCount 5 shows "12EEE".
        cells[2] = fitCode(cutAtNul(t), e.ToneCount);
    }
    // A ToneSet past the standards list shows an empty cell.
    cells[3] = standardText(e.ToneSet);
    cells[4] = decimalText(e.ToneLong);
    cells[5] = e.ToneShow.text();
}

void FiveToneModel::showPtt(int k)
{
    Tone5EncodeEntry& e = k == 0 ? copy_.InfoStart : copy_.InfoEnd;
    if (e.ToneCount > EncodeCodeLength)
        e.ToneCount = 0;
    if (e.ToneSet > MaxToneSet)
        e.ToneSet = 0;
    PttCode& p = ptt_[static_cast<std::size_t>(k)];
    p.code = fitCode(trimBlanks(e.Tones.raw()), e.ToneCount);
    // A user-defined standard shows no selection and is kept as stored by storeSettings.
    p.standard = e.ToneSet == UserToneStandard ? -1 : e.ToneSet;
    const int period = e.ToneLong >= MinPeriod && e.ToneLong <= MaxPeriod ? e.ToneLong : DefaultTonePeriod;
    // Stored as a list position: ToneLong 45 gives 15, and an out-of-range value gives the default
    // period minus 30.
    p.period = period - MinPeriod;
}

// ---- Storing into the copy ----------------------------------------------------

void FiveToneModel::storeSettings()
{
    copy_.UncodeTones.assign(ownId_);
    // The count is capped at the own ID field's size, so a long ownId_ cannot claim more than the
    // field holds.
    copy_.UncodeToneCount = static_cast<std::uint8_t>(std::min(ownId_.size(), copy_.UncodeTones.size));
    for (int element = 1; element <= FiveToneChoiceCount; ++element) {
        const Choice& c = list(element);
        // A list at -1 leaves its field as stored; this is how a user-defined decode standard
        // survives.
        if (c.chosen >= 0)
            Fields[element - 1].set(copy_, c.values[static_cast<std::size_t>(c.chosen)]);
    }
    int flags = 0;
    // Example: flags 0 and 2 set give 1 | 4 = 5.
    for (int k = 0; k < DecodeDigitFlagCount; ++k)
        flags |= digitFlags_[static_cast<std::size_t>(k)] ? 1 << k : 0;
    copy_.DecodeDigitFlags = static_cast<std::int16_t>(flags);
    copy_.Beep = sideTone_ ? 1 : 0;
    copy_.ShowAnyID = showAnyId_ ? 1 : 0;
    for (int k = 0; k < 2; ++k) {
        Tone5EncodeEntry& e = k == 0 ? copy_.InfoStart : copy_.InfoEnd;
        const PttCode& p = ptt_[static_cast<std::size_t>(k)];
        // PTT ID codes are stored compressed, and the count is capped at the 40-character field.
        const std::u16string code = compressRepeatE(p.code);
        e.ToneCount = static_cast<std::uint8_t>(std::min(code.size(), EncodeCodeLength));
        e.Tones.assign(code);
        if (p.standard >= 0)
            e.ToneSet = static_cast<std::uint8_t>(p.standard);
        // The period position is turned back into a value: position 15 stores 45.
        e.ToneLong = static_cast<std::uint8_t>(p.period + MinPeriod);
    }
    for (int n = 1; n <= EncodeGridRows; ++n)
        storeEntry(n);
}

void FiveToneModel::storeEntry(int n)
{
    Tone5EncodeEntry& e = copy_.Info[static_cast<std::size_t>(n - 1)];
    std::u16string t = e.Tones.text();
    // Codes of two characters or fewer are left as they are, apart from their count.
    if (t.size() > 2) {
        const std::u16string_view ownField = copy_.UncodeTones.raw();
        // An "E2" or "E6" code keeps its prefix and takes the current own ID field, so it follows
        // a changed own ID.
        if (t.starts_with(u"E2") || t.starts_with(u"E6"))
            e.Tones.assign(t.substr(0, 2) + std::u16string(ownField));
        t = e.Tones.text();
        // When isSelfIdCode accepts the code, its trailing "SelfID" (six characters), or otherwise
        // its last five characters, is replaced by the own ID field. For example, "12345ASelfID"
        // becomes "12345A" followed by that field.
        if (isSelfIdCode(t, ownId_)) {
            const std::size_t tail = t.ends_with(u"SelfID") ? 6 : 5;
            e.Tones.assign(t.substr(0, t.size() - tail) + std::u16string(ownField));
        }
        e.Tones.assign(compressRepeatE(trimBlanks(e.Tones.raw())));
    }
    // The count is taken from the final text, so it always matches what was stored.
    e.ToneCount = static_cast<std::uint8_t>(e.Tones.text().size());
    const auto& cells = cells_[static_cast<std::size_t>(n)];
    // A known standard name stores its index. An unknown one stores 0, except that an empty cell
    // on a user-defined row keeps the user standard.
    if (const auto standard = fiveToneStandardIndex(cells[3]))
        e.ToneSet = static_cast<std::uint8_t>(*standard);
    else if (!(cells[3].empty() && e.ToneSet == UserToneStandard))
        e.ToneSet = 0;
    const int period = numberOf(cells[4]);
    // A period cell outside 30..100 or not a number stores the default period.
    e.ToneLong = static_cast<std::uint8_t>(period >= MinPeriod && period <= MaxPeriod ? period : DefaultTonePeriod);
    e.ToneShow.assign(rtrimNullStr(cells[5]));
}

// ---- Settings ------------------------------------------------------------------

void FiveToneModel::choose(int element, int position)
{
    Choice& c = list(element);
    // Positions outside the list are ignored and leave the choice unchanged.
    if (position < 0 || position >= static_cast<int>(c.items.size()))
        return;
    c.chosen = position;
    if (element == fivetone::DecodeStandard) {
        showTable(c.items[static_cast<std::size_t>(position)]);
        // The decode period follows the standard: a standard whose period is 50 selects position
        // 20, the item "50".
        list(fivetone::DecodePeriod).chosen = fiveTonePeriod(c.items[static_cast<std::size_t>(position)]) - MinPeriod;
    } else if (element == fivetone::StopCode) {
        stopTimeEnabled_ = position != 0;
    }
}

bool FiveToneModel::setOwnId(std::u16string text)
{
    // Only validates and keeps the text; the copy changes when the box is left.
    if (!FiveToneOwnIdRule.admits(text))
        return false;
    ownId_ = std::move(text);
    return true;
}

void FiveToneModel::leaveOwnId()
{
    copy_.UncodeTones.assign(ownId_);
    // An open code cell is saved and closed first, so storeSettings works from its new text.
    if (editor_ == GridEditor::Code) {
        saveCell();
        editor_ = GridEditor::None;
        edited_.row = 0;
    }
    storeSettings();
    // Storing and showing everything again re-derives every code that embeds the own ID.
    showAll();
}

bool FiveToneModel::setPttCode(int k, std::u16string text)
{
    if (!PttIdCodeRule.admits(text))
        return false;
    ptt_[static_cast<std::size_t>(k)].code = std::move(text);
    return true;
}

void FiveToneModel::leavePttCode(int k)
{
    // Any open grid cell is committed first.
    saveCell();
    std::u16string& code = ptt_[static_cast<std::size_t>(k)].code;
    code = compressRepeatE(code);
}

void FiveToneModel::choosePttStandard(int k, int position)
{
    if (position < 0 || position >= FiveToneStandardCount)
        return;
    PttCode& p = ptt_[static_cast<std::size_t>(k)];
    p.standard = position;
    // Choosing a standard also resets that code's period to the standard's own period and shows
    // its tone table.
    p.period = fiveTonePeriod(standardText(position)) - MinPeriod;
    showTable(standardText(position));
}

void FiveToneModel::choosePttPeriod(int k, int position)
{
    if (position >= 0 && position < static_cast<int>(periods_.size()))
        ptt_[static_cast<std::size_t>(k)].period = position;
}

// ---- Decode entries ------------------------------------------------------------

void FiveToneModel::selectDecodeEntry(int position)
{
    // Re-selecting the shown entry is ignored, so its unsaved edits are not reloaded from the
    // copy.
    if (position < 0 || position >= DecodeEntryCount || position == entryChosen_)
        return;
    // The entry being left is written back before the new one is read.
    if (shownEntry_ > 0)
        saveInfoCode(shownEntry_);
    entryChosen_ = position;
    shownEntry_ = position + 1;
    // The frame caption is the entry text followed by the 1-based number, for example the text
    // plus "3".
    frameCaption_ = texts_.text(EntryFrameText) + entryItems_[static_cast<std::size_t>(position)];
    showInfoCode();
}

void FiveToneModel::showInfoCode()
{
    const Tone5DecodeEntry& e = copy_.InfoCode[static_cast<std::size_t>(entryChosen_)];
    // A function or response no entry shows selects the first entry.
    chooseFunction(e.CodeType < functionItems_.size() ? e.CodeType : 0);
    response_ = e.UncodeAck < responseItems_.size() ? e.UncodeAck : 0;
    decodeCode_ = decodeCodeOf(e);
    // Functions 0 and 6 take no name, matching nameEnabled_ in chooseFunction.
    decodeName_ = function_ == 0 || function_ == 6 ? std::u16string() : e.ToneShow.text();
}

void FiveToneModel::saveInfoCode(int entry)
{
    Tone5DecodeEntry& e = copy_.InfoCode[static_cast<std::size_t>(entry - 1)];
    // Negative positions store 0, so no negative value reaches the byte fields.
    e.CodeType = static_cast<std::uint8_t>(std::max(function_, 0));
    e.UncodeAck = static_cast<std::uint8_t>(std::max(response_, 0));
    e.Tones.assign(decodeCode_);
    // The count is capped at 13, the length decodeCodeOf reads back.
    e.ToneCount = static_cast<std::uint8_t>(std::min(decodeCode_.size(), DecodeCodeLength));
    e.ToneShow.assign(rtrimNullStr(decodeName_));
}

void FiveToneModel::chooseFunction(int position)
{
    if (position < 0 || position >= static_cast<int>(functionItems_.size()))
        return;
    function_ = position;
    // The three responses are rebuilt on every choice, so a list shortened for function 1 is
    // restored for the others.
    responseItems_.clear();
    for (LangKey key : ResponseTexts)
        responseItems_.push_back(texts_.text(key));
    switch (position) {
    // Functions 2 and 6 fix the response at the first one and lock it.
    case 2:
    case 6:
        response_ = 0;
        responseEnabled_ = false;
        break;
    case 1:
        responseEnabled_ = true;
        // Function 1 offers only the first two responses.
        responseItems_.pop_back();
        response_ = 0;
        break;
    case 3:
    case 4:
    case 5:
        // Kill, stun and wake-up always use the third response, locked.
        response_ = 2;
        responseEnabled_ = false;
        break;
    default: responseEnabled_ = true; break;
    }
    nameEnabled_ = position != 0 && position != 6;
    // The name is cleared whenever the function takes none, so no stale name is stored.
    if (!nameEnabled_)
        decodeName_.clear();
}

void FiveToneModel::chooseResponse(int position)
{
    if (position >= 0 && position < static_cast<int>(responseItems_.size()))
        response_ = position;
}

bool FiveToneModel::setDecodeCode(std::u16string text)
{
    if (!DecodeCodeRule.admits(text))
        return false;
    decodeCode_ = std::move(text);
    return true;
}

bool FiveToneModel::setDecodeName(std::u16string text)
{
    if (!DecodeNameRule.admits(text))
        return false;
    decodeName_ = std::move(text);
    return true;
}

std::vector<LangKey> FiveToneModel::checkKillStunWake() const
{
    // Works on the copy, so it reflects the state after ok() has stored everything.
    const std::u16string own = copy_.UncodeTones.text();
    bool killOrStun = false;
    bool wake = false;
    bool shared = false;
    // The kill, stun and wake flags are gathered from every entry before the type filter, so any
    // function 3, 4 or 5 entry counts even when its code is checked no further.
    for (const Tone5DecodeEntry& e : copy_.InfoCode) {
        killOrStun = killOrStun || e.CodeType == 3 || e.CodeType == 4;
        wake = wake || e.CodeType == 5;
        if (!isKillStunWake(e.CodeType))
            continue;
        const std::u16string code = decodeCodeOf(e);
        // A kill, stun or wake code equal to the own ID returns this message alone, and entries
        // after it are not checked.
        if (code == own)
            return {OwnIdClash};
        // Every entry of another function, before or after this one.
        for (const Tone5DecodeEntry& other : copy_.InfoCode)
            shared = shared || (other.CodeType != e.CodeType && decodeCodeOf(other) == code);
    }
    std::vector<LangKey> failed;
    // Kill or stun without any wake-up entry fails; sharing a code across functions is reported as
    // well.
    if (killOrStun && !wake)
        failed.push_back(NoWakeUp);
    if (shared)
        failed.push_back(SharedCode);
    return failed;
}

// ---- Encode grid editors -----------------------------------------------------------

bool FiveToneModel::asksReset(int row, int column) const { return column == 2 && !cell(row, 1).empty(); }

// Clears only the code and the marker; Valid, standard, period and name stay in the copy.
void FiveToneModel::resetSpecialCall(int row)
{
    Tone5EncodeEntry& e = copy_.Info[static_cast<std::size_t>(row - 1)];
    e.ToneCount = 0;
    e.Tones.assign(u"");
    cellAt(row, 1).clear();
    cellAt(row, 2).clear();
}

GridEditor FiveToneModel::openCell(int row, int column)
{
    if (row < 1 || row > EncodeGridRows || column < 2 || column >= EncodeGridColumns)
        return GridEditor::None;
    // Reopening the cell already being edited, or a special call's code cell, opens nothing.
    if (edited_ == EncodeCell{row, column} || asksReset(row, column))
        return GridEditor::None;
    // The previous cell is saved before any further check, so moving away always commits it.
    saveCell();
    // Standard, period and name cells open only on rows that have a code, or on PTTID rows.
    if (column > 2 && cell(row, 2).empty() && cell(row, 1) != PttIdMarker)
        return GridEditor::None;
    edited_ = {row, column};
    const std::u16string& text = cell(row, column);
    switch (column) {
    case 2:
        codeEditor_ = text;
        editor_ = GridEditor::Code;
        break;
    case 3: {
        const auto standard = fiveToneStandardIndex(text);
        const bool userTones = copy_.Info[static_cast<std::size_t>(row - 1)].ToneSet == UserToneStandard;
        // Setting the list runs no choice: the row keeps its tone length.
        standardEditor_ = standard ? *standard : text.empty() && !userTones ? 0 : -1;
        editor_ = GridEditor::Standard;
        break;
    }
    case 4: {
        const auto at = std::find(periods_.begin(), periods_.end(), text);
        // An empty cell selects position 0 ("30"); text that is not in the list selects nothing
        // (-1).
        periodEditor_ = text.empty() ? 0 : at != periods_.end() ? static_cast<int>(at - periods_.begin()) : -1;
        editor_ = GridEditor::Period;
        break;
    }
    default:
        nameEditor_ = text;
        editor_ = GridEditor::Name;
        break;
    }
    return editor_;
}

const std::u16string& FiveToneModel::editorText(GridEditor e) const
{
    // Every editor other than the name editor reads the code text.
    return e == GridEditor::Name ? nameEditor_ : codeEditor_;
}

bool FiveToneModel::setEditorText(GridEditor e, std::u16string text)
{
    // The same switch picks the rule: the name editor uses ToneNameRule and all others
    // EncodeCodeRule.
    const TextRule& rule = e == GridEditor::Name ? ToneNameRule : EncodeCodeRule;
    if (!rule.admits(text))
        return false;
    (e == GridEditor::Name ? nameEditor_ : codeEditor_) = std::move(text);
    return true;
}

int FiveToneModel::editorChoice(GridEditor e) const
{
    // Every editor other than the standard editor reads the period position.
    return e == GridEditor::Standard ? standardEditor_ : periodEditor_;
}

void FiveToneModel::chooseEditorStandard(int position)
{
    if (position < 0 || position >= FiveToneStandardCount)
        return;
    standardEditor_ = position;
    // Without an edited row, only the editor's position changes.
    if (edited_.row < 1)
        return;
    const std::u16string& name = standards_[static_cast<std::size_t>(position)];
    showTable(name);
    const int period = fiveTonePeriod(name);
    // The row's period is set straight away from the standard's period, both in the copy and in
    // the period cell, before saveCell.
    copy_.Info[static_cast<std::size_t>(edited_.row - 1)].ToneLong = static_cast<std::uint8_t>(period);
    cellAt(edited_.row, 4) = decimalText(period);
}

void FiveToneModel::chooseEditorPeriod(int position)
{
    if (position >= 0 && position < static_cast<int>(periods_.size()))
        periodEditor_ = position;
}

void FiveToneModel::saveCell()
{
    const auto [row, column] = edited_;
    // Nothing is saved without an edited row, an open editor, and an editable column.
    if (row < 1 || editor_ == GridEditor::None || column < 2)
        return;
    Tone5EncodeEntry& e = copy_.Info[static_cast<std::size_t>(row - 1)];
    std::u16string v;
    switch (editor_) {
    case GridEditor::Code:
        v = compressRepeatE(codeEditor_);
        e.Tones.assign(v);
        e.ToneCount = static_cast<std::uint8_t>(std::min(v.size(), EncodeCodeLength));
        // An empty code marks the entry unused, so showRow blanks it on the next showing.
        e.Valid = v.empty() ? 0 : 1;
        break;
    case GridEditor::Standard:
        v = standardText(standardEditor_);
        if (standardEditor_ >= 0)
            e.ToneSet = static_cast<std::uint8_t>(standardEditor_);
        // An empty period cell is filled with the default first. A cell that is not a number gives
        // -1 and is clamped to 0.
        if (cell(row, 4).empty())
            cellAt(row, 4) = decimalText(DefaultTonePeriod);
        e.ToneLong = static_cast<std::uint8_t>(std::clamp(numberOf(cell(row, 4)), 0, 255));
        break;
    case GridEditor::Period:
        v = periodEditor_ >= 0 ? periods_[static_cast<std::size_t>(periodEditor_)] : std::u16string();
        if (periodEditor_ >= 0)
            e.ToneLong = static_cast<std::uint8_t>(periodEditor_ + MinPeriod);
        break;
    case GridEditor::Name:
        v = rtrimNullStr(nameEditor_);
        e.ToneShow.assign(v);
        break;
    case GridEditor::None: return;
    }
    // The cell shows the text just stored. edited_ and editor_ stay set; closeEditor clears the
    // editor.
    cellAt(row, column) = v;
}

void FiveToneModel::closeEditor()
{
    saveCell();
    editor_ = GridEditor::None;
}

EncodeCell FiveToneModel::enterMove(GridEditor e, EncodeCell current) const
{
    // Moving down from the last row wraps to row 1.
    const int nextRow = current.row < EncodeGridRows ? current.row + 1 : 1;
    switch (e) {
    case GridEditor::Code:
        // An empty code moves down in the same column; otherwise Enter moves right, stopping at
        // the last column.
        if (codeEditor_.empty())
            return {nextRow, current.column};
        return {current.row, std::min(current.column + 1, EncodeGridColumns - 1)};
    case GridEditor::Standard: return {current.row, std::min(current.column + 1, EncodeGridColumns - 1)};
    // After the period the next row's code cell opens; after the name the next row's marker column
    // is chosen.
    case GridEditor::Period: return {nextRow, 2};
    case GridEditor::Name: return {nextRow, 1};
    case GridEditor::None: break;
    }
    return current;
}

void FiveToneModel::prepareEncodeSpecial()
{
    // Commits and closes an open code cell so the special call dialog and this grid do not both
    // write the entry.
    if (editor_ != GridEditor::Code)
        return;
    saveCell();
    editor_ = GridEditor::None;
    edited_.row = 0;
}

// ---- OK -----------------------------------------------------------------------------

std::vector<LangKey> FiveToneModel::ok()
{
    // The open cell goes first so that storeSettings, and then storeEntry, see its text.
    saveCell();
    storeSettings();
    if (shownEntry_ > 0)
        saveInfoCode(shownEntry_);
    return checkKillStunWake();
}

GridRefills FiveToneModel::commit(DataSet& d) const
{
    d.Globe.Tone5 = copy_;
    // The result of updateToneIDRef on the updated DataSet is passed back to the caller.
    return updateToneIDRef(d);
}

// ---- The special call dialog's host ---------------------------------------------------

void FiveToneModel::setPttIdCode(SpecialCallTarget target, std::u16string_view code)
{
    // The dialog calls this only for the PTT ID targets; anything other than the start code goes
    // to the end code.
    ptt_[target == SpecialCallTarget::PttIdStart ? 0 : 1].code = code;
}

void FiveToneModel::showSpecialEntry(int entry, std::u16string_view kindName, std::u16string_view shownCode)
{
    // Rows outside the grid are ignored. Only the marker and code cells change here; the dialog
    // has already written the entry into the working copy.
    if (entry < 1 || entry > EncodeGridRows)
        return;
    cellAt(entry, 1) = kindName;
    cellAt(entry, 2) = shownCode;
}

} // namespace qm
