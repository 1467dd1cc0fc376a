/*
 * Converts one column cell between a record's raw bytes and its CSV text, in both directions.
 * writeCell and storeCell visit the column's cell variant and pass each encoding to its own
 * helper. Record fields are read and written through readNumber, writeNumber, readText and
 * writeText, which copy a field at its offset, by its type, with memcpy. Member, member slot and
 * reference cells keep their items in the import's references, reached through CellTarget, rather
 * than in the record. The ColumnTexts passed in must come from columnTexts for the same column,
 * because code cells index its codes in step with the cell's own texts.
 */
#include "csv/cell_codec.h"

#include "codeplug/data_set.h"
#include "codeplug/digit_text.h"
#include "codeplug/lookups.h"
#include "codeplug/text_cleanup.h"
#include "csv/import_refs.h"
#include "platform/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qm::csv {
namespace {

// The three call type texts, in the order whose index a call-type reference stores (see
// storeRefCell).
constexpr auto CallTypeTexts = langKeyList(20550, 3);

// memcpy rather than a pointer cast, so a field at any offset in the byte record is read without
// needing an aligned, typed pointer.
template <class T>
T load(const std::byte* at)
{
    T v;
    std::memcpy(&v, at, sizeof v);
    return v;
}

template <class T>
void save(std::byte* at, T v)
{
    std::memcpy(at, &v, sizeof v);
}

// Bytes a numeric field takes in the record; Text and None give 0, so memberField does not move
// for them.
std::size_t typeSize(FieldType type)
{
    switch (type) {
    case FieldType::Int16: return 2;
    case FieldType::Int32: return 4;
    case FieldType::Byte: return 1;
    case FieldType::Double: return 8;
    case FieldType::Text:
    case FieldType::None: break;
    }
    return 0;
}

// Whole-number fields are rounded before storing and written without a fraction; None also counts
// as whole here.
bool isWhole(FieldType type) { return type != FieldType::Double && type != FieldType::Text; }

// The field of member k of a member list.
FieldRef memberField(FieldRef first, int k)
{
    // Members lie back to back after the first: member 3 of an Int16 list whose first member is at
    // offset 40 is at 40 + 3*2 = 46.
    first.offset += static_cast<std::uint32_t>(static_cast<std::size_t>(k) * typeSize(first.type));
    return first;
}

// Also true for an empty text, since all_of over nothing holds.
bool isHexDigits(std::u16string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return digitValue(c, 16) >= 0; });
}

// The table's valid field, when it has one, follows the rule: the SetWhen rules only set it to 1
// and never clear what an earlier cell set, while Filled and Numeric write 1 or 0 from the
// condition.
void setValid(const ListTable& table, std::byte* record, ValidRule rule, bool condition)
{
    if (!table.valid.isSet())
        return;
    switch (rule) {
    case ValidRule::None: return;
    case ValidRule::SetWhenFilled:
    case ValidRule::SetWhenNumeric:
        if (condition)
            writeNumber(record, table.valid, 1);
        return;
    case ValidRule::Filled:
    case ValidRule::Numeric: writeNumber(record, table.valid, condition ? 1 : 0); return;
    }
}

// "#0.00" with at least intDigits digits before the point.
std::u16string padIntDigits(std::u16string text, int intDigits)
{
    // Example: "-3.50" with intDigits 2 gives start 1, point 2 and have 1, so one zero goes in
    // after the sign: "-03.50".
    std::size_t start = !text.empty() && text[0] == u'-' ? 1 : 0;
    std::size_t point = text.find(u'.');
    std::size_t have = (point == std::u16string::npos ? text.size() : point) - start;
    if (have < static_cast<std::size_t>(intDigits))
        text.insert(start, static_cast<std::size_t>(intDigits) - have, u'0');
    return text;
}

// A value within the value-text range is written as that text. A whole field with no decimals and
// div 1 is written in integers as (value + add) * mul, e.g. value 5, add 1, mul 10 gives "60". Any
// other field is written as (value + add) * mul / div, in significant digits when decimals is
// negative, else fixed with padded integer digits.
std::u16string writeNumberCell(const NumberCell& c, const ColumnTexts& texts, const std::byte* record)
{
    double value = readNumber(record, c.field);
    if (!c.valueText.empty() && value >= c.valueTextRange.low && value <= c.valueTextRange.high)
        return texts.valueText;
    if (isWhole(c.field.type) && c.decimals == 0 && c.div == 1) {
        // Truncation loses nothing here, since a whole field reads back as a whole number.
        auto whole = static_cast<std::int64_t>(value);
        return decimalText((whole + c.add) * c.mul);
    }
    double shown = (value + c.add) * c.mul / c.div;
    if (c.decimals < 0)
        return formatSignificant(shown);
    return padIntDigits(formatFixed(shown, c.decimals), c.intDigits);
}

// The fallback for a cell that does not parse or has no matching code: fail the row, keep the
// field as it is, or write a fixed value, which fails if it does not fit the field.
bool applyOtherwise(const Otherwise& otherwise, std::byte* record, FieldRef field)
{
    switch (otherwise.mode) {
    case Otherwise::Fail: return false;
    case Otherwise::Keep: return true;
    case Otherwise::Value: return writeNumber(record, field, otherwise.value);
    }
    return false;
}

// The cell's number rounded into a whole-number type first (a failure,
// empty, when it does not fit).
std::optional<double> preRounded(double value, FieldType type)
{
    // Any type but Int16 is checked against the Int32 range.
    if (type == FieldType::Int16) {
        if (auto v = toInt16(value))
            return *v;
        return std::nullopt;
    }
    if (auto v = toInt32(value))
        return *v;
    return std::nullopt;
}

// Reverses writeNumberCell. E.g. "60" with mul 10, div 1 and add 1, into a whole field: 60 * 1 /
// 10 = 6, rounded to 6, and minus add stores 5.
bool storeNumberCell(const ListTable& table, const NumberCell& c, const ColumnTexts& texts, std::byte* record,
                     std::u16string_view cell)
{
    if (!c.valueText.empty() && cell == texts.valueText) {
        setValid(table, record, c.valid, true);
        return writeNumber(record, c.field, c.valueTextValue);
    }
    std::optional<double> parsed = parseNumber(cell);
    bool numeric = parsed.has_value();
    double x = numeric ? *parsed : 0;
    // A pre-round that does not fit fails the cell outright, whereas text that is not a number
    // goes to the notNumber fallback.
    if (numeric && c.preRound != FieldType::None) {
        std::optional<double> rounded = preRounded(x, c.preRound);
        if (!rounded)
            return false;
        x = *rounded;
    }
    if (numeric) {
        x = x * c.div / c.mul;
        // A value outside the accept range counts as not numeric: it marks the valid field that
        // way and falls to notNumber. Clamping comes after this test, so a rejected value is never
        // clamped into use.
        numeric = !c.accept.set || (x >= c.accept.low && x <= c.accept.high);
        if (c.clamp.set)
            x = std::clamp(x, c.clamp.low, c.clamp.high);
    }
    // Set before the fallback, so a Keep or Value fallback still records the cell as not numeric.
    setValid(table, record, c.valid, numeric);
    if (!numeric)
        return applyOtherwise(c.notNumber, record, c.field);
    // Rounding comes before add is subtracted, so add is taken from a whole number.
    return writeNumber(record, c.field, (isWhole(c.field.type) ? roundHalfEven(x) : x) - c.add);
}

// The text is cut or padded to the field; the count field gets the number of units kept, at most
// the width, and the valid rule sees whether the cell was empty.
bool storeTextCell(const ListTable& table, const TextCell& c, std::byte* record, std::u16string_view cell)
{
    if (c.hexDigits && !isHexDigits(cell))
        return false;
    writeText(record, c.field, cell, c.withNul);
    if (c.count.isSet())
        writeNumber(record, c.count, static_cast<double>(std::min<std::size_t>(cell.size(), c.field.width)));
    setValid(table, record, c.valid, !cell.empty());
    return true;
}

// The cell must match a text exactly; the first match in table order gives the code, so with
// duplicate texts the earlier one wins.
bool storeCodeCell(const CodeCell& c, const ColumnTexts& texts, std::byte* record, std::u16string_view cell)
{
    for (std::size_t i = 0; i < c.texts.size(); ++i) {
        if (texts.codes[i] == cell)
            return writeNumber(record, c.field, c.texts[i].code);
    }
    return applyOtherwise(c.unknown, record, c.field);
}

// A channel ID item gives an empty text.
std::u16string memberItemText(const DataSet& d, MemberTarget target, MemberItem item, long index)
{
    switch (target) {
    case MemberTarget::Channel:
        switch (item) {
        case MemberItem::Name: return getChannelName(d, index, u"");
        case MemberItem::RxFrequency: return getChannelRxFreText(d, index);
        case MemberItem::TxFrequency: return getChannelTxFreText(d, index);
        case MemberItem::Id: break;
        }
        break;
    case MemberTarget::Contact:
        return item == MemberItem::Id ? decimalText(getContactID(d, index)) : getContactName(d, index);
    case MemberTarget::RoamChannel: return getWanderCHName(d, index);
    }
    return {};
}

// The stored count, held to 0..max, bounds how many members are read; their texts are joined with
// '|', e.g. a count of 2 naming channels 4 and 7 gives "name4|name7".
std::u16string writeMemberCell(const MemberCell& c, const CellSource& source, const std::byte* record)
{
    int count = std::clamp(static_cast<int>(readNumber(record, c.count)), 0, static_cast<int>(c.max));
    std::u16string out;
    for (int k = 0; k < count; ++k) {
        if (k > 0)
            out.push_back(u'|');
        auto member = static_cast<long>(readNumber(record, memberField(c.members, k)));
        out += memberItemText(source.data, c.target, c.item, member);
    }
    return out;
}

// The trimmed, non-empty items of a member cell.
std::vector<std::u16string> memberItems(std::u16string_view cell)
{
    std::vector<std::u16string> items;
    std::size_t start = 0;
    // The loop runs one past the last '|' so that the piece after it is read too; empty pieces are
    // dropped, so "a||b|" gives a and b, and an empty cell gives none.
    while (start <= cell.size()) {
        std::size_t end = std::min(cell.find(u'|', start), cell.size());
        std::u16string item = trimNullStr(cell.substr(start, end - start));
        if (!item.empty())
            items.push_back(std::move(item));
        start = end + 1;
    }
    return items;
}

// Members go into the import's references for this row, not into the record. Names are kept as
// text; frequencies are kept only when numeric; IDs must be numeric and fit Int32. More items than
// max fails the row.
bool storeMemberCell(const ListTable& table, const MemberCell& c, CellTarget& target, std::byte* record,
                     std::u16string_view cell)
{
    if (c.onlyWithSameName && !target.sameName)
        return true;
    ImportRefs::Members refs = target.refs.members(target.kind, target.index);
    int stored = 0;
    for (const std::u16string& item : memberItems(cell)) {
        std::optional<double> value;
        if (c.item != MemberItem::Name) {
            value = parseNumber(item);
            if (!value) {
                if (c.item == MemberItem::Id)
                    return false;
                continue;  // frequencies keep the numeric items only
            }
        }
        // Checked only for an item about to be stored, so skipped frequencies do not count toward
        // max.
        if (stored >= c.max)
            return false;
        auto k = static_cast<std::size_t>(stored++);
        switch (c.item) {
        case MemberItem::Name: refs.names[k] = item; break;
        case MemberItem::RxFrequency: refs.rx[k] = *value; break;
        case MemberItem::TxFrequency: refs.tx[k] = *value; break;
        case MemberItem::Id: {
            std::optional<std::int32_t> id = toInt32(*value);
            if (!id)
                return false;
            refs.ids[k] = *id;
            break;
        }
        }
    }
    // Per countRule, the count is written always, or only when no same-name record is targeted;
    // otherwise the record's count is left as it was.
    bool countNow = c.countRule == MemberCell::CountAlways ||
                    (c.countRule == MemberCell::CountWithoutSameName && !target.sameName);
    if (countNow)
        writeNumber(record, c.count, stored);
    // A non-empty cell, or at least one stored ID, marks the record valid; neither ever clears it.
    if (c.validWhenFilled && !cell.empty())
        writeNumber(record, table.valid, 1);
    if (c.item == MemberItem::Id && stored > 0)
        writeNumber(record, table.valid, 1);
    return true;
}

// A member of the extended group list header: the name of member slot
// counts it; an ID is kept with the same-name option only.
bool storeMemberSlotCell(const ListTable& table, const MemberSlotCell& c, CellTarget& target, std::byte* record,
                         std::u16string_view cell)
{
    ImportRefs::Members refs = target.refs.members(target.kind, target.index);
    auto slot = static_cast<std::size_t>(c.slot);
    if (c.item == MemberItem::Name) {
        if (cell.empty())
            return true;
        writeNumber(record, table.valid, 1);
        refs.names[slot] = std::u16string(cell);
        // Counts up from what the record holds, so each filled slot column adds one; names in
        // slots 0 and 2 raise the count by 2.
        if (!target.sameName)
            writeNumber(record, c.count, readNumber(record, c.count) + 1);
        return true;
    }
    if (!target.sameName)
        return true;
    // ID text that is not a number is skipped, but a number beyond Int32 fails the row.
    std::optional<double> value = parseNumber(cell);
    if (!value)
        return true;
    std::optional<std::int32_t> id = toInt32(*value);
    if (!id)
        return false;
    writeNumber(record, table.valid, 1);
    refs.ids[slot] = *id;
    return true;
}

// The slot is a variant of pointers into the import's references. The read mode must match the
// pointer type it holds, since std::get throws bad_variant_access otherwise.
bool storeRefCell(const RefCell& c, const ColumnTexts& texts, CellTarget& target, std::u16string_view cell)
{
    ImportRefs::Slot slot = target.refs.slot(c.target, target.index);
    switch (c.read) {
    case RefCell::AsText: *std::get<std::u16string*>(slot) = std::u16string(cell); return true;
    case RefCell::AsCallType: {
        auto found = std::find(texts.codes.begin(), texts.codes.end(), cell);
        *std::get<std::int16_t*>(slot) =
            static_cast<std::int16_t>(found == texts.codes.end() ? -1 : found - texts.codes.begin());
        return true;
    }
    case RefCell::AsNumber: {
        std::optional<double> value = parseNumber(cell);
        // An empty or non-numeric cell leaves the reference unchanged and does not fail the row.
        if (!value)
            return true;
        if (auto* d = std::get_if<double*>(&slot)) {
            **d = *value;
            return true;
        }
        std::optional<std::int32_t> id = toInt32(*value);
        if (!id)
            return false;
        *std::get<std::int32_t*>(slot) = *id;
        return true;
    }
    }
    return false;
}

} // namespace

// Text and None fields read as 0.
double readNumber(const std::byte* record, FieldRef field)
{
    const std::byte* at = record + field.offset;
    switch (field.type) {
    case FieldType::Int16: return load<std::int16_t>(at);
    case FieldType::Int32: return load<std::int32_t>(at);
    case FieldType::Byte: return load<std::uint8_t>(at);
    case FieldType::Double: return load<double>(at);
    case FieldType::Text:
    case FieldType::None: break;
    }
    return 0;
}

// Takes exactly width UTF-16 units, blanks and NULs included; the callers trim.
std::u16string readText(const std::byte* record, FieldRef field)
{
    std::u16string text(field.width, u' ');
    std::memcpy(text.data(), record + field.offset, field.width * sizeof(char16_t));
    return text;
}

// Byte is checked through Int16 and then held to 0..255, so 256 or -1 fail; a Double must be
// finite; Text and None always fail.
bool writeNumber(std::byte* record, FieldRef field, double value)
{
    std::byte* at = record + field.offset;
    switch (field.type) {
    case FieldType::Int16:
        if (auto v = toInt16(value)) {
            save(at, *v);
            return true;
        }
        return false;
    case FieldType::Int32:
        if (auto v = toInt32(value)) {
            save(at, *v);
            return true;
        }
        return false;
    case FieldType::Byte: {
        auto v = toInt16(value);
        if (!v || *v < 0 || *v > 255)
            return false;
        save(at, static_cast<std::uint8_t>(*v));
        return true;
    }
    case FieldType::Double:
        if (!std::isfinite(value))
            return false;
        save(at, value);
        return true;
    case FieldType::Text:
    case FieldType::None: break;
    }
    return false;
}

// Builds the whole field first so that units past the text are blanks: "AB" into width 4 with
// withNul gives A, B, NUL, blank. A text at least as long as the field gets no NUL.
void writeText(std::byte* record, FieldRef field, std::u16string_view text, bool withNul)
{
    std::u16string units(field.width, u' ');
    std::size_t n = std::min<std::size_t>(text.size(), field.width);
    std::copy_n(text.begin(), n, units.begin());
    if (withNul && n < field.width)
        units[n] = u'\0';
    std::memcpy(record + field.offset, units.data(), field.width * sizeof(char16_t));
}

// Only code, number and call-type reference columns get texts; for any other column both stay
// empty.
ColumnTexts columnTexts(const Column& column, const LangTexts& texts)
{
    ColumnTexts out;
    if (const auto* code = std::get_if<CodeCell>(&column.cell)) {
        for (const CodeText& entry : code->texts)
            out.codes.push_back(resolve(entry.text, texts));
    } else if (const auto* number = std::get_if<NumberCell>(&column.cell)) {
        out.valueText = resolve(number->valueText, texts);
    } else if (const auto* ref = std::get_if<RefCell>(&column.cell); ref && ref->read == RefCell::AsCallType) {
        for (int t = 0; t < 3; ++t)
            out.codes.push_back(texts.text(CallTypeTexts.at(t)));
    }
    return out;
}

// Only entries used both ways whose extra matches, or that take any extra, qualify. An exact code
// match wins over an other-codes entry, whatever their order in the table.
std::u16string codeTextOf(const CodeCell& cell, const ColumnTexts& texts, std::int32_t code, std::int32_t extra)
{
    auto applies = [extra](const CodeText& entry) {
        return entry.use == CodeText::Both && (entry.extra == CodeText::AnyExtra || entry.extra == extra);
    };
    for (std::size_t i = 0; i < cell.texts.size(); ++i) {
        if (applies(cell.texts[i]) && !cell.texts[i].otherCodes && cell.texts[i].code == code)
            return texts.codes[i];
    }
    for (std::size_t i = 0; i < cell.texts.size(); ++i) {
        if (applies(cell.texts[i]) && cell.texts[i].otherCodes)
            return texts.codes[i];
    }
    return {};
}

std::u16string writeCell(const ListTable& table, const Column& column, const ColumnTexts& texts,
                         const CellSource& source)
{
    const std::byte* record = recordAt(source.data, table, source.index);
    struct Writer {
        const ColumnTexts& texts;
        const CellSource& source;
        const std::byte* record;

        std::u16string operator()(const RecordNumberCell&) const { return decimalText(source.index + 1); }
        std::u16string operator()(const NumberCell& c) const { return writeNumberCell(c, texts, record); }
        std::u16string operator()(const TextCell& c) const
        {
            std::u16string text = rtrimNullStr(readText(record, c.field));
            // A counted text is cut to the stored count; a negative count gives empty.
            if (c.writeCounted)
                text = text.substr(0, static_cast<std::size_t>(std::max(0.0, readNumber(record, c.count))));
            return text;
        }
        std::u16string operator()(const CodeCell& c) const
        {
            // Without an extra field, extra stays -1. Bit0 takes the value's low bit; the other
            // test maps any non-zero value to 1.
            std::int32_t extra = -1;
            if (c.extra.isSet()) {
                auto value = static_cast<std::int32_t>(readNumber(record, c.extra));
                extra = c.extraTest == CodeCell::Bit0 ? (value & 1) : (value != 0 ? 1 : 0);
            }
            return codeTextOf(c, texts, static_cast<std::int32_t>(readNumber(record, c.field)), extra);
        }
        std::u16string operator()(const MemberCell& c) const { return writeMemberCell(c, source, record); }
        // Slot columns have no text of their own on export.
        std::u16string operator()(const MemberSlotCell&) const { return {}; }
        std::u16string operator()(const RefCell& c) const { return c.write(source); }
        std::u16string operator()(const NamedRule* rule) const { return rule->write(source); }
    };
    return std::visit(Writer{texts, source, record}, column.cell);
}

bool storeCell(const ListTable& table, const Column& column, const ColumnTexts& texts, CellTarget& target,
               std::u16string_view cell)
{
    std::byte* record = recordAt(target.data, table, target.index);
    const auto* text = std::get_if<TextCell>(&column.cell);
    // Text columns taken as split keep their blanks; every other cell is trimmed first.
    std::u16string trimmed = text && text->asSplit ? std::u16string(cell) : trimNullStr(cell);
    struct Storer {
        const ListTable& table;
        const ColumnTexts& texts;
        CellTarget& target;
        std::byte* record;
        std::u16string_view cell;

        // The record number column is only written; on import it stores nothing and never fails.
        bool operator()(const RecordNumberCell&) const { return true; }
        bool operator()(const NumberCell& c) const { return storeNumberCell(table, c, texts, record, cell); }
        bool operator()(const TextCell& c) const { return storeTextCell(table, c, record, cell); }
        bool operator()(const CodeCell& c) const { return storeCodeCell(c, texts, record, cell); }
        bool operator()(const MemberCell& c) const { return storeMemberCell(table, c, target, record, cell); }
        bool operator()(const MemberSlotCell& c) const
        {
            return storeMemberSlotCell(table, c, target, record, cell);
        }
        bool operator()(const RefCell& c) const { return storeRefCell(c, texts, target, cell); }
        bool operator()(const NamedRule* rule) const { return rule->store(target, cell); }
    };
    return std::visit(Storer{table, texts, target, record, trimmed}, column.cell);
}

} // namespace qm::csv
