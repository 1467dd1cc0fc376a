#pragma once
// One entry of the radio's recording list (50000 entries of 52 bytes).

#include <array>
#include <cstdint>

namespace qm {

inline constexpr int RecordingCount = 50000;

struct RecordingEntry {
    std::int32_t Number;
    std::int16_t InUse;
    std::array<std::uint8_t, 46> Details;

    bool operator==(const RecordingEntry&) const = default;
};

} // namespace qm
