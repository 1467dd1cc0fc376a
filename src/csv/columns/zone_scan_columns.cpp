// Zones and scan lists. Members and current or priority channels travel
// by channel name and, with the same-name option, by their RX and TX
// frequencies too; the import keeps them in the reference records.

#include "codeplug/lookups.h"
#include "csv/columns/list_tables.h"

namespace qm::csv {
namespace {

#define ZN(member) QM_CSV_FIELD(ZoneData, member)
#define SC(member) QM_CSV_FIELD(ScanData, member)

// The caller must keep s.index within the zone array; scanOf assumes the same for scan lists.
const ZoneData& zoneOf(const CellSource& s) { return s.data.Zones[static_cast<std::size_t>(s.index)]; }
const ScanData& scanOf(const CellSource& s) { return s.data.ScanLists[static_cast<std::size_t>(s.index)]; }

// The current A channel number is passed straight to the channel lookups as an index; the
// B-channel writers use CurWorkCH_Sub the same way.
std::u16string channelAName(const CellSource& s) { return getChannelName(s.data, zoneOf(s).CurWorkCH, u""); }
std::u16string channelARx(const CellSource& s) { return getChannelRxFreText(s.data, zoneOf(s).CurWorkCH); }
std::u16string channelATx(const CellSource& s) { return getChannelTxFreText(s.data, zoneOf(s).CurWorkCH); }
std::u16string channelBName(const CellSource& s) { return getChannelName(s.data, zoneOf(s).CurWorkCH_Sub, u""); }
std::u16string channelBRx(const CellSource& s) { return getChannelRxFreText(s.data, zoneOf(s).CurWorkCH_Sub); }
std::u16string channelBTx(const CellSource& s) { return getChannelTxFreText(s.data, zoneOf(s).CurWorkCH_Sub); }

// A priority channel choice: none, the selected channel, or channel n - 2.
std::u16string priority1(const CellSource& s)
{
    // The stored choice goes to getScanChSelText unchanged, and that function turns it into a
    // text.
    return getScanChSelText(s.data, s.texts, scanOf(s).Set.Scn_PriorityCH1, u"");
}
// The frequency lookups get the choice minus 2, so choice 7 gives the frequencies of channel index
// 5. The priority-2 writers below do the same.
std::u16string priority1Rx(const CellSource& s) { return getChannelRxFreText(s.data, scanOf(s).Set.Scn_PriorityCH1 - 2); }
std::u16string priority1Tx(const CellSource& s) { return getChannelTxFreText(s.data, scanOf(s).Set.Scn_PriorityCH1 - 2); }
std::u16string priority2(const CellSource& s)
{
    return getScanChSelText(s.data, s.texts, scanOf(s).Set.Scn_PriorityCH2, u"");
}
std::u16string priority2Rx(const CellSource& s) { return getChannelRxFreText(s.data, scanOf(s).Set.Scn_PriorityCH2 - 2); }
std::u16string priority2Tx(const CellSource& s) { return getChannelTxFreText(s.data, scanOf(s).Set.Scn_PriorityCH2 - 2); }

constexpr MemberCell channelMembers(MemberItem item, FieldRef count, FieldRef members, std::int16_t max)
{
    // The name column carries CountAlways and the frequency columns carry CountNever, so only the
    // name list is tied to the zone's or scan list's count field.
    return MemberCell{MemberTarget::Channel, item, count, members, max,
                      item == MemberItem::Name ? MemberCell::CountAlways : MemberCell::CountNever, false, false};
}

constexpr RefCell frequencyRef(std::u16string (*write)(const CellSource&), RefField target)
{
    // The frequency text is written out and read back as a number into the given reference field.
    return RefCell{write, target, RefCell::AsNumber};
}

// Six columns are written without the same-name option and twelve with it, matching mapSize and
// mapSizeSameName. Each frequency column sits right after the name it belongs to.
constexpr Column ZoneColumns[] = {
    recordNumberColumn(text(10200)),
    column(1, text(20211), plainText(ZN(ZoneName), ValidRule::Filled)),
    column(2, text(20202), channelMembers(MemberItem::Name, ZN(CHs), QM_CSV_FIRST(ZoneData, CH_Index), ZoneData::MaxMembers)),
    column(5, text(20202, u" ", 99014), channelMembers(MemberItem::RxFrequency, ZN(CHs), QM_CSV_FIRST(ZoneData, CH_Index), ZoneData::MaxMembers),
           Written::WithSameName),
    column(6, text(20202, u" ", 99015), channelMembers(MemberItem::TxFrequency, ZN(CHs), QM_CSV_FIRST(ZoneData, CH_Index), ZoneData::MaxMembers),
           Written::WithSameName),
    column(3, text(20221), RefCell{channelAName, RefField::ChannelA}),
    column(7, text(20221, u" ", 99014), frequencyRef(channelARx, RefField::ChannelARx), Written::WithSameName),
    column(8, text(20221, u" ", 99015), frequencyRef(channelATx, RefField::ChannelATx), Written::WithSameName),
    column(4, text(20222), RefCell{channelBName, RefField::ChannelB}),
    column(9, text(20222, u" ", 99014), frequencyRef(channelBRx, RefField::ChannelBRx), Written::WithSameName),
    column(10, text(20222, u" ", 99015), frequencyRef(channelBTx, RefField::ChannelBTx), Written::WithSameName),
    // Written with a trailing blank, which the trimmed header cell loses.
    column(11, Header{text(u"Zone Hide "), {text(u"Zone Hide")}, false}, wholeNumber(ZN(ZoneHide), keepOtherwise())),
};

// Mode 1 has its own text, and every other value writes the text shared with the revert list's
// fallback.
constexpr CodeText ScanModes[] = {codeText(1, text(2431)), otherCodes(0, text(2430))};
constexpr CodeText PriorityModes[] = {
    codeText(1, text(2403, u"1")),
    codeText(2, text(2403, u"2")),
    codeText(3, text(2403, u"1", u" + ", 2403, u"2")),
    otherCodes(0, text(2430)),
};
constexpr CodeText RevertChannels[] = {
    codeText(1, text(2432, u" + ", 2433)), codeText(2, text(2403, u"1")),
    codeText(3, text(2403, u"2")),         codeText(4, text(2434)),
    codeText(5, text(2435)),               codeText(6, text(2403, u"1", u" + ", 2433)),
    codeText(7, text(2403, u"2", u" + ", 2433)), otherCodes(0, text(2432)),
};

constexpr CodeCell scanCoded(FieldRef field, std::span<const CodeText> texts)
{
    // A cell that matches no text stores 0.
    return CodeCell{field, texts, valueOtherwise(0), {}, CodeCell::Bit0};
}

// Tenths of a second, shown in seconds.
constexpr NumberCell scanTime(FieldRef field)
{
    NumberCell c = fixedNumber(field, 1, keepOtherwise());
    // The stored value is in tenths and is divided by 10, so 25 is written as "2.5". A cell that
    // is not a number keeps the field unchanged.
    c.div = 10;
    return c;
}

constexpr Column ScanListColumns[] = {
    recordNumberColumn(text(10300)),
    column(1, text(20301), plainText(SC(Name), ValidRule::Filled)),
    column(2, text(20303), channelMembers(MemberItem::Name, SC(CHs), QM_CSV_FIRST(ScanData, CH_Index), ScanData::MaxMembers)),
    column(12, text(20303, u" ", 99014), channelMembers(MemberItem::RxFrequency, SC(CHs), QM_CSV_FIRST(ScanData, CH_Index), ScanData::MaxMembers),
           Written::WithSameName),
    column(13, text(20303, u" ", 99015), channelMembers(MemberItem::TxFrequency, SC(CHs), QM_CSV_FIRST(ScanData, CH_Index), ScanData::MaxMembers),
           Written::WithSameName),
    column(3, text(2402), scanCoded(SC(Set.Scn_Mode), ScanModes)),
    column(4, text(2403), scanCoded(SC(Set.Scn_PriorityCh), PriorityModes)),
    column(5, text(2404), RefCell{priority1, RefField::PriorityCh1}),
    column(14, text(2404, u" ", 99014), frequencyRef(priority1Rx, RefField::PriorityCh1Rx), Written::WithSameName),
    column(15, text(2404, u" ", 99015), frequencyRef(priority1Tx, RefField::PriorityCh1Tx), Written::WithSameName),
    column(6, text(2405), RefCell{priority2, RefField::PriorityCh2}),
    column(16, text(2405, u" ", 99014), frequencyRef(priority2Rx, RefField::PriorityCh2Rx), Written::WithSameName),
    column(17, text(2405, u" ", 99015), frequencyRef(priority2Tx, RefField::PriorityCh2Tx), Written::WithSameName),
    column(7, text(2406), scanCoded(SC(Set.Scn_RevertCh), RevertChannels)),
    column(8, text(2407), scanTime(SC(Set.Scn_LookBackTimeA))),
    column(9, text(2408), scanTime(SC(Set.Scn_LookBackTimeB))),
    column(10, text(2409), scanTime(SC(Set.Scn_DropoutDelay))),
    column(11, text(2410), scanTime(SC(Set.Scn_DwellTime))),
};

} // namespace

// Only zones whose Valid field marks them in use are written; twelve columns are mapped with the
// same-name option and six without it.
const ListTable ZoneTable{
    .kind = KindZones,
    .capacity = ZoneCount,
    .mapSize = 6,
    .mapSizeSameName = 12,
    .caption = langKey(29112),
    .place = QM_CSV_LIST(Zones, ZoneData),
    .valid = ZN(Valid),
    .written = RecordsWritten::InUse,
    .columns = ZoneColumns,
};

// Eighteen columns are mapped with the same-name option and twelve without it, since six of them
// are member and priority frequencies.
const ListTable ScanListTable{
    .kind = KindScanLists,
    .capacity = ScanListCount,
    .mapSize = 12,
    .mapSizeSameName = 18,
    .caption = langKey(29113),
    .place = QM_CSV_LIST(ScanLists, ScanData),
    .valid = SC(Valid),
    .written = RecordsWritten::InUse,
    .columns = ScanListColumns,
};

} // namespace qm::csv
