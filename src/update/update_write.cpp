/*
 * Turns the update window's request into the transfer's write and starts it. Without both the set
 * and its page map it returns NotStarted and the transfer is never called; otherwise the transfer
 * pulls each page it sends from a walk of the map over the set.
 */
#include "update/update_write.h"

namespace qm {

UpdateTransfer::Outcome writeUpdateSet(UpdateTransfer& transfer, const UpdateWriteRequest& request)
{
    if (!request.set || !request.map)
        return UpdateTransfer::Outcome::NotStarted;
    const UpdateHead& head = request.set->head;
    UpdateWrite write;
    // The lambda is mutable because it calls page on its own copy of the walk, which may change
    // between calls.
    write.page = [walk = PageWalk(*request.map, *request.set)](std::int64_t p) mutable { return walk.page(p); };
    write.pageTotal = request.map->pageTotal;
    write.v100 = request.layout == UpdateLayout::V100;
    write.modelCode = std::string(trimmedBytes(head.modelCode));
    write.enciphered = isEnciphered(head);
    write.portPath = request.portPath;
    write.baudRate = request.baudRate;
    write.duplex = request.duplex;
    return transfer.write(write);
}

} // namespace qm
