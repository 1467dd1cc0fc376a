/*
 * Compares the gates read from a layout with a format's hand-written table of gates. It spreads
 * the table into one gate per field and then reports each gate found on only one side, one line
 * per gate.
 */
#include "support/layout_gates.h"

namespace qm::test {
namespace {

std::string describe(const LayoutGate& g)
{
    // This array is indexed by the gate's kind, so it needs an entry for each Kind value.
    static const char* const kinds[] = {"carried", "wider", "carried"};
    std::string s = g.block;
    if (!g.field.empty())
        s += ", " + g.field;
    return s + ": " + kinds[g.kind] + " above " + std::to_string(g.above);
}

} // namespace

std::string gateDifferences(std::vector<LayoutGate> layout, const std::vector<FormatGate>& format)
{
    std::vector<LayoutGate> table;
    for (const FormatGate& row : format) {
        // A row with no fields stands for the whole block, so it matches the empty field name that
        // a block's own gate carries.
        if (row.fields.empty())
            table.push_back({row.block, "", row.above, row.kind});
        for (const std::string& field : row.fields)
            table.push_back({row.block, field, row.above, row.kind});
    }
    // set_difference needs both ranges sorted in the same order, here LayoutGate's defaulted <=>:
    // block, then field, then above, then kind.
    std::ranges::sort(layout);
    std::ranges::sort(table);
    std::vector<LayoutGate> onlyLayout;
    std::vector<LayoutGate> onlyTable;
    std::ranges::set_difference(layout, table, std::back_inserter(onlyLayout));
    std::ranges::set_difference(table, layout, std::back_inserter(onlyTable));
    std::string out;
    for (const LayoutGate& g : onlyLayout)
        out += "\nthe layout has " + describe(g);
    for (const LayoutGate& g : onlyTable)
        out += "\nthe format has " + describe(g);
    return out;
}

} // namespace qm::test
