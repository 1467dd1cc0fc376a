#pragma once
// The column tables of the CSV files: one table per list kind, whose rows
// are the kind's columns. A row names the column (its id and the header
// texts that name it), when the export writes it, and its cell: which
// field of the record it carries and in which encoding. The one exporter
// and the one importer (csv_export.h, csv_import.h) walk these tables for
// every kind.
//
// Column ids: 0 is the record-number column, 1..n the data columns, -1 a
// header cell that names no column.
//
// Encodings, the closed set of cells:
//   record number  the record's number; on import it chooses the record
//   number         a numeric field, scaled, with its numeric test and what a
//                  text that is no number gives
//   text           a fixed-width text, stored plain or with a terminator
//   code text      a coded field written as the text of its code
//   member list    the members of a zone, scan list, group list or roaming
//                  zone, joined by "|"
//   reference      a reference to another list, written as the target's
//                  name (or call type, ID, frequency) and read into the
//                  import's reference records
//   named rule     a cell with a rule of its own (tone cell, transmit
//                  frequency, DMR mode, offset units, ...)

#include "csv/cell_text.h"
#include "csv/list_kinds.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace qm {
struct DataSet;
}

namespace qm::csv {

struct ImportRefs;

// ---- fields, by their place in the record ----

enum class FieldType : std::uint8_t { None, Int16, Int32, Byte, Double, Text };

struct FieldRef {
    FieldType type = FieldType::None;
    std::uint32_t offset = 0;
    std::uint16_t width = 0;  // characters of a text field

    constexpr bool isSet() const { return type != FieldType::None; }
};

template <class V>
constexpr FieldRef fieldRefOf(std::size_t offset)
{
    using T = std::remove_cvref_t<V>;
    auto at = static_cast<std::uint32_t>(offset);
    if constexpr (std::is_same_v<T, std::int16_t>)
        return {FieldType::Int16, at, 0};
    else if constexpr (std::is_same_v<T, std::int32_t>)
        return {FieldType::Int32, at, 0};
    else if constexpr (std::is_same_v<T, std::uint8_t>)
        return {FieldType::Byte, at, 0};
    else if constexpr (std::is_same_v<T, double>)
        return {FieldType::Double, at, 0};
    else
        return {FieldType::Text, at, static_cast<std::uint16_t>(T::size)};
}

// The field `member` (which may name a nested member) of a record of type
// Record.
#define QM_CSV_FIELD(Record, member) \
    ::qm::csv::fieldRefOf<decltype(std::declval<Record&>().member)>(offsetof(Record, member))
// The first element of the array field `member`.
#define QM_CSV_FIRST(Record, member)                                                                     \
    ::qm::csv::fieldRefOf<typename std::remove_cvref_t<decltype(std::declval<Record&>().member)>::value_type>( \
        offsetof(Record, member))

// A field of a record that lies `offset` bytes into an outer record.
constexpr FieldRef within(FieldRef inner, std::size_t offset)
{
    inner.offset += static_cast<std::uint32_t>(offset);
    return inner;
}

// ---- what a cell holds when it is no number or no known text ----

struct Otherwise {
    enum Mode : std::uint8_t { Fail, Keep, Value } mode = Keep;
    double value = 0;
};
constexpr Otherwise failOtherwise() { return {Otherwise::Fail, 0}; }
constexpr Otherwise keepOtherwise() { return {Otherwise::Keep, 0}; }
constexpr Otherwise valueOtherwise(double v) { return {Otherwise::Value, v}; }

// How a cell sets the record's in-use field (the kind's `valid`).
enum class ValidRule : std::uint8_t {
    None,
    SetWhenFilled,   // a non-empty cell: 1; an empty one leaves it
    Filled,          // non-empty 1, empty 0
    Numeric,         // a number 1, anything else 0
    SetWhenNumeric,  // a number 1; anything else leaves it
};

struct Range {
    double low = 0, high = 0;
    bool set = false;
};
constexpr Range range(double low, double high) { return {low, high, true}; }

// A numeric field. The cell shows (field + add) x mul / div; the import
// takes the cell's number x = value x div / mul, tests it against `accept`
// (outside: as a cell that is no number), limits it to `clamp`, rounds it
// half to even for a whole-number field and subtracts add. A result outside
// the field's range fails.
struct NumberCell {
    FieldRef field;
    std::int32_t mul = 1, div = 1;
    std::int32_t add = 0;
    std::int8_t decimals = 0;  // digits after the point; -1: 15 significant digits
    std::int8_t intDigits = 1; // at least this many digits before the point
    // Rounds the cell into this whole-number type first (a failure when it
    // does not fit), before it is scaled.
    FieldType preRound = FieldType::None;
    Range accept;
    Range clamp;
    Otherwise notNumber = keepOtherwise();
    ValidRule valid = ValidRule::None;
    // A text that stands for the values low..high: written for them, and
    // read back as `value`.
    TextSpec valueText;
    Range valueTextRange;
    double valueTextValue = 0;
};

// A text field: the export writes the cleaned text; the import stores the
// trimmed cell (or the cell as split), plain or with a terminator, cut to
// the field.
struct TextCell {
    FieldRef field;
    bool withNul = false;
    bool asSplit = false;   // the cell as split, leading blanks kept
    bool hexDigits = false; // only hexadecimal digits are accepted
    FieldRef count;         // set to the characters kept
    bool writeCounted = false;  // the export writes only the first `count` characters
    ValidRule valid = ValidRule::None;
};

// One code and its text.
struct CodeText {
    enum Use : std::uint8_t { Both, ReadOnly };
    enum Extra : std::int8_t { AnyExtra = -1, ExtraClear = 0, ExtraSet = 1 };
    std::int32_t code = 0;
    TextSpec text;
    Use use = Both;
    Extra extra = AnyExtra;    // the export writes it only for this extra
    bool otherCodes = false;   // the export writes it also for every code not listed
};

constexpr CodeText codeText(std::int32_t code, TextSpec text, CodeText::Extra extra = CodeText::AnyExtra)
{
    return {code, text, CodeText::Both, extra, false};
}
constexpr CodeText otherCodes(std::int32_t code, TextSpec text, CodeText::Extra extra = CodeText::AnyExtra)
{
    return {code, text, CodeText::Both, extra, true};
}
constexpr CodeText readOnly(std::int32_t code, TextSpec text) { return {code, text, CodeText::ReadOnly}; }

// A coded field written as the text of its code (the first entry for the
// code and the extra, else the entry for other codes, else nothing); read
// back by comparing the cell with the texts in order, the first equal one
// giving its code.
struct CodeCell {
    FieldRef field;
    std::span<const CodeText> texts;
    Otherwise unknown = valueOtherwise(0);  // a text that matches none
    FieldRef extra;  // chooses the texts marked for an extra
    enum ExtraTest : std::uint8_t { Bit0, NonZero } extraTest = Bit0;  // when the extra is set
};

enum class MemberTarget : std::uint8_t { Channel, Contact, RoamChannel };
enum class MemberItem : std::uint8_t { Name, RxFrequency, TxFrequency, Id };

// The members of a record in one cell, joined by "|". The export writes
// an item of each member; the import keeps the trimmed, non-empty items in
// the record's reference record, which the re-link turns back into
// members.
struct MemberCell {
    MemberTarget target;
    MemberItem item;
    FieldRef count;    // the record's member count
    FieldRef members;  // its first member; the others follow
    std::int16_t max;
    enum CountRule : std::uint8_t { CountNever, CountAlways, CountWithoutSameName } countRule = CountNever;
    bool validWhenFilled = false;  // a non-empty cell marks the record in use
    bool onlyWithSameName = false; // stored only while the same-name option is on
};

// One member slot of a group list in a column of its own (the extended
// receive-group-list header, read only).
struct MemberSlotCell {
    MemberItem item;  // Name or Id
    std::int16_t slot;
    FieldRef count;   // counts the named slots while the same-name option is off
};

// What a reference cell fills in the reference record of its record.
enum class RefField : std::uint8_t {
    ContactName, ContactCallType, ContactId, RadioIdName, ScanListName, GroupListName, RoamZoneName,
    ChannelA, ChannelB, ChannelARx, ChannelBRx, ChannelATx, ChannelBTx,
    PriorityCh1, PriorityCh2, PriorityCh1Rx, PriorityCh2Rx, PriorityCh1Tx, PriorityCh2Tx,
    TargetName, TargetCallType, TargetContactId,
};

// What the export of a cell reads: the data set and the record.
struct CellSource {
    const DataSet& data;
    const LangTexts& texts;
    int index;  // 0-based record index
};

// A reference to another list: written by `write`, read into `target` as
// text, as a call type text, or as a number when the cell is one.
struct RefCell {
    std::u16string (*write)(const CellSource&);
    RefField target;
    enum Read : std::uint8_t { AsText, AsCallType, AsNumber } read = AsText;
};

// Where the import stores a cell.
struct CellTarget {
    DataSet& data;
    ImportRefs& refs;
    int kind;
    int index;  // 0-based record index
    bool sameName;
};

// A cell with a rule of its own. store gives false when the cell cannot be
// stored.
struct NamedRule {
    std::u16string (*write)(const CellSource&);
    bool (*store)(CellTarget&, std::u16string_view cell);
};

struct RecordNumberCell {
    bool keyNames = false;  // the one-touch keys: written as the key's number, read as its key name
};

using CellCodec =
    std::variant<RecordNumberCell, NumberCell, TextCell, CodeCell, MemberCell, MemberSlotCell, RefCell, const NamedRule*>;

// ---- columns and tables ----

struct Header {
    TextSpec text;                 // the text written
    std::array<TextSpec, 2> also;  // further texts that name the column
    // The export quotes only the first piece and writes the rest after the
    // closing quote (a digit outside the quotes); the split joins them again.
    bool restOutsideQuotes = false;
};

enum class Written : std::uint8_t {
    Always,
    WithSameName,  // only while the same-name option is on
    Never,         // only read
    ContactFlag,   // only while the contact column's flag is set (digital contacts)
};

struct Column {
    std::int16_t id;
    Header header;
    CellCodec cell;
    Written written = Written::Always;
    std::int8_t contactFlag = -1;  // index of the contact column flag, for Written::ContactFlag
};

// Which records the export writes.
enum class RecordsWritten : std::uint8_t {
    InUse,         // in-use field above 0
    All,           // every record
    None,          // no record: the file holds the header line only
    OffsetEntries, // entries of at least 0.001 (MHz)
};

// Where a list's records lie in a data set.
struct ListPlace {
    std::uint32_t offset;
    std::uint32_t stride;
};

struct ListTable {
    CsvListKind kind;
    std::int32_t capacity;
    std::int16_t mapSize;          // header cells considered
    std::int16_t mapSizeSameName;  // ... while the same-name option is on
    LangKey caption;
    ListPlace place;
    FieldRef valid;                // in-use field, where the records have one
    RecordsWritten written;
    std::span<const Column> columns;  // in the order of the line
    bool contactFlags = false;     // optional contact columns follow their flags
    // The receive group lists' extended header (read only) and its sizes.
    std::span<const Column> extendedColumns{};
    std::int16_t extendedMapSize = 0;
    std::int16_t extendedMapSizeSameName = 0;
};

// The table of a list kind; nullptr for a number that is no list kind.
const ListTable* findListTable(int kind);
// The number of records of a kind; -1 for a number that is no list kind.
std::int32_t listCapacity(int kind);

// The record at 0-based index of the table's list in a data set.
std::byte* recordAt(DataSet& data, const ListTable& table, int index);
const std::byte* recordAt(const DataSet& data, const ListTable& table, int index);

} // namespace qm::csv
