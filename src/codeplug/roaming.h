/*
 * Describes the records of roaming channels and roaming zones, and gives each one a Layout
 * specialization that names its fields.
 */
#pragma once
// Roaming channels and roaming zones.

#include "codeplug/record_layout.h"

namespace qm {

struct Wander_CHData {
    std::int16_t Valid;       // this record has no ID
    double RX_Freq;           // MHz
    double TX_Freq;           // MHz
    std::uint8_t CC;          // colour code 0..15
    std::uint8_t Slot;
    FixedText<16> WCName;

    bool operator==(const Wander_CHData&) const = default;
};

template <>
struct Layout<Wander_CHData> {
    using T = Wander_CHData;
    // Names every field to the layout machinery through QM_FIELD, in the order they are declared.
    static constexpr auto fields = std::make_tuple(QM_FIELD(T, Valid), QM_FIELD(T, RX_Freq), QM_FIELD(T, TX_Freq),
                                                   QM_FIELD(T, CC), QM_FIELD(T, Slot), QM_FIELD(T, WCName));
};

struct RomaZoneData {
    static constexpr int MaxMembers = 64;

    std::int16_t ID;
    std::int16_t Valid;
    FixedText<16> Name;
    std::int16_t RomaCH_Count;                                // 0..64
    // Each entry is the 0-based index of a RoamChannels record. Swapping roaming channels and
    // taking them out of use (swapListRefs, removeRoamChannelFromZones) rewrite these entries.
    std::array<std::int16_t, MaxMembers> RomaCH_Index;        // 0-based roaming channels
    std::array<std::uint8_t, 100> Reserved;

    // The defaulted comparison compares every member, the Reserved bytes included.
    bool operator==(const RomaZoneData&) const = default;
};

template <>
struct Layout<RomaZoneData> {
    using T = RomaZoneData;
    static constexpr auto fields = std::make_tuple(QM_FIELD(T, ID), QM_FIELD(T, Valid), QM_FIELD(T, Name),
                                                   QM_FIELD(T, RomaCH_Count), QM_FIELD(T, RomaCH_Index),
                                                   QM_FIELD(T, Reserved));
};

} // namespace qm
