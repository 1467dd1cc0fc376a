/*
 * Holds the APRS settings window's state apart from the window. ListSpecs builds each list's
 * entries, ListFields ties list choices to record fields, and BoxSpecs gives each text box its
 * byte limit and accepted characters. The constructor copies d.Aprs, fills every list and then
 * shows the record in the lists and boxes. Edits change only lists_, texts_box_, channels_, slots_
 * and the copy's call list, and leaveBox tidies a box's text as it is left. commit runs those
 * checks again and writes every control back into copy_, which record() then hands out.
 */
#include "aprs/aprs_settings_model.h"

#include "aprs/aprs_units.h"
#include "codeplug/band_table.h"
#include "codeplug/digit_text.h"
#include "codeplug/frequency_text.h"
#include "codeplug/lookups.h"
#include "codeplug/position_text.h"
#include "codeplug/text_cleanup.h"
#include "common/lang_texts.h"
#include "platform/code_page.h"
#include "platform/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qm {
namespace {

constexpr auto SelectedChannelText = langKey(10320);
constexpr auto NoSsidText = langKey(2999718);
// The largest talk-group id a box keeps; a larger id is cut down to this value.
constexpr std::int32_t AllCallId = 16777215;
// Position in the call-type list that leaveBox picks when a talk group equals AllCallId.
constexpr int AllCall = 2;
// SSID value meaning "no SSID", one past the SSIDs 0..15 and the position of "Off" in
// callSsidItems.
constexpr int SsidOff = 16;
// Stored as the destination when the destination box is empty at commit.
constexpr std::u16string_view DefaultDestination = u"APZX19";
// Replaces a frequency box's text that is not numeric when the box is left.
constexpr std::u16string_view UnknownFrequency = u"144.64";

using Items = std::vector<std::u16string>;

// Entries from first to last inclusive; numbers(0, 5100, 20) gives 256 entries "0".."5100", and
// position 3 stands for 60.
Items numbers(int first, int last, int step = 1, std::u16string_view suffix = {})
{
    Items items;
    for (int v = first; v <= last; v += step)
        items.push_back(decimalText(v) + std::u16string(suffix));
    return items;
}

// One entry per language key, in the order the keys are given, so key order fixes each entry's
// stored position.
template <int... Keys>
Items texts(const LangTexts& t)
{
    return {t.text(langKey(Keys))...};
}

// "0", "-1" .. "-15".
Items ssidTexts()
{
    // Sixteen entries, so that position n shows SSID n.
    Items items{u"0"};
    for (int n = 1; n <= 15; ++n)
        items.push_back(u"-" + decimalText(n));
    return items;
}

// Fits ssidTexts to the items function shape; the language texts are not used.
Items ssids(const LangTexts&) { return ssidTexts(); }

// Puts the "off" text at position 0, shifting every other entry up one position.
Items withOff(const LangTexts& t, Items rest)
{
    rest.insert(rest.begin(), t.text(langKey(29980)));
    return rest;
}

// Each spec's items function runs once in the constructor; the stored value is the entry's
// position.
constexpr AprsListSpec ListSpecs[] = {
    {TxDelayList, langKey(29931), [](const LangTexts&) { return numbers(0, 5100, 20); }},
    {SubAudioList, langKey(29932), texts<29980, 29983, 29984>},
    {CtcssList, langKey(29933),
     [](const LangTexts&) {
         Items items;
         for (std::u16string_view tone : ctcssList())
             items.emplace_back(tone);
         return items;
     }},
    {DcsList, langKey(29934),
     [](const LangTexts&) {
         Items items;
         // 512 DCS entries; position k shows k as three octal digits after "D".
         for (int k = 0; k <= 511; ++k)
             items.push_back(u"D" + getOctText(k, 3));
         return items;
     }},
    {ManualIntervalList, langKey(29935), [](const LangTexts&) { return numbers(0, 255); }},
    {AutoIntervalList, langKey(29936),
     [](const LangTexts& t) {
         // 60..7650 in steps of 30 is 254 entries; with "30" and off in front the list has 256
         // positions.
         Items rest = numbers(60, 60 + 30 * 253, 30);
         rest.insert(rest.begin(), u"30");
         return withOff(t, std::move(rest));
     }},
    {SideToneList, langKey(29937), texts<29980, 29985>},
    {FixedBeaconList, langKey(29938), texts<39006, 39007>},
    {LatDegreeList, langKey(29939), [](const LangTexts&) { return numbers(0, 90); }},
    {LatSideList, langKey(29940), texts<29988, 29989>},
    {LonDegreeList, langKey(29941), [](const LangTexts&) { return numbers(0, 180); }},
    {LonSideList, langKey(29942), texts<29990, 29991>},
    {DestSsidList, langKey(29943), ssids},
    {OwnSsidList, langKey(29944), ssids},
    {TxPowerList, langKey(29945), texts<20057, 20058, 20059, 20060>},
    {PreCarrierList, langKey(29946), [](const LangTexts&) { return numbers(0, 2550, 10); }},
    {RoamingList, langKey(29953), texts<29980, 29985>},
    {DigitalDelayList, langKey(29954), [](const LangTexts& t) { return withOff(t, numbers(100, 1000, 100)); }},
    {CallTypeList, std::nullopt, texts<29994, 29995, 29996>},
    {BandwidthList, langKey(2999731), texts<2999732, 2999733>},
    {DisplayTimeList, langKey(2999720),
     [](const LangTexts& t) {
         // "3S".."15S" fill positions 0..12, and the extra text is position 13.
         Items items = numbers(3, 15, 1, u"S");
         items.push_back(t.text(langKey(2999721)));
         return items;
     }},
    {AltitudeUnitList, langKey(2999719), texts<2999734, 2999735>},
    {AnalogDelayList, langKey(29961), texts<39006, 39007>},
};

// Where each list's choice lives in the record; the altitude unit is the
// run's setting and has no field here.
struct ListField {
    int list;
    int (*get)(const APRSData&);
    void (*set)(APRSData&, int);
};

// Getter and setter for one record member; the setter casts the chosen position to the member's
// own type.
template <auto Member>
constexpr ListField field(int list)
{
    return {list, [](const APRSData& a) { return static_cast<int>(a.*Member); },
            [](APRSData& a, int v) { a.*Member = static_cast<std::remove_cvref_t<decltype(a.*Member)>>(v); }};
}

// The call-type lists of the talk-group rows are not here; showRecord and commit handle them row
// by row.
constexpr ListField ListFields[] = {
    field<&APRSData::AprsTxDelay>(TxDelayList),       field<&APRSData::AprsTxCdt>(SubAudioList),
    field<&APRSData::AprsCtc>(CtcssList),             field<&APRSData::AprsDcs>(DcsList),
    field<&APRSData::AprsTxSpace>(ManualIntervalList), field<&APRSData::AprsFixTime>(AutoIntervalList),
    field<&APRSData::AprsBeep>(SideToneList),         field<&APRSData::FixPoinsion>(FixedBeaconList),
    field<&APRSData::LatiDegree>(LatDegreeList),      field<&APRSData::LatiKind>(LatSideList),
    field<&APRSData::LongtiDegree>(LonDegreeList),    field<&APRSData::LongtiKind>(LonSideList),
    field<&APRSData::DestId>(DestSsidList),           field<&APRSData::SourceId>(OwnSsidList),
    field<&APRSData::AprsTxPower>(TxPowerList),       field<&APRSData::AprsPrewave>(PreCarrierList),
    field<&APRSData::AprsRoamSet>(RoamingList),       field<&APRSData::AprsBsEnWait>(DigitalDelayList),
    field<&APRSData::AnaAprsBandwidth>(BandwidthList), field<&APRSData::AprsDisTime>(DisplayTimeList),
    field<&APRSData::AnaAprsBsEnWait>(AnalogDelayList),
};

// Only capitals and digits pass; lower-case letters are refused, not converted.
bool isCallSignChar(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'); }
bool isNumberChar(char16_t c) { return (c >= u'0' && c <= u'9') || c == u'.'; }
// Every box takes ASCII only.
bool isAscii(char16_t c) { return c < 128; }

// True when every character passes Keep, so an empty text is accepted; the text is never changed.
template <bool (*Keep)(char16_t)>
bool acceptOnly(std::u16string& text)
{
    return std::all_of(text.begin(), text.end(), Keep);
}

// Refuses any non-ASCII text, then turns a..z into capitals in place.
bool acceptPath(std::u16string& text)
{
    if (!acceptOnly<isAscii>(text))
        return false;
    for (char16_t& c : text)
        if (c >= u'a' && c <= u'z')
            c = static_cast<char16_t>(c - u'a' + u'A');
    return true;
}

// Indexed by box number, so entry 0 is a placeholder that keeps BoxSpecs[box].box equal to box.
// Only the first talk-group box is limited to digits.
constexpr AprsBoxSpec BoxSpecs[] = {
    {0, 0, acceptOnly<isAscii>},
    {DestCallBox, 6, acceptOnly<isCallSignChar>},
    {OwnCallBox, 6, acceptOnly<isCallSignChar>},
    {PathBox, 56, acceptPath},
    {SymbolTableBox, 1, acceptOnly<isAscii>},
    {SymbolBox, 1, acceptOnly<isAscii>},
    {BeaconTextBox, 60, acceptOnly<isAscii>},
    {LatMinutesBox, 5, acceptOnly<isNumberChar>},
    {LonMinutesBox, 5, acceptOnly<isNumberChar>},
    {LatDecimalBox, 9, acceptOnly<isNumberChar>},
    {LonDecimalBox, 10, acceptOnly<isNumberChar>},
    {TalkGroupBox, 8, acceptOnly<isDigit>},
    {TalkGroupBox + 1, 8, acceptOnly<isAscii>},
    {TalkGroupBox + 2, 8, acceptOnly<isAscii>},
    {TalkGroupBox + 3, 8, acceptOnly<isAscii>},
    {TalkGroupBox + 4, 8, acceptOnly<isAscii>},
    {TalkGroupBox + 5, 8, acceptOnly<isAscii>},
    {TalkGroupBox + 6, 8, acceptOnly<isAscii>},
    {TalkGroupBox + 7, 8, acceptOnly<isAscii>},
    {AnalogFreqBox, 9, acceptOnly<isNumberChar>},
    {AnalogFreqBox + 1, 9, acceptOnly<isNumberChar>},
    {AnalogFreqBox + 2, 9, acceptOnly<isNumberChar>},
    {AnalogFreqBox + 3, 9, acceptOnly<isNumberChar>},
    {AnalogFreqBox + 4, 9, acceptOnly<isNumberChar>},
    {AnalogFreqBox + 5, 9, acceptOnly<isNumberChar>},
    {AnalogFreqBox + 6, 9, acceptOnly<isNumberChar>},
    {AnalogFreqBox + 7, 9, acceptOnly<isNumberChar>},
    {AltitudeBox, 5, acceptOnly<isDigit>},
};
// Keeps one entry per box 0..AltitudeBox, so the clamped index in aprsBoxSpec stays inside the
// array.
static_assert(std::size(BoxSpecs) == AltitudeBox + 1);

// Boxes 11..18, one per digital row.
bool isTalkGroupBox(int box) { return box >= TalkGroupBox && box < TalkGroupBox + DigitalRows; }
// Boxes 19..26, one per analog frequency.
bool isFrequencyBox(int box) { return box >= AnalogFreqBox && box < AnalogFreqBox + AnalogFreqs; }

// The text goes through rtrimNullStr before the fixed field takes it.
template <std::size_t N>
void store(FixedText<N>& field, std::u16string_view text)
{
    field.assign(rtrimNullStr(text));
}

} // namespace

std::span<const AprsListSpec> aprsListSpecs() { return ListSpecs; }

const AprsListSpec& aprsListSpec(int list)
{
    // Linear search; a list with no spec falls back to the first spec (the transmit-delay list).
    for (const AprsListSpec& spec : ListSpecs)
        if (spec.list == list)
            return spec;
    return ListSpecs[0];
}

// The box is clamped to 0..AltitudeBox, so box 40 yields the altitude box's spec and a negative
// box yields the placeholder.
const AprsBoxSpec& aprsBoxSpec(int box) { return BoxSpecs[static_cast<std::size_t>(std::clamp(box, 0, int{AltitudeBox}))]; }

const std::vector<std::u16string>& callOnOffItems()
{
    static const Items items{u"Off", u"On"};
    return items;
}

const std::vector<std::u16string>& callSsidItems()
{
    // Seventeen entries: SSIDs 0..15, then "Off" at position 16, equal to SsidOff.
    static const Items items = [] {
        Items all = ssidTexts();
        all.push_back(u"Off");
        return all;
    }();
    return items;
}

AprsSettingsModel::AprsSettingsModel(const DataSet& d, const LangTexts& texts, int highunit, int codePage)
    : texts_(texts), codePage_(codePage), copy_(d.Aprs)
{
    // Lists are filled before showRecord, because showList checks a value against the list's
    // entries and would otherwise always choose 0.
    for (const AprsListSpec& spec : ListSpecs) {
        // The call-type list fills elements 27..34, one per talk-group row.
        const int count = spec.list == CallTypeList ? DigitalRows : 1;
        for (int row = 0; row < count; ++row)
            lists_[static_cast<std::size_t>(spec.list + row)].items = spec.items(texts);
    }
    slotItems_ = {texts.text(langKey(29997)), texts.text(langKey(29998)), texts.text(langKey(29999))};
    channelRows_ = showCblChannel(d, 1, texts.text(SelectedChannelText), true);
    // The altitude unit must be chosen before showRecord, which formats the altitude in
    // altitudeUnit().
    showList(AltitudeUnitList, highunit);
    showRecord(d);
}

void AprsSettingsModel::showList(int list, int value)
{
    ListState& state = lists_[static_cast<std::size_t>(list)];
    // A value outside the entries shows position 0; value 300 on the 256-entry delay list shows
    // entry 0.
    state.chosen = value >= 0 && value < static_cast<int>(state.items.size()) ? value : 0;
}

void AprsSettingsModel::showRecord(const DataSet& d)
{
    const APRSData& a = copy_;
    for (const ListField& f : ListFields)
        showList(f.list, f.get(a));
    for (int row = 0; row < DigitalRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        showList(CallTypeList + row, a.DigiUpCallType[r]);
        const int channel = a.DigiUpChan[r];
        // The stored channel number is passed less one to getChannelName.
        channels_[r] = selectComboNameID(channelRows_, getChannelName(d, channel - 1, texts_.text(SelectedChannelText)),
                                         channel);
        // A slot outside the three slot entries shows the first.
        slots_[r] = a.DigiAprsSlot[r] < slotItems_.size() ? a.DigiAprsSlot[r] : 0;
        texts_box_[static_cast<std::size_t>(TalkGroupBox + row)] = decimalText(a.DigiUpTg[r]);
    }
    texts_box_[AltitudeBox] = altitudeText(a.AprsAltitude, altitudeUnit());
    // The previous frequency showBandFre compares against starts as the record's transmit
    // frequency.
    lastFreq_ = a.AprsTxFreq;
    texts_box_[DestCallBox] = a.DestAdd.text();
    texts_box_[OwnCallBox] = a.SourceAdd.text();
    // The path is shown as one text; commit splits it again after 20 characters.
    texts_box_[PathBox] = a.GateAdd.text() + a.GateAddEx.text();
    texts_box_[SymbolTableBox] = std::u16string(a.GpsTable.raw());
    texts_box_[SymbolBox] = std::u16string(a.GpsIcon.raw());
    texts_box_[BeaconTextBox] = a.AprsTxText.text();
    // Minutes are whole plus hundredths; 12 and 34 show as 12.34.
    texts_box_[LatMinutesBox] = minutesText(a.LatiMinInt + a.LatiMinMark * 0.01);
    texts_box_[LonMinutesBox] = minutesText(a.LongtiMinInt + a.LongtiMinMark * 0.01);
    texts_box_[LatDecimalBox] = degreesText(decimalDegrees(a.LatiDegree, a.LatiMinInt + a.LatiMinMark * 0.01));
    texts_box_[LonDecimalBox] = degreesText(decimalDegrees(a.LongtiDegree, a.LongtiMinInt + a.LongtiMinMark * 0.01));
    for (int k = 0; k < AnalogFreqs; ++k)
        texts_box_[static_cast<std::size_t>(AnalogFreqBox + k)] = formatFixed(a.AnaAprsFreq[static_cast<std::size_t>(k)], 5);
    // An entry without a call sign is off and has no SSID.
    for (AprsCallEntry& e : copy_.AprsCallList) {
        if (e.CallSign.text().empty()) {
            e.Enable = 0;
            e.SSID = SsidOff;
        }
    }
}

const std::vector<std::u16string>& AprsSettingsModel::items(int list) const
{
    return lists_[static_cast<std::size_t>(list)].items;
}

int AprsSettingsModel::chosen(int list) const { return lists_[static_cast<std::size_t>(list)].chosen; }

void AprsSettingsModel::choose(int list, int position)
{
    // An unknown list or a position outside the entries is ignored.
    if (list < 0 || list > AnalogDelayList || position < 0 ||
        position >= static_cast<int>(items(list).size()))
        return;
    // The old choice is kept so an altitude-unit change converts from the unit shown before.
    const int before = chosen(list);
    lists_[static_cast<std::size_t>(list)].chosen = position;
    // Degree lists hold 0..90 and 0..180, so position equals degree; at the top degree the minutes
    // are set to 00.00.
    if (list == LatDegreeList && position == 90)
        texts_box_[LatMinutesBox] = u"00.00";
    else if (list == LonDegreeList && position == 180)
        texts_box_[LonMinutesBox] = u"00.00";
    else if (list == AltitudeUnitList && position != before)
        texts_box_[AltitudeBox] = convertedAltitudeText(texts_box_[AltitudeBox], before, position);
}

const std::u16string& AprsSettingsModel::text(int box) const
{
    // Out-of-range boxes read the placeholder or the altitude box.
    return texts_box_[static_cast<std::size_t>(std::clamp(box, 0, int{AltitudeBox}))];
}

const std::u16string& AprsSettingsModel::setText(int box, std::u16string text)
{
    const AprsBoxSpec& spec = aprsBoxSpec(box);
    std::u16string& shown = texts_box_[static_cast<std::size_t>(spec.box)];
    // Text within the byte limit is kept as given; accepts is not applied here.
    if (isOverByteLen(text, spec.maxLength, codePage_))
        text = cutByteLen(trimNullStr(text), spec.maxLength, codePage_);
    shown = std::move(text);
    return shown;
}

bool AprsSettingsModel::leaveBox(int box, const BandLimits& limits)
{
    std::u16string& text = texts_box_[static_cast<std::size_t>(aprsBoxSpec(box).box)];
    if (isFrequencyBox(box)) {
        // A text that is not numeric becomes UnknownFrequency before it is parsed.
        if (!isNumeric(text))
            text = UnknownFrequency;
        const double value = parseNumber(text).value_or(0.0);
        // A frequency that rounds half-even to 0 marks an unused entry and skips the band check.
        if (roundHalfEven(value) == 0)
            return false;  // unused
        CheckedText checked = showBandFre(text, lastFreq_, true, limits);
        text = std::move(checked.text);
        // The checked text becomes the previous frequency for the next box checked.
        lastFreq_ = parseNumber(text).value_or(lastFreq_);
        return checked.outOfRange;
    }
    if (box == LatMinutesBox || box == LonMinutesBox) {
        // Minutes are checked with the top-degree flag of their own degree list.
        const bool top = box == LatMinutesBox ? chosen(LatDegreeList) == 90 : chosen(LonDegreeList) == 180;
        text = leaveMinutes(text, top);
    } else if (box == LatDecimalBox || box == LonDecimalBox) {
        text = leaveDecimal(text, box == LatDecimalBox ? 90.0 : 180.0);
    } else if (isTalkGroupBox(box)) {
        // A talk-group box left empty ends the check with no change to its call type.
        text = getFixNumText(text, 0);
        if (text.empty())
            return false;
        // The row's call-type list; box 11 pairs with list 27.
        const int callType = CallTypeList + box - TalkGroupBox;
        const double id = parseNumber(text).value_or(0.0);
        // An id equal to AllCallId picks All call; a larger id is cut to AllCallId, and an All
        // call choice then moves to position 1.
        if (id == AllCallId) {
            lists_[static_cast<std::size_t>(callType)].chosen = AllCall;
        } else if (id > AllCallId) {
            text = decimalText(AllCallId);
            if (chosen(callType) == AllCall)
                lists_[static_cast<std::size_t>(callType)].chosen = 1;
        }
    } else if (box == AltitudeBox) {
        text = clampedAltitudeText(text, altitudeUnit());
    }
    return false;
}

// left names the page being left: its boxes are checked, then the other page is worked out from
// them.
void AprsSettingsModel::syncFromPage(PositionPage left, const BandLimits& limits)
{
    if (left == PositionPage::DegreesMinutes) {
        leaveBox(LatMinutesBox, limits);
        leaveBox(LonMinutesBox, limits);
        // Decimal degrees come from the degree list's position and the checked minutes.
        texts_box_[LatDecimalBox] = degreesText(decimalDegrees(chosen(LatDegreeList), parseDecimal(text(LatMinutesBox)).value_or(0.0)));
        texts_box_[LonDecimalBox] = degreesText(decimalDegrees(chosen(LonDegreeList), parseDecimal(text(LonMinutesBox)).value_or(0.0)));
        return;
    }
    leaveBox(LatDecimalBox, limits);
    leaveBox(LonDecimalBox, limits);
    // Decimal texts are split back into degree and minutes for the other page.
    const DegreesAndMinutes lat = toDegreesAndMinutes(parseNumber(text(LatDecimalBox)).value_or(0.0));
    const DegreesAndMinutes lon = toDegreesAndMinutes(parseNumber(text(LonDecimalBox)).value_or(0.0));
    // A degree the list lacks shows its first entry.
    showList(LatDegreeList, lat.degree);
    showList(LonDegreeList, lon.degree);
    texts_box_[LatMinutesBox] = lat.minutes;
    texts_box_[LonMinutesBox] = lon.minutes;
}

void AprsSettingsModel::showPage(PositionPage page, const BandLimits& limits)
{
    // Choosing the page already shown carries nothing over.
    if (page == page_)
        return;
    syncFromPage(page_, limits);
    page_ = page;
}

std::u16string AprsSettingsModel::callCell(int row, int column) const
{
    // row must lie in 0..31; it indexes the call list directly.
    const AprsCallEntry& e = copy_.AprsCallList[static_cast<std::size_t>(row)];
    switch (column) {
    case CallOnColumn: return e.Enable == 0 ? u"Off" : u"On";
    case CallSignColumn: return e.CallSign.text();
    case CallSsidColumn:
        // SSIDs 0..15 show their entry; 16 shows the no-SSID text; any other value shows an empty
        // cell.
        if (e.SSID >= 0 && e.SSID < SsidOff)
            return callSsidItems()[static_cast<std::size_t>(e.SSID)];
        return e.SSID == SsidOff ? texts_.text(NoSsidText) : std::u16string();
    // Any other column shows the row number counting from 1.
    default: return decimalText(row + 1);
    }
}

bool AprsSettingsModel::callCellEditable(int row, int column) const
{
    if (column == CallSignColumn)
        return true;
    // On/off and SSID are editable only while the entry has a call sign.
    return (column == CallOnColumn || column == CallSsidColumn) && !callCell(row, CallSignColumn).empty();
}

int AprsSettingsModel::callCellPosition(int row, int column) const
{
    const AprsCallEntry& e = copy_.AprsCallList[static_cast<std::size_t>(row)];
    if (column == CallOnColumn)
        return e.Enable == 0 ? 0 : 1;
    // An SSID outside 0..16 opens the editor at "Off".
    return e.SSID >= 0 && e.SSID <= SsidOff ? e.SSID : SsidOff;
}

void AprsSettingsModel::setCallOn(int row, int position)
{
    copy_.AprsCallList[static_cast<std::size_t>(row)].Enable = position == 0 ? 0 : 1;
}

void AprsSettingsModel::setCallSign(int row, std::u16string_view text)
{
    AprsCallEntry& e = copy_.AprsCallList[static_cast<std::size_t>(row)];
    store(e.CallSign, text);
    // Clearing the call sign also turns the entry off and drops its SSID, as showRecord does.
    if (e.CallSign.text().empty()) {
        e.Enable = 0;
        e.SSID = SsidOff;
    }
}

void AprsSettingsModel::setCallSsid(int row, int position)
{
    // Positions are clamped to 0..16, so 20 stores SsidOff.
    copy_.AprsCallList[static_cast<std::size_t>(row)].SSID = static_cast<std::int16_t>(std::clamp(position, 0, SsidOff));
}

CallCell AprsSettingsModel::callEnter(int row, int column) const
{
    // From an empty call sign, Enter goes to the next row's call sign; row 31 wraps to row 0.
    if (column == CallSignColumn && callCell(row, CallSignColumn).empty())
        return {(row + 1) % CallRows, CallSignColumn};
    if (column == CallSsidColumn)
        return {(row + 1) % CallRows, CallSignColumn};
    // Otherwise Enter moves one column right in the same row.
    return {row, column + 1};
}

AprsCommit AprsSettingsModel::commit(const BandLimits& limits, bool& outOfRange)
{
    outOfRange = false;
    // Only the first talk-group box is checked here; the other rows are read as they stand.
    for (int box : {int{LatMinutesBox}, int{LonMinutesBox}, int{TalkGroupBox}})
        leaveBox(box, limits);
    for (int k = 0; k < AnalogFreqs; ++k)
        outOfRange = leaveBox(AnalogFreqBox + k, limits) || outOfRange;
    leaveBox(AltitudeBox, limits);
    // A first talk group that is not numeric ends OK before anything is written into copy_.
    if (!isNumeric(text(TalkGroupBox)))
        return AprsCommit::FirstTalkGroupNotNumeric;
    // On the decimal page the position is carried into the degree lists and minute boxes, which
    // are what the steps below read.
    if (page_ == PositionPage::Decimal)
        syncFromPage(PositionPage::Decimal, limits);

    APRSData& a = copy_;
    // The altitude box is turned to feet from the unit chosen.
    a.AprsAltitude = altitudeFeet(text(AltitudeBox), altitudeUnit());
    a.AprsAltUnit = static_cast<std::uint8_t>(altitudeUnit());
    for (const ListField& f : ListFields)
        f.set(a, chosen(f.list));
    for (int k = 0; k < AnalogFreqs; ++k)
        a.AnaAprsFreq[static_cast<std::size_t>(k)] = parseNumber(text(AnalogFreqBox + k)).value_or(0.0);
    store(a.DestAdd, text(DestCallBox));
    if (a.DestAdd.text().empty())
        a.DestAdd.assign(DefaultDestination);
    store(a.SourceAdd, text(OwnCallBox));
    const std::u16string path = rtrimNullStr(text(PathBox));
    // The first 20 characters of the path go to GateAdd and the rest to GateAddEx; a 26-character
    // path splits 20 and 6.
    a.GateAdd.assign(path.substr(0, std::min<std::size_t>(path.size(), 20)));
    a.GateAddEx.assign(path.size() > 20 ? std::u16string_view(path).substr(20) : std::u16string_view());
    store(a.GpsTable, text(SymbolTableBox));
    store(a.GpsIcon, text(SymbolBox));
    store(a.AprsTxText, text(BeaconTextBox));
    // Minutes are stored as whole and hundredths parts, the reverse of showRecord's whole plus
    // hundredths times 0.01.
    const MinuteParts lat = minuteParts(text(LatMinutesBox));
    const MinuteParts lon = minuteParts(text(LonMinutesBox));
    a.LatiMinInt = lat.whole;
    a.LatiMinMark = lat.hundredths;
    a.LongtiMinInt = lon.whole;
    a.LongtiMinMark = lon.hundredths;
    for (int row = 0; row < DigitalRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        // The chosen channel row is turned back into a channel id, with 0 as the fallback.
        a.DigiUpChan[r] = getComboID(channelRows_, channels_[r], 0);
        a.DigiAprsSlot[r] = static_cast<std::uint8_t>(slots_[r]);
        a.DigiUpCallType[r] = static_cast<std::uint8_t>(chosen(CallTypeList + row));
        const std::u16string tg = trimNullStr(text(TalkGroupBox + row));
        // An empty or unparsable talk group is stored as 0.
        a.DigiUpTg[r] = tg.empty() ? 0 : parseInt32(tg).value_or(0);
    }
    return AprsCommit::Stored;
}

} // namespace qm
