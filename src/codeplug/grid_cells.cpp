/*
 * Produces the text of each cell of the list grids and tells which channel cells are greyed out.
 * gridCellText checks the list type, the 1-based row and the column against the grid layout, then
 * hands the record at row - 1 to a cell function for that list. Most lists go through usedCell, so
 * an unused record shows as blank cells. The cell functions turn stored codes into language texts
 * by indexing key lists, format frequencies and tones through the helpers defined here, and
 * resolve references through the lookup functions. gridCellGreyed works beside gridCellText, for
 * the channel list only.
 */
#include "codeplug/grid_cells.h"

#include "codeplug/band_table.h"
#include "codeplug/digit_text.h"
#include "codeplug/grid_layout.h"
#include "codeplug/list_type.h"
#include "codeplug/lookups.h"
#include "codeplug/text_cleanup.h"
#include "platform/number_text.h"

#include <cstring>

namespace qm {
namespace {

constexpr auto Off = langKey(39006);
constexpr auto NoTone = langKey(10050);
constexpr auto OptSignals = langKeyList(10063, 4);
constexpr auto Slots = langKeyList(11910, 3);
constexpr auto FreeColourCode = langKey(11912);
constexpr auto ChannelTypes = langKeyList(10053, 4);
constexpr auto Powers = langKeyList(10057, 4);
constexpr auto Bandwidths = langKeyList(10061, 2);
constexpr auto ScanModes = langKeyList(2430, 2);
constexpr auto CallAlertNone = langKey(10553);
constexpr auto CallAlertRing = langKey(10554);
constexpr auto OnlineAlert = langKey(20557);
constexpr auto FriendOnlineAlert = langKey(20558);
constexpr auto ContactCallTypes = langKeyList(10550, 3);
constexpr auto PositionZoneStates = langKeyList(299978, 2);
constexpr auto LatitudeSides = langKeyList(22040, 2);
constexpr auto LongitudeSides = langKeyList(22042, 2);
constexpr auto FmScan = langKeyList(11350, 2);

// Per prepared-message list (list types 9..12): the texts of the state
// (lists 1 and 2 only) and of the kind.
struct SmsTexts {
    bool hasState;
    LangKeyList states;
    LangKeyList kinds;
};
// Indexed by the list's offset from LtSms1 (0..3). Lists 3 and 4 carry the kind texts in both
// places, but their hasState is false, so their states are never read.
constexpr SmsTexts SmsListTexts[SmsListCount] = {
    {true, langKeyList(10950, 2), langKeyList(10952, 2)},
    {true, langKeyList(11050, 2), langKeyList(11052, 2)},
    {false, langKeyList(11150, 2), langKeyList(11150, 2)},
    {false, langKeyList(11250, 2), langKeyList(11250, 2)},
};

// Used for the range column when the position-zone format asks for feet.
constexpr double MetresToFeet = 3.2808399;

// Example: a stored dwell time of 31 shows as "3.1".
std::u16string tenths(std::uint8_t value) { return formatFixed(value * 0.1, 1); }

std::u16string channelCell(const GridCellSource& s, const ChannelData& ch, int column)
{
    const LangTexts& t = s.texts;
    switch (column) {
    case 1: return getFreText5(ch.RX_Fre);
    // The transmit frequency is not stored; it is derived from the receive frequency, the duplex
    // setting and the offset.
    case 2: return getTxFreText(ch.RX_Fre, ch.Dup, ch.Offset_Fre);
    case 3: return t.text(ChannelTypes.at(ch.Type));
    case 4: return t.text(Powers.at(ch.Power));
    case 5: return t.text(Bandwidths.at(ch.WN));
    case 6: return getToneText(t, ch.Dec_Type, ch.Dec_CTCSS, ch.Dec_DCS, ch.Define_CTCSS);
    case 7: return getToneText(t, ch.Enc_Type, ch.Enc_CTCSS, ch.Enc_DCS, ch.Define_CTCSS);
    case 8: return ch.Name.text();
    case 9: return getContactName(s.data, ch.Call_ID);
    case 10: return getRadioIDName(s.data, ch.Own_ID);
    case 11: return getOptSignalText(t, ch.RPGA);
    default: return {};
    }
}

std::u16string zoneCell(const DataSet& d, const ZoneData& zone, int column)
{
    // A zone with no channels shows no current channel, and an index outside the channel list
    // shows nothing.
    auto currentChannel = [&](std::int16_t index) -> std::u16string {
        // The zone's current channel as it stands, whether in use or not.
        if (zone.CHs <= 0 || index < 0 || index >= ChannelCount)
            return {};
        return d.Channels[index].Name.text();
    };
    switch (column) {
    case 3: return zone.ZoneName.text();
    case 4: return decimalText(zone.CHs);
    case 5: return currentChannel(zone.CurWorkCH);
    case 6: return currentChannel(zone.CurWorkCH_Sub);
    default: return {};
    }
}

std::u16string scanCell(const GridCellSource& s, const ScanData& scan, int column)
{
    const ScanSet& set = scan.Set;
    switch (column) {
    case 1: return scan.Name.text();
    case 2: return decimalText(scan.CHs);
    case 3: return s.texts.text(ScanModes.at(set.Scn_Mode));
    case 4: return getScanChSelText(s.data, s.texts, set.Scn_PriorityCH1, {});
    case 5: return getScanChSelText(s.data, s.texts, set.Scn_PriorityCH2, {});
    case 6: return tenths(set.Scn_LookBackTimeA);
    case 7: return tenths(set.Scn_LookBackTimeB);
    case 8: return tenths(set.Scn_DropoutDelay);
    case 9: return tenths(set.Scn_DwellTime);
    default: return {};
    }
}

std::u16string contactCell(const LangTexts& t, const ContactData& c, int column)
{
    switch (column) {
    case 1: return decimalText(c.Code);
    case 2:
        // Ring 1 is the ring alert. Ring 2 is the online alert, whose text depends on whether the
        // contact is marked as a friend. Any other value shows the no-alert text.
        if (c.Ring == 1)
            return t.text(CallAlertRing);
        if (c.Ring == 2)
            return t.text(c.MyFriend == 0 ? OnlineAlert : FriendOnlineAlert);
        return t.text(CallAlertNone);
    case 3: return c.Name.text();
    case 4: return c.City.text();
    case 5: return t.text(ContactCallTypes.at(c.Call_Type));
    case 6: return c.CallSign.text();
    case 7: return c.Prov.text();
    case 8: return c.Country.text();
    case 9: return c.Remarks.text();
    default: return {};
    }
}

std::u16string positionZoneCell(const GridCellSource& s, const ZoneBarsData& z, int column)
{
    const LangTexts& t = s.texts;
    switch (column) {
    case 1: return t.text(PositionZoneStates.at(z.BarKind));
    case 2:
        // The zone choice: zones 0..249 by their name field, 255 "Off".
        if (z.BarItem < ZoneCount)
            return s.data.Zones[z.BarItem].ZoneName.stored();
        // 255 gives the fixed text "Off", not a language text; any other value not below ZoneCount
        // shows nothing.
        return z.BarItem == 255 ? u"Off" : u"";
    case 3: return decimalText(z.LatiDegree);
    case 4: return decimalText(z.LatiMinInt);
    case 5: return decimalText(z.LatiMinMark);
    case 6: return t.text(LatitudeSides.at(z.LatiKind));
    case 7: return decimalText(z.LongtiDegree);
    case 8: return decimalText(z.LongtiMinInt);
    case 9: return decimalText(z.LongtiMinMark);
    case 10: return t.text(LongitudeSides.at(z.LongtiKind));
    case 11:
        // Bit 4 of the format selects feet. The stored metres are converted and rounded half to
        // even, so 100 shows as 328.
        if ((s.positionZoneFormat & 4) == 0)
            return decimalText(z.BarRange);
        return decimalText(static_cast<std::int64_t>(roundHalfEven(z.BarRange * MetresToFeet)));
    default: return {};
    }
}

constexpr std::u16string_view HiddenKeyText = u"xxxxxxxx";

template <class Key>
std::u16string keyCell(const LangTexts& t, const Key& key, int column)
{
    switch (column) {
    // KeyNo 0 marks an unset key: it shows the language's off text, and its key cell stays empty.
    case 1: return key.KeyNo == 0 ? t.text(Off) : decimalText(key.KeyNo);
    case 2:
        // A key is a secret: the grid never shows its digits.
        return key.KeyNo == 0 ? std::u16string{} : std::u16string(HiddenKeyText);
    default: return {};
    }
}

std::u16string smsCell(const LangTexts& t, int list, const PreSMSData& sms, int column)
{
    const SmsTexts& texts = SmsListTexts[list];
    switch (column) {
    case 1: return decimalText(sms.SmsNumber);
    case 2: return texts.hasState ? t.text(texts.states.at(sms.SmsAttr2)) : std::u16string{};
    case 3: return t.text(texts.kinds.at(sms.SmsKind));
    // Lines of the message joined by CR LF show on one line, each break as '|'.
    case 4: return getOneLineText(sms.Context.raw());
    default: return {};
    }
}

std::u16string groupListCell(const DataSet& d, const GCallData& list, int column)
{
    switch (column) {
    case 1: return list.G_Name.text();
    case 2: return decimalText(list.G_Count);
    case 3: {
        std::u16string members;
        // Example: three members named A, B and C give "A|B|C"; at most MaxMembers names are read.
        for (int k = 0; k < GCallData::MaxMembers && k < list.G_Count; ++k) {
            members += getContactName(d, list.ContactID[k]);
            if (k < list.G_Count - 1)
                members += u'|';
        }
        return members;
    }
    default: return {};
    }
}

std::u16string roamChannelCell(const LangTexts& t, const Wander_CHData& ch, int column)
{
    switch (column) {
    case 1: return getFreText5(ch.RX_Freq);
    case 2: return getFreText5(ch.TX_Freq);
    case 3: return getCCText(t, ch.CC);
    case 4: return getSlotText(t, ch.Slot);
    case 5: return ch.WCName.text();
    default: return {};
    }
}

// The cell of a record that shows only while in use.
template <class Record, class Cell>
std::u16string usedCell(const Record& record, Cell cell)
{
    // An unused record gives empty text in every column, whatever its stored fields hold.
    return inUse(record.Valid) ? cell(record) : std::u16string{};
}

} // namespace

std::u16string getTxFreText(double rxFre, int dup, double offsetFre)
{
    return formatFixed(txFrequency(rxFre, dup, offsetFre), 5);
}

std::u16string getTxFreVar(const ChannelData& ch)
{
    // A duplex value outside 0..2 shows 0.00000 instead of a computed frequency.
    bool known = ch.Dup >= 0 && ch.Dup <= 2;
    return formatFixed(known ? txFrequency(ch) : 0.0, 5);
}

std::u16string getFreText5(double f) { return formatFixed(f, 5); }

std::u16string getFreText2(double f) { return formatFixed(f, 2); }

std::u16string getFreUnitText(double f)
{
    // Below 1 kHz shows nothing. Below 1 MHz shows kHz with two decimals (0.6 gives "600.00 KHz").
    // Anything else shows MHz with five decimals.
    if (f < 0.001)
        return {};
    if (f < 1)
        return formatFixed(f * 1000, 2) + u" KHz";
    return formatFixed(f, 5) + u" MHz";
}

std::u16string getAutoRepFreText(const DataSet& d, const LangTexts& texts, int choice)
{
    // Choice 0 is off, 1..AutoRepFreqCount picks the offset at choice - 1, and any other value
    // shows nothing.
    if (choice == 0)
        return texts.text(Off);
    if (choice >= 1 && choice <= AutoRepFreqCount)
        return getFreUnitText(d.AutoRepFreqs[choice - 1]);
    return {};
}

std::u16string getToneText(const LangTexts& texts, int kind, int ctcssIndex, int dcsCode, int userCtcss)
{
    switch (kind) {
    case 0: return texts.text(NoTone);
    case 1: {
        auto tones = ctcssList();
        // A negative index shows nothing. An index past the standard tone list selects the
        // user-defined tone, held in tenths of a hertz (1234 shows as 123.4).
        if (ctcssIndex < 0)
            return {};
        if (ctcssIndex < static_cast<int>(tones.size()))
            return std::u16string(tones[ctcssIndex]);
        return formatFixed(userCtcss / 10.0, 1);
    }
    // The low 9 bits are shown as three octal digits, and values from 512 up mark inverted
    // polarity: 19 shows "D023N" and 531 shows "D023I".
    case 2: return u"D" + getOctText(dcsCode & 511, 3) + (dcsCode < 512 ? u"N" : u"I");
    default: return {};
    }
}

std::u16string getOptSignalText(const LangTexts& texts, int kind) { return texts.text(OptSignals.at(kind)); }

std::u16string getCCText(const LangTexts& texts, int colourCode)
{
    // Colour codes 0..15 show as numbers; 16 and above show the free colour code text.
    return colourCode < 16 ? decimalText(colourCode) : texts.text(FreeColourCode);
}

// Slots above 2 share the third text.
std::u16string getSlotText(const LangTexts& texts, int slot) { return texts.text(Slots.at(slot > 2 ? 2 : slot)); }

std::u16string getOneLineText(std::u16string_view text)
{
    std::u16string cleaned = rtrimNullStr(text);
    std::u16string line;
    for (std::size_t i = 0; i < cleaned.size(); ++i) {
        if (cleaned[i] == u'\r' && i + 1 < cleaned.size() && cleaned[i + 1] == u'\n') {
            line += u'|';
            ++i;
        } else {
            line += cleaned[i];
        }
    }
    return line;
}

std::int16_t strToIntDiv10(std::u16string_view text)
{
    // Non-numeric text reads as 0, and the division truncates: "125" gives 12, which intToStrMul10
    // shows back as "120".
    return static_cast<std::int16_t>(parseInt16(text).value_or(0) / 10);
}

std::u16string intToStrMul10(std::int16_t value) { return decimalText(value * 10); }

std::u16string gridCellText(const GridCellSource& s, int listType, long row, int column)
{
    if (listType < 0 || listType >= ListTypeCount)
        return {};
    const GridLayout& layout = gridLayout(listType);
    // Rows run from 1 to dataRows and data columns from 1 to columns - 2. Anything else, like an
    // unknown list type, gives empty text.
    if (row < 1 || row > layout.dataRows || column < 1 || column > layout.columns - 2)
        return {};
    const DataSet& d = s.data;
    const long i = row - 1;
    switch (listType) {
    case LtChannels:
        return usedCell(d.Channels[i], [&](const ChannelData& ch) { return channelCell(s, ch, column); });
    case LtRadioIds:
        return usedCell(d.RadioIDs[i], [&](const PersonData& p) -> std::u16string {
            return column == 1 ? decimalText(p.Code) : column == 3 ? p.Name.text() : u"";
        });
    case LtZones:
        return usedCell(d.Zones[i], [&](const ZoneData& z) { return zoneCell(d, z, column); });
    case LtScanLists:
        return usedCell(d.ScanLists[i], [&](const ScanData& sc) { return scanCell(s, sc, column); });
    case LtAddressBook:
        return usedCell(d.AddressBook[i], [&](const CBData& cb) -> std::u16string {
            return column == 1 ? getLeftText(cb.CallID.raw(), cb.Num) : column == 2 ? cb.CBName.text() : u"";
        });
    case LtContacts:
        return usedCell(d.Contacts[i], [&](const ContactData& c) { return contactCell(s.texts, c, column); });
    case LtRxContacts: {
        // The record index is page x RxContactPageRows + row - 1. An index past the received
        // contacts shows nothing.
        const long index = static_cast<long>(s.rxContactPage) * RxContactPageRows + i;
        if (index < 0 || index >= RxContactCount)
            return {};
        return usedCell(d.RxContacts[index], [&](const ContactData& c) { return contactCell(s.texts, c, column); });
    }
    case LtRoamZones:
        return usedCell(d.RoamZones[i], [&](const RomaZoneData& z) -> std::u16string {
            return column == 1 ? z.Name.text() : column == 2 ? decimalText(z.RomaCH_Count) : u"";
        });
    // Position zones, keys, auto-repeater offsets and code pairs have no in-use test here: every
    // row shows its stored values.
    case LtPositionZones: return positionZoneCell(s, d.PositionZones[i], column);
    case LtArc4Keys: return keyCell(s.texts, d.Arc4Keys[i], column);
    case LtAesKeys: return keyCell(s.texts, d.AesKeys[i], column);
    case LtSms1:
    case LtSms2:
    case LtSms3:
    case LtSms4: {
        // list selects both the prepared-message list and its row of SmsListTexts.
        const int list = listType - LtSms1;
        return usedCell(d.Sms[list][i], [&](const PreSMSData& m) { return smsCell(s.texts, list, m, column); });
    }
    case LtFmChannels:
        return usedCell(d.FM[i], [&](const FMData& fm) -> std::u16string {
            return column == 1 ? getFreText2(fm.RxFre) : column == 2 ? s.texts.text(FmScan.at(fm.Scan)) : u"";
        });
    case LtGroupLists:
        return usedCell(d.GroupLists[i], [&](const GCallData& g) { return groupListCell(d, g, column); });
    case LtAutoRepOffsets: return column == 1 ? getFreUnitText(d.AutoRepFreqs[i]) : u"";
    case LtRoamChannels:
        return usedCell(d.RoamChannels[i], [&](const Wander_CHData& ch) { return roamChannelCell(s.texts, ch, column); });
    case LtCodePairs: {
        const EMG_CodeData& pair = d.CodePairs[i];
        // Each code shows as four hexadecimal digits, so an emptied pair shows FFFF.
        return column == 1 ? hexPad(pair.Code_N, 4) : column == 2 ? hexPad(pair.Code_E, 4) : u"";
    }
    default: return {};  // list type 14 shows no list
    }
}

bool gridCellGreyed(const DataSet& d, int listType, long row, int column)
{
    // Only channels of the channel list that are in use are ever greyed.
    if (listType != LtChannels || row < 1 || row > ChannelCount)
        return false;
    const ChannelData& ch = d.Channels[row - 1];
    if (!inUse(ch.Valid))
        return false;
    // Types 0 and 2 count as analog and types 1 and 3 as digital. A type outside 0..3 is neither,
    // so only column 11 greys for it.
    const bool analog = ch.Type == 0 || ch.Type == 2;
    const bool digital = ch.Type == 1 || ch.Type == 3;
    // Digital channels grey the bandwidth and both tone columns, and analog channels grey the
    // contact and radio ID columns. Column 11, the optional signal, greys for every type that is
    // not analog.
    switch (column) {
    case 5:
    case 6:
    case 7: return digital;
    case 9:
    case 10: return analog;
    case 11: return !analog;
    default: return false;
    }
}

} // namespace qm
