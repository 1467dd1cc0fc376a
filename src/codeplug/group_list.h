#pragma once
// One receive group list: up to 64 digital contacts.

#include "codeplug/record_layout.h"

namespace qm {

struct GCallData {
    static constexpr int MaxMembers = 64;

    std::int16_t ID;
    std::int16_t Valid;
    FixedText<35> G_Name;
    std::int16_t G_Count;                                // member count, 0..64
    std::array<std::int32_t, MaxMembers> ContactID;      // 0-based contact indexes, -1 unused

    bool operator==(const GCallData&) const = default;
};

template <>
struct Layout<GCallData> {
    using T = GCallData;
    static constexpr auto fields = std::make_tuple(QM_FIELD(T, ID), QM_FIELD(T, Valid), QM_FIELD(T, G_Name),
                                                   QM_FIELD(T, G_Count), QM_FIELD(T, ContactID));
};

// Trims the member count to the members before the first empty (negative)
// member; a list left without members is no longer in use. Run before a
// receive group list is written to a data file or to the radio.
void checkGCallCount(GCallData& list);

} // namespace qm
