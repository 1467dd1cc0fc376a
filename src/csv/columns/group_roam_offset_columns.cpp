// Receive group lists, auto-repeater offsets, roaming channels and roaming
// zones. Group list members travel by contact name (and, with the
// same-name option, by ID), roaming zone members by roaming channel name.
// Group lists also read a layout of their own with one column per member
// (the extended header), which is never written.

#include "codeplug/grid_cells.h"
#include "codeplug/text_cleanup.h"
#include "csv/columns/list_tables.h"
#include "platform/number_text.h"

#include <array>

namespace qm::csv {
namespace {

// Field references into the group list, roaming channel and roaming zone records, used by the
// tables of this file.
#define GL(member) QM_CSV_FIELD(GCallData, member)
#define RC(member) QM_CSV_FIELD(Wander_CHData, member)
#define RZ(member) QM_CSV_FIELD(RomaZoneData, member)

// A filled name cell marks the list in use and counts members only while the same-name option is
// off; the ID cell is stored and written only while the option is on and never counts.
constexpr Column GroupListColumns[] = {
    recordNumberColumn(text(11500)),
    column(1, text(11501), plainText(GL(G_Name))),
    column(2, text(11503),
           MemberCell{MemberTarget::Contact, MemberItem::Name, GL(G_Count), QM_CSV_FIRST(GCallData, ContactID), GCallData::MaxMembers,
                      MemberCell::CountWithoutSameName, true, false}),
    column(3, text(11503, u" ", 20510),
           MemberCell{MemberTarget::Contact, MemberItem::Id, GL(G_Count), QM_CSV_FIRST(GCallData, ContactID), GCallData::MaxMembers,
                      MemberCell::CountNever, false, true},
           Written::WithSameName),
};

// One column per member: the name of member i ("Contact1" or "Contact 1")
// is column i + 1, its ID ("Contact1 ID" or "Contact 1 ID") column i + 15.
inline constexpr int ExtendedMembers = 14;

// The first two rows are copied from GroupListColumns; name slots take ids 2..15 and ID slots
// 16..29, e.g. member 3 (slot 2) has its name in id 4 and its ID in id 18.
constexpr std::array<Column, 2 + 2 * ExtendedMembers> extendedGroupColumns()
{
    std::array<Column, 2 + 2 * ExtendedMembers> columns{};
    columns[0] = GroupListColumns[0];
    columns[1] = GroupListColumns[1];
    for (int i = 1; i <= ExtendedMembers; ++i) {
        // The joined form is the header's main text and the spaced form is accepted too; neither
        // is ever written.
        TextSpec joined = withPiece(text(11516), numberPiece(i));
        TextSpec spaced = withPiece(text(11516, u" "), numberPiece(i));
        columns[static_cast<std::size_t>(i + 1)] =
            column(static_cast<std::int16_t>(i + 1), Header{joined, {spaced}, false},
                   MemberSlotCell{MemberItem::Name, static_cast<std::int16_t>(i - 1), GL(G_Count)}, Written::Never);
        // The ID header appends a space and text 20510 to the name header, in both its joined and
        // spaced forms.
        TextSpec joinedId = withPiece(withPiece(joined, piece(u" ")), piece(langKey(20510)));
        TextSpec spacedId = withPiece(withPiece(spaced, piece(u" ")), piece(langKey(20510)));
        columns[static_cast<std::size_t>(i + ExtendedMembers + 1)] =
            column(static_cast<std::int16_t>(i + ExtendedMembers + 1), Header{joinedId, {spacedId}, false},
                   MemberSlotCell{MemberItem::Id, static_cast<std::int16_t>(i - 1), GL(G_Count)}, Written::Never);
    }
    return columns;
}

constexpr auto ExtendedGroupColumns = extendedGroupColumns();

// ---- auto-repeater offsets: "600.00 KHz" below 1 MHz, "5.00000 MHz" from 1 MHz ----

std::u16string writeOffset(const CellSource& s)
{
    // The entry is kept in MHz; getFreUnitText picks the unit text shown in the section title
    // above.
    return getFreUnitText(s.data.AutoRepFreqs[static_cast<std::size_t>(s.index)]);
}

// A cell with neither "KHz" nor "MHz" fails; when both appear, KHz wins and the number before it
// is used.
bool storeOffset(CellTarget& t, std::u16string_view cell)
{
    double& entry = t.data.AutoRepFreqs[static_cast<std::size_t>(t.index)];
    std::size_t khz = cell.find(u"KHz");
    std::size_t mhz = cell.find(u"MHz");
    if (khz == std::u16string_view::npos && mhz == std::u16string_view::npos)
        return false;
    bool kilo = khz != std::u16string_view::npos;
    // "600.00 KHz" stores 0.6; text before the unit that is no number leaves the entry as it was
    // and still succeeds.
    if (std::optional<double> value = parseNumber(trimNullStr(cell.substr(0, kilo ? khz : mhz))))
        entry = kilo ? *value / 1000 : *value;
    return true;
}

constexpr NamedRule OffsetUnits{writeOffset, storeOffset};

constexpr Column RepeaterOffsetColumns[] = {
    recordNumberColumn(text(11800)),
    column(1, text(11801), &OffsetUnits),
};

// ---- roaming channels ----

constexpr NumberCell roamReceive()
{
    // A numeric receive frequency marks the roaming channel in use; any other cell leaves the
    // mark, and no other column sets it.
    NumberCell c = fixedNumber(RC(RX_Freq), 5);
    c.valid = ValidRule::SetWhenNumeric;
    return c;
}

// Colour codes 16 and above mean none.
constexpr NumberCell colourCode()
{
    // Codes 16..255 are written as text 11912, which reads back as 16; a text that is neither a
    // number nor 11912 leaves the field.
    NumberCell c = wholeNumber(RC(CC), keepOtherwise());
    c.valueText = text(11912);
    c.valueTextRange = range(16, 255);
    c.valueTextValue = 16;
    return c;
}

// Slots 0 and 1 have texts of their own; code 2 and any unlisted code share text 11912, the same
// text as "no colour code".
constexpr CodeText RoamSlots[] = {codeText(0, text(11910)), codeText(1, text(11911)), otherCodes(2, text(11912))};

constexpr TextCell roamName()
{
    // The name is stored as split, so leading blanks are kept.
    TextCell c = plainText(RC(WCName));
    c.asSplit = true;
    return c;
}

constexpr Column RoamChannelColumns[] = {
    recordNumberColumn(text(11900)),
    column(1, text(11901), roamReceive()),
    column(2, text(11902), fixedNumber(RC(TX_Freq), 5)),
    column(3, text(11903), colourCode()),
    column(4, text(11904), CodeCell{RC(Slot), RoamSlots, keepOtherwise(), {}, CodeCell::Bit0}),
    column(5, text(11905), roamName()),
};

// A filled member cell marks the zone in use and always counts the members it stores.
constexpr Column RoamZoneColumns[] = {
    recordNumberColumn(text(10600)),
    column(1, text(10601), plainText(RZ(Name))),
    column(2, text(10602),
           MemberCell{MemberTarget::RoamChannel, MemberItem::Name, RZ(RomaCH_Count), QM_CSV_FIRST(RomaZoneData, RomaCH_Index),
                      RomaZoneData::MaxMembers, MemberCell::CountAlways, true, false}),
};

} // namespace

// The extended sizes count header cells: record number, name and 14 name slots make 16; the 14 ID
// slots make 30.
const ListTable GroupListTable{
    .kind = KindRxGroupLists,
    .capacity = GroupListCount,
    .mapSize = 3,
    .mapSizeSameName = 4,
    .caption = langKey(29118),
    .place = QM_CSV_LIST(GroupLists, GCallData),
    .valid = GL(Valid),
    .written = RecordsWritten::InUse,
    .columns = GroupListColumns,
    .extendedColumns = ExtendedGroupColumns,
    .extendedMapSize = 16,
    .extendedMapSizeSameName = 30,
};

// No in-use field: an entry is written when it is at least 0.001 MHz.
const ListTable RepeaterOffsetTable{
    .kind = KindRepeaterOffsets,
    .capacity = AutoRepFreqCount,
    .mapSize = 2,
    .mapSizeSameName = 2,
    .caption = langKey(29126),
    .place = QM_CSV_LIST(AutoRepFreqs, double),
    .valid = {},
    .written = RecordsWritten::OffsetEntries,
    .columns = RepeaterOffsetColumns,
};

// Written when Valid is above 0, which only a numeric receive frequency sets.
const ListTable RoamChannelTable{
    .kind = KindRoamingChannels,
    .capacity = RoamChannelCount,
    .mapSize = 6,
    .mapSizeSameName = 6,
    .caption = langKey(29127),
    .place = QM_CSV_LIST(RoamChannels, Wander_CHData),
    .valid = RC(Valid),
    .written = RecordsWritten::InUse,
    .columns = RoamChannelColumns,
};

// In-use zones are written; RoamChannelTable resolves their member names in the re-link.
const ListTable RoamZoneTable{
    .kind = KindRoamingZones,
    .capacity = RoamZoneCount,
    .mapSize = 3,
    .mapSizeSameName = 3,
    .caption = langKey(29128),
    .place = QM_CSV_LIST(RoamZones, RomaZoneData),
    .valid = RZ(Valid),
    .written = RecordsWritten::InUse,
    .columns = RoamZoneColumns,
};

} // namespace qm::csv
