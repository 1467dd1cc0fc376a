#pragma once
// What the list pages are showing and editing: the current list type, the
// current row of every list type, and the page of the received-contact list
// that its grid shows.

#include "codeplug/data_set.h"
#include "codeplug/list_type.h"

#include <array>
#include <cstdint>

namespace qm {

inline constexpr int RxContactPageCount = RxContactCount / RxContactPageRows;  // 10

struct EditState {
    std::int16_t editListType = 0;                          // 0..20, the list shown and edited
    std::array<std::int32_t, ListTypeCount> editListRow{};  // current 1-based row per list type
    std::int16_t editContactList = 0;                       // page 0..9 of the received contacts
};

// Start-up's reset of the edit state.
inline void initEditState(EditState& state) { state = EditState{}; }

} // namespace qm
