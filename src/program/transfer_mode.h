#pragma once
// What a radio transfer moves: its kind and the read/write object choice.

#include <array>
#include <cstdint>

namespace qm {

// The kind of the running radio transfer. The recording and APRS windows
// reuse Read and Write for their own list transfers.
enum class TransferMode : std::int32_t {
    None = 0,
    Read = 1,          // the code plug from the radio
    Write = 2,         // the code plug to the radio
    RadioInfo = 3,     // the radio-information read of the main window
    PictureRead = 7,
    PictureWrite = 8,
};

// The object choice of a read or write: a value above 0 means the part is
// transferred.
using TransferObjSel = std::array<std::int16_t, 2>;
inline constexpr int ObjContactList = 0;  // "Digital Contact List": the received-contact store
inline constexpr int ObjOtherData = 1;    // "Other Data": every other record kind

inline bool isChosen(const TransferObjSel& sel, int object) { return sel[object] > 0; }

} // namespace qm
