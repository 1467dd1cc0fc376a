#pragma once
// The default names a record dialog offers during one opening: the list's
// names read once, when the first default name is asked for, then kept in
// step with the one record a store step can have changed since (the dialog
// is modal, and only the row it showed last can have been stored).

#include "codeplug/unique_names.h"

#include <memory>
#include <string>

namespace qm {

class OpeningNames {
public:
    // The dialog shows the record at index of the list (each load).
    void show(const DataSet& data, int listType, int index);
    // The first free default name for the record shown.
    std::u16string defaultName(int codePage);

private:
    std::unique_ptr<NameIndex> names_;
    const DataSet* data_ = nullptr;
    int listType_ = -1;
    int index_ = -1;
};

} // namespace qm
