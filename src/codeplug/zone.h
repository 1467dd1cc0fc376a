#pragma once
// One zone: up to 250 member channels and the current channel of each side.

#include "codeplug/record_layout.h"

namespace qm {

struct ZoneData {
    static constexpr int MaxMembers = 250;

    std::int16_t ID;
    std::int16_t Valid;
    std::int16_t CHs;                              // member count, 0..250
    std::array<std::int16_t, MaxMembers> CH_Index; // 0-based channel indexes, -1 unused
    std::int16_t CurWorkCH;                        // current channel, A side
    std::int16_t CurWorkCH_Sub;                    // current channel, B side
    std::array<std::uint8_t, 10> Reserved1;
    FixedText<16> ZoneName;
    std::array<std::uint8_t, 11> Reserved2;
    std::uint8_t ZoneHide;                         // 1 hidden
    std::array<std::uint8_t, 64> Reserved3;

    bool operator==(const ZoneData&) const = default;
};

template <>
struct Layout<ZoneData> {
    using T = ZoneData;
    static constexpr auto fields = std::make_tuple(
        QM_FIELD(T, ID), QM_FIELD(T, Valid), QM_FIELD(T, CHs), QM_FIELD(T, CH_Index), QM_FIELD(T, CurWorkCH),
        QM_FIELD(T, CurWorkCH_Sub), QM_FIELD(T, Reserved1), QM_FIELD(T, ZoneName), QM_FIELD(T, Reserved2),
        QM_FIELD(T, ZoneHide), QM_FIELD(T, Reserved3));
};

} // namespace qm
