#pragma once
// One entry of the radio's recording list (50000 entries of 52 bytes).

#include <array>
#include <cstdint>
#include <vector>

namespace qm {

inline constexpr int RecordingCount = 50000;

struct RecordingEntry {
    std::int32_t Number;
    std::int16_t InUse;
    std::array<std::uint8_t, 46> Details;

    bool operator==(const RecordingEntry&) const = default;
};

// The recording list of a new code plug: the entries numbered from 1, none
// in use.
inline std::vector<RecordingEntry> newRecordingList()
{
    std::vector<RecordingEntry> recordings(RecordingCount);
    for (std::size_t i = 0; i < recordings.size(); ++i)
        recordings[i].Number = static_cast<std::int32_t>(i + 1);
    return recordings;
}

} // namespace qm
