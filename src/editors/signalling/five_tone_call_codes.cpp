/*
 * Builds the special 5-tone call codes (data, ANI and PTTID) for the special call dialog.
 * SpecialCallModel is created fresh for each opening from its host. It fills its lists and derives
 * the ID and message limits from the length of the own ID, and its choose and set methods only
 * check and store positions and texts. ok() checks the ID, writes the separator choice into the
 * host's working copy, and composes the code through composeSpecialCode. It then stores the code
 * in an encode list entry or passes it to the host's PTT ID code box.
 */
#include "editors/signalling/five_tone_call_codes.h"

#include "codeplug/dtmf_digits.h"
#include "codeplug/fixed_text.h"
#include "codeplug/signalling.h"
#include "common/lang_texts.h"

#include <algorithm>

namespace qm {
namespace {

constexpr auto DataKindText = langKey(60073, LangSection::Option);
constexpr auto NoSeparatorText = langKey(60318, LangSection::Option);
constexpr auto MessageMarkText = langKey(60084, LangSection::Option);
// "900C" as the language files were designed; they take decimal keys only.
constexpr auto IdTooShortText = langKey(36876, LangSection::Msg);
// The dialog's own text, in no language file.
constexpr std::u16string_view IdLengthDiffers = u"side id length<>self id length";
constexpr std::u16string_view SelfIdWord = u"SelfID";

constexpr int EncodeEntries = 100;
constexpr int MessageMaxLength = 16;
// A box without a limit takes as much as a line box does.
constexpr int UnlimitedLength = 32767;
// Separators "A".."F" after the first item, stored as 10..15.
constexpr int FirstSeparatorValue = 10;
constexpr int SeparatorCount = 6;

// Length after rtrimNullView. ok() compares the dialog's ID with the own ID by this measure, so
// characters that rtrimNullView removes do not count.
int idLength(std::u16string_view id) { return static_cast<int>(rtrimNullView(id).size()); }

} // namespace

std::u16string messageHex(std::u16string_view message)
{
    static constexpr char16_t Digits[] = u"0123456789ABCDEF";
    std::u16string hex;
    hex.reserve(message.size() * 2);
    for (char16_t c : message) {
        hex.push_back(Digits[(c >> 4) & 0xF]);
        hex.push_back(Digits[c & 0xF]);
    }
    return hex;
}

std::u16string composeSpecialCode(SpecialCallKind kind, SpecialCallTarget target, std::u16string_view id,
                                  std::u16string_view separator, std::u16string_view message,
                                  std::u16string_view selfId)
{
    // The literal word is kept in the stored code; FiveToneModel::storeEntry later replaces a
    // trailing "SelfID" with the own ID field.
    const std::u16string self(target == SpecialCallTarget::EncodeEntry ? SelfIdWord : selfId);
    std::u16string code;
    switch (kind) {
    // Example: ID "12345" and message "A" give "E112345E41" before compression.
    case SpecialCallKind::Data: code = u"E1" + std::u16string(id) + u"E" + messageHex(message); break;
    // Example for an encode entry: ID "12345" with separator "B" gives "12345BSelfID"; with no
    // separator the ID runs straight into the own ID.
    case SpecialCallKind::Ani: code = std::u16string(id) + std::u16string(separator) + self; break;
    case SpecialCallKind::PttId: code = u"E6" + self; break;
    }
    // Compression applies to all three kinds, so the stored text can be shorter than the parts
    // added together.
    return compressRepeatE(code);
}

SpecialCallModel::SpecialCallModel(SpecialCallHost& host, SpecialCallTarget target, const LangTexts& texts)
    : host_(host), target_(target), texts_(texts)
{
    // Each number's ASCII digits are widened one by one into a u16string, giving "1".."100" at
    // positions 0..99.
    entries_.reserve(EncodeEntries);
    for (int n = 1; n <= EncodeEntries; ++n) {
        const std::string digits = std::to_string(n);
        entries_.emplace_back(digits.begin(), digits.end());
    }
    const int row = host_.currentEncodeRow();
    // The host's row is 1-based, so row 7 becomes position 6. A row of 0 (none) or any value
    // outside 1..100 falls back to the first entry.
    entry_ = row >= 1 && row <= EncodeEntries ? row - 1 : 0;

    kinds_ = {texts_.text(DataKindText), u"ANI", u"PTTID"};
    separators_ = {texts_.text(NoSeparatorText), u"A", u"B", u"C", u"D", u"E", u"F"};
    // The separator list starts at whatever the working copy already stores, not at "none".
    separator_ = storedSeparator();

    const int selfLength = idLength(host_.selfId());
    // The ID boxes accept no more characters than the own ID has. An empty own ID lifts the limit
    // to UnlimitedLength.
    idRule_ = {selfLength > 0 ? selfLength : UnlimitedLength, acceptSpecialId};
    // "E1", the ID, "E", then two digits per character: the message stops
    // where the entry's code field ends.
    const int room = (SpecialCodeCapacity - 3 - selfLength) / 2;
    // Examples: own ID of 5 gives (40-3-5)/2 = 16; own ID of 10 gives 27/2 = 13; an empty own ID
    // gives 18, which is clamped to 16; a negative room clamps to 0.
    messageRule_ = {std::clamp(room, 0, MessageMaxLength), acceptSpecialMessage};
    ids_ = {u"12345", u"12345"};
}

LangKey SpecialCallModel::targetCaption() const
{
    switch (target_) {
    case SpecialCallTarget::PttIdStart: return langKey(60302, LangSection::Option);
    case SpecialCallTarget::PttIdEnd: return langKey(60303, LangSection::Option);
    case SpecialCallTarget::EncodeEntry: break;
    }
    // The encode entry target and any other value share the caption of the entry number list.
    return langKey(60063, LangSection::Option);
}

void SpecialCallModel::chooseEntry(int position)
{
    // Positions outside 0..99 are ignored, so entry_ always indexes Info and entries_.
    if (position >= 0 && position < EncodeEntries)
        entry_ = position;
}

void SpecialCallModel::chooseKind(int position)
{
    if (position < 0 || position >= SpecialCallKindCount)
        return;
    kind_ = static_cast<SpecialCallKind>(position);
    // Changing the kind discards any separator picked in this opening and reloads the stored one.
    separator_ = storedSeparator();
}

void SpecialCallModel::chooseSeparator(int position)
{
    // Position 0 is "no separator" and 1..6 are "A".."F", which is why the bound is inclusive
    // against the seven items in separators_.
    if (position >= 0 && position <= SeparatorCount)
        separator_ = position;
}

bool SpecialCallModel::setId(int box, std::u16string text)
{
    if (!idRule_.admits(text))
        return false;
    ids_[static_cast<std::size_t>(box)] = std::move(text);
    return true;
}

bool SpecialCallModel::setMessage(std::u16string text)
{
    if (!messageRule_.admits(text))
        return false;
    message_ = std::move(text);
    return true;
}

std::optional<std::u16string> SpecialCallModel::leaveId(int box) const
{
    // The box text is measured as typed, without the trimming that idLength applies.
    if (static_cast<int>(id(box).size()) < SpecialIdMinLength)
        return texts_.text(IdTooShortText);
    return std::nullopt;
}

std::optional<SpecialCallRefusal> SpecialCallModel::ok()
{
    // The PTTID kind also reads the data box, but takesId keeps its content out of both checks.
    const int box = kind_ == SpecialCallKind::Ani ? AniIdBox : DataIdBox;
    const bool takesId = kind_ != SpecialCallKind::PttId;
    // Example: own ID "12345" with ANI ID "1234" is refused with the focus on the ANI box, before
    // anything is written.
    if (takesId && idLength(id(box)) != idLength(host_.selfId()))
        return SpecialCallRefusal{std::u16string(IdLengthDiffers), box};

    // Kept even when the ID is refused next.
    host_.workingTone5().ANI_InterChar =
        static_cast<std::int16_t>(separator_ > 0 ? FirstSeparatorValue + separator_ - 1 : 0);

    // The lengths already match here, so this refuses only when both IDs are shorter than
    // SpecialIdMinLength (for example, both 4 long). The separator is written all the same.
    if (takesId) {
        if (auto tooShort = leaveId(box))
            return SpecialCallRefusal{std::move(*tooShort), box};
    }

    const std::u16string code =
        composeSpecialCode(kind_, target_, id(box), chosenSeparatorText(), message_, host_.selfId());
    // An encode entry is written into the working copy. A PTT ID start or end code goes to the
    // host's code box.
    if (target_ == SpecialCallTarget::EncodeEntry)
        storeEntry(code);
    else
        host_.setPttIdCode(target_, code);
    return std::nullopt;
}

// ANI_InterChar values 10..15 map to positions 1..6; for example, 13 gives 4 ("D"). Any other
// stored value shows as "no separator".
int SpecialCallModel::storedSeparator() const
{
    const int value = host_.workingTone5().ANI_InterChar;
    const bool shown = value >= FirstSeparatorValue && value < FirstSeparatorValue + SeparatorCount;
    return shown ? value - FirstSeparatorValue + 1 : 0;
}

std::u16string SpecialCallModel::chosenSeparatorText() const
{
    // Position 0 gives an empty string rather than the "no separator" text, so nothing is inserted
    // into the code.
    return separator_ > 0 ? separators_[static_cast<std::size_t>(separator_)] : std::u16string();
}

void SpecialCallModel::storeEntry(const std::u16string& code)
{
    // entry_ is 0-based, so the chosen entry "1" writes Info[0].
    Tone5EncodeEntry& e = host_.workingTone5().Info[static_cast<std::size_t>(entry_)];
    e.Tones.assign(code);
    // The count never claims more than the field holds.
    e.ToneCount = static_cast<std::uint8_t>(std::min<std::size_t>(code.size(), SpecialCodeCapacity));
    // Valid marks the entry as used, so FiveToneModel::showRow shows it instead of blanks.
    e.Valid = 1;

    std::u16string shown;
    switch (kind_) {
    // Data rows read, for example, "12345 " + the message mark + "HELLO"; a PTTID row shows no
    // readable code.
    case SpecialCallKind::Data: shown = id(DataIdBox) + u" " + texts_.text(MessageMarkText) + message_; break;
    case SpecialCallKind::Ani: shown = id(AniIdBox) + chosenSeparatorText(); break;
    case SpecialCallKind::PttId: break;
    }
    // The entry number is passed back 1-based, together with the kind's name taken from kinds_.
    host_.showSpecialEntry(entry_ + 1, kinds_[static_cast<std::size_t>(kind_)], shown);
}

} // namespace qm
