#pragma once
// Writing an update set into the radio: the set and its page map handed to
// the update transfer as the pages it sends.

#include "radio/link/update_transfer.h"
#include "update/update_blocks.h"

#include <cstdint>
#include <string>

namespace qm {

// What the update window hands over: the set and its page map (both must
// outlive the write), the port and the line.
struct UpdateWriteRequest {
    const UpdateSet* set = nullptr;
    const PageMap* map = nullptr;
    UpdateLayout layout = UpdateLayout::V200;
    std::u16string portPath;
    std::int32_t baudRate = 9600;
    bool duplex = true;
};

UpdateTransfer::Outcome writeUpdateSet(UpdateTransfer& transfer, const UpdateWriteRequest& request);

} // namespace qm
