#pragma once
// Frames put together from bytes, as the link tests send and answer them.

#include "radio/link/frames.h"

#include <cstdint>
#include <vector>

namespace qm::test {

// The connect command, "PROGRAM".
inline const std::vector<std::uint8_t> program(ConnectFrame.begin(), ConnectFrame.end());

inline std::vector<std::uint8_t> concat(std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace qm::test
