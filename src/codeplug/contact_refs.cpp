/*
 * Applies a contact move table to the stored references. moveContactRefs remaps the channels'
 * Call_ID, updateContactRef resolves pending radio numbers into Call_ID, and both finish with the
 * pass over group lists and one-touch keys. movedTo maps any number outside the table, -1
 * included, to NotMoved, which leaves that reference unchanged.
 */
#include "codeplug/contact_refs.h"

#include <algorithm>

namespace qm {

namespace {

// The new index of contact n; NotMoved for a number outside the table.
std::int32_t movedTo(std::span<const std::int32_t> moves, std::int64_t n)
{
    return n >= 0 && n < static_cast<std::int64_t>(moves.size()) ? moves[static_cast<std::size_t>(n)] : NotMoved;
}

void moveListAndKeyRefs(DataSet& data, std::span<const std::int32_t> moves)
{
    for (GCallData& list : data.GroupLists) {
        if (!inUse(list.Valid))
            continue;
        // The clamp keeps a damaged count from reading beyond ContactID.
        int count = std::clamp<int>(list.G_Count, 0, GCallData::MaxMembers);
        for (int k = 0; k < count; ++k) {
            std::int32_t to = movedTo(moves, list.ContactID[k]);
            if (to != NotMoved)
                list.ContactID[k] = to;
        }
    }
    for (OneKeyEntry& key : data.Globe.OneKey.OneKeys) {
        if (key.CallAttr != 2)
            continue;
        // CallList is 1-based and is widened to 64 bits before the subtraction. Example: CallList
        // 5 looks up contact 4; if that contact moved to 9, CallList becomes 10.
        std::int32_t to = movedTo(moves, std::int64_t{key.CallList} - 1);
        if (to != NotMoved)
            key.CallList = to + 1;
    }
}

} // namespace

void moveContactRefs(DataSet& data, std::span<const std::int32_t> moves)
{
    for (ChannelData& ch : data.Channels) {
        if (!inUse(ch.Valid))
            continue;
        std::int32_t to = movedTo(moves, ch.Call_ID);
        if (to != NotMoved)
            ch.Call_ID = to;
    }
    moveListAndKeyRefs(data, moves);
}

void updateContactRef(DataSet& data, std::span<const std::int32_t> moves)
{
    for (ChannelData& ch : data.Channels) {
        if (!inUse(ch.Valid))
            continue;
        std::int32_t to = movedTo(moves, ch.PendingContactRef);
        if (to != NotMoved) {
            ch.Call_ID = to;
            ch.PendingContactRef = -1;
        }
    }
    moveListAndKeyRefs(data, moves);
}

} // namespace qm
