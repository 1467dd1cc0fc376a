#pragma once
// Which entries of the list-edit menu, the list grid's pop-up, are enabled
// for a row of a list type.

#include "codeplug/data_set.h"
#include "codeplug/list_clipboard.h"

namespace qm {

struct ListEditFlags {
    bool copy = false;
    bool cut = false;
    bool paste = false;
    bool remove = false;  // Delete
    bool insert = false;
    bool up = false;
    bool down = false;

    bool operator==(const ListEditFlags&) const = default;
};

// SetListEditMenu: the enabled entries for the 1-based row of the list
// type, by the row's record, the clipboard of the list type, and for the
// received contacts the page shown. Nothing is enabled for a list type
// outside 0..20.
ListEditFlags listEditMenuFlags(const DataSet& data, const ListClipboard& clipboard, int listType, int row,
                                int rxContactPage);

} // namespace qm
