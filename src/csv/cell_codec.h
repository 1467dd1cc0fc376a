#pragma once
// One cell of a column, both ways: the text the export writes for a record
// and the store of a cell into a record of the import copy, for every
// encoding of columns.h.

#include "csv/columns.h"

#include <string>
#include <string_view>
#include <vector>

namespace qm::csv {

// The texts of a column in the current language, looked up once per file:
// its code texts in table order (for a call type reference, the three call
// type texts), and the text of its value text.
struct ColumnTexts {
    std::vector<std::u16string> codes;
    std::u16string valueText;
};
ColumnTexts columnTexts(const Column& column, const LangTexts& texts);

// The cell the export writes for record source.index.
std::u16string writeCell(const ListTable& table, const Column& column, const ColumnTexts& texts,
                         const CellSource& source);

// Stores a cell as split from its line into record target.index; the cell
// is trimmed first (blanks at both ends, then cut at its first NUL) unless
// the column takes it as split. False when the cell cannot be stored: not
// converted, out of its field's range, too many members.
bool storeCell(const ListTable& table, const Column& column, const ColumnTexts& texts, CellTarget& target,
               std::u16string_view cell);

// The text written for a code of a code-text column (the code texts of
// the export); empty when the column has none for it.
std::u16string codeTextOf(const CodeCell& cell, const ColumnTexts& texts, std::int32_t code, std::int32_t extra);

// ---- fields of a record, by their place ----

double readNumber(const std::byte* record, FieldRef field);
std::u16string readText(const std::byte* record, FieldRef field);
// The value rounded half to even for a whole-number field; false, with
// nothing written, when it does not fit the field.
bool writeNumber(std::byte* record, FieldRef field, double value);
// Cut or padded with blanks to the field; withNul puts one NUL after the
// text when there is room.
void writeText(std::byte* record, FieldRef field, std::u16string_view text, bool withNul);

} // namespace qm::csv
