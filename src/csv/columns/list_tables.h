#pragma once
// The column table of every list kind, and the pieces the tables share.
// Each table lives in the file of its columns; findListTable (columns.h)
// finds them by kind.

#include "codeplug/data_set.h"
#include "csv/columns.h"

namespace qm::csv {

extern const ListTable ChannelTable;
extern const ListTable RadioIdTable;
extern const ListTable ZoneTable;
extern const ListTable ScanListTable;
extern const ListTable AddressBookTable;
extern const ListTable ContactTable;
extern const ListTable SmsTable;
extern const ListTable FmTable;
extern const ListTable GroupListTable;
extern const ListTable FiveToneTable;
extern const ListTable TwoToneTable;
extern const ListTable DtmfTable;
extern const ListTable QuickCallTable;
extern const ListTable StateTextTable;
extern const ListTable OneTouchKeyTable;
extern const ListTable IdDatabaseTable;
extern const ListTable RepeaterOffsetTable;
extern const ListTable RoamChannelTable;
extern const ListTable RoamZoneTable;
extern const ListTable AprsTable;
extern const ListTable PositionZoneTable;
extern const ListTable AesKeyTable;
extern const ListTable Arc4KeyTable;

// Where a list of records lies in a data set.
#define QM_CSV_LIST(member, Record) \
    ::qm::csv::ListPlace { static_cast<std::uint32_t>(offsetof(::qm::DataSet, member)), sizeof(Record) }

// A column named by one header text.
constexpr Column column(std::int16_t id, TextSpec header, CellCodec cell, Written written = Written::Always)
{
    return Column{id, Header{header, {}, false}, cell, written, -1};
}

// A column named by its text and further texts.
constexpr Column column(std::int16_t id, Header header, CellCodec cell, Written written = Written::Always)
{
    return Column{id, header, cell, written, -1};
}

constexpr Column recordNumberColumn(TextSpec header) { return column(0, header, RecordNumberCell{}); }

// "On" for 1 and "Off" for every other value.
inline constexpr CodeText OnOffTexts[] = {codeText(1, text(20085)), otherCodes(0, text(20050))};

// A field that only ever stores what a cell says, as a whole number; a
// cell that is no number fails.
constexpr NumberCell wholeNumber(FieldRef field, Otherwise notNumber = failOtherwise())
{
    NumberCell c{};
    c.field = field;
    c.notNumber = notNumber;
    return c;
}

// A frequency "#0.00000" or any other fixed number of decimals.
constexpr NumberCell fixedNumber(FieldRef field, int decimals, Otherwise notNumber = keepOtherwise())
{
    NumberCell c{};
    c.field = field;
    c.decimals = static_cast<std::int8_t>(decimals);
    c.notNumber = notNumber;
    return c;
}

constexpr TextCell plainText(FieldRef field, ValidRule valid = ValidRule::None)
{
    TextCell c{};
    c.field = field;
    c.valid = valid;
    return c;
}

constexpr TextCell textWithNul(FieldRef field, ValidRule valid = ValidRule::None)
{
    TextCell c = plainText(field, valid);
    c.withNul = true;
    return c;
}

} // namespace qm::csv
