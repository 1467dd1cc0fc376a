#pragma once
// The body fields of a K414RXMK data file: those of the K414RX, whose tree
// the K414RXMK builds node for node. Of its 500,000 received-contact slots
// the tree carries the first 200,000, so the body keeps those; the others
// are checked and counted. The channel extension bytes, the later APRS and
// option bytes, the keys and the auxiliary records are read past.

#include "import/k414rx/k414rx_body.h"

namespace qm::k414rxmk {

using Body = k414rx::Body;

inline constexpr int ReceivedContactSlots = 500'000;
inline constexpr int ReceivedContactsKept = k414rx::ReceivedContactCount;

} // namespace qm::k414rxmk
