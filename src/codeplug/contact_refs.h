#pragma once
// References to digital contacts moved for many contacts at once: the
// channels' TX contacts, the receive group lists' members and the one-touch
// keys that call a contact. A move table gives, for each contact number,
// the index the contact now has (NotMoved when it stays). Every reference
// is looked up once, so a reference moved to a number that is itself moved
// does not move again.

#include "codeplug/data_set.h"

#include <cstdint>
#include <span>

namespace qm {

inline constexpr std::int32_t NotMoved = -1;

// MoveContactRef for every entry of moves: a channel in use whose TX contact
// (Call_ID) is moved, a member of a receive group list in use (its first
// G_Count members) and a one-touch key with CallAttr 2 whose CallList is the
// moved contact's number + 1 follow the contact. CallAttr never changes.
void moveContactRefs(DataSet& data, std::span<const std::int32_t> moves);

// UpdateContactRef for a whole decode, moves indexed by the radio's contact
// number: a channel in use whose pending contact number has an entry gets
// that contact as its TX contact and no pending number; group list members
// and one-touch keys move as in moveContactRefs. Channels whose pending
// number has no entry keep it.
void updateContactRef(DataSet& data, std::span<const std::int32_t> moves);

} // namespace qm
