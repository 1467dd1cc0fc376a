#pragma once
// One page of an update write as the update transfer sends it.

#include "radio/link/frames.h"

#include <array>
#include <cstdint>

namespace qm {

struct UpdatePage {
    std::uint32_t address = 0;
    std::array<std::uint8_t, UpdatePageBytes> data{};
};

} // namespace qm
