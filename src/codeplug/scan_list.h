/*
 * Declares the scan list record and its nested settings block, each with a Layout specialization
 * that lists its members in declaration order for the record layout code, and member-wise equality
 * from the defaulted operator==.
 */
#pragma once
// One scan list: up to 50 members and its scan settings.

#include "codeplug/record_layout.h"

namespace qm {

// Settings block held in ScanData::Set.
struct ScanSet {
    std::uint8_t Scn_Mode;
    std::uint8_t Scn_PriorityCh;
    std::int16_t Scn_PriorityCH1;  // 0, 1 (the two fixed choices) or channel index + 2
    std::int16_t Scn_PriorityCH2;
    std::uint8_t Scn_RevertCh;
    std::uint8_t Scn_LookBackTimeA;
    std::uint8_t Scn_LookBackTimeB;
    std::uint8_t Scn_DropoutDelay;
    std::uint8_t Scn_DwellTime;

    bool operator==(const ScanSet&) const = default;
};

template <>
struct Layout<ScanSet> {
    using T = ScanSet;
    // All nine members, in declaration order.
    static constexpr auto fields = std::make_tuple(
        QM_FIELD(T, Scn_Mode), QM_FIELD(T, Scn_PriorityCh), QM_FIELD(T, Scn_PriorityCH1),
        QM_FIELD(T, Scn_PriorityCH2), QM_FIELD(T, Scn_RevertCh), QM_FIELD(T, Scn_LookBackTimeA),
        QM_FIELD(T, Scn_LookBackTimeB), QM_FIELD(T, Scn_DropoutDelay), QM_FIELD(T, Scn_DwellTime));
};

struct ScanData {
    // Length of both index arrays, and the upper end of CHs.
    static constexpr int MaxMembers = 50;

    std::int16_t ID;
    std::int16_t Valid;
    FixedText<16> Name;
    FixedText<1> Reserved1;
    ScanSet Set;
    std::int16_t CHs;                               // member count, 0..50
    std::array<std::int16_t, MaxMembers> Zone_Index;
    std::array<std::int16_t, MaxMembers> CH_Index;  // 0-based channel indexes, -1 unused
    std::array<std::uint8_t, 64> Reserved2;

    bool operator==(const ScanData&) const = default;
};

template <>
struct Layout<ScanData> {
    using T = ScanData;
    // All nine members in declaration order; Set's own members are those listed by Layout<ScanSet>
    // above.
    static constexpr auto fields = std::make_tuple(
        QM_FIELD(T, ID), QM_FIELD(T, Valid), QM_FIELD(T, Name), QM_FIELD(T, Reserved1), QM_FIELD(T, Set),
        QM_FIELD(T, CHs), QM_FIELD(T, Zone_Index), QM_FIELD(T, CH_Index), QM_FIELD(T, Reserved2));
};

} // namespace qm
