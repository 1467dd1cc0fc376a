/*
 * The name is cleaned first, then compared with each in-use record's cleaned name through
 * withListNames. The loop stops at the first match. The record at index is skipped, so an index
 * outside the list checks every record. List types without names leave the result false.
 */
#include "codeplug/list_names.h"

namespace qm {

bool isNameTaken(const DataSet& d, int listType, std::u16string_view name, int index)
{
    std::u16string_view wanted = rtrimNullView(name);
    bool taken = false;
    withListNames(d, listType, [&](const auto& records, auto field) {
        for (std::size_t i = 0; i < records.size() && !taken; ++i)
            taken = static_cast<int>(i) != index && records[i].Valid > 0 &&
                    rtrimNullView((records[i].*field).raw()) == wanted;
    });
    return taken;
}

} // namespace qm
