#pragma once
// Names that no other in-use record of the same list carries, and the
// numbering rule that turns a taken name into a free one.

#include "codeplug/data_set.h"
#include "codeplug/list_type.h"

#include <string>
#include <string_view>

namespace qm {

// False when another in-use record of the list (any index but index) has the
// same cleaned name. Lists without names: always true.
bool isNameFree(const DataSet& data, int listType, std::u16string_view name, int index);

// The cleaned name when it is free; otherwise the first free name of the
// numbering rule, the name's byte length (in codePage) kept within maxBytes.
std::u16string getUniqueName(const DataSet& data, int listType, int index, std::u16string_view name,
                             int maxBytes, int codePage);

} // namespace qm
