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

// The receive group list of the older data files: a 20-character name and
// at most 14 members.
struct Old_GCallData {
    static constexpr int MaxMembers = 14;

    std::int16_t ID;
    std::int16_t Valid;
    FixedText<20> Name;
    std::int16_t Count;                                  // member count, 0..14
    std::array<std::int32_t, MaxMembers> Members;        // 0-based contact indexes

    bool operator==(const Old_GCallData&) const = default;
};

template <>
struct Layout<Old_GCallData> {
    using T = Old_GCallData;
    static constexpr auto fields = std::make_tuple(QM_FIELD(T, ID), QM_FIELD(T, Valid), QM_FIELD(T, Name),
                                                   QM_FIELD(T, Count), QM_FIELD(T, Members));
};

// Upgrade_Old_GCall: the current list of an older one: its number, in-use
// field and member count, its name cleaned, its members and -1 in the
// member places after them. False, with dest unchanged, for a member count
// outside 0..14, which the older record cannot hold.
bool upgradeOldGCall(GCallData& dest, const Old_GCallData& old);

// Trims the member count to the members before the first empty (negative)
// member; a list left without members is no longer in use. Run before a
// receive group list is written to a data file or to the radio.
void checkGCallCount(GCallData& list);

} // namespace qm
