#pragma once
// The reference records of an import: the references of imported records
// to other lists, kept as the file wrote them (names, call types, IDs and,
// with the same-name option, frequencies) until the re-link after the run
// turns them back into record indexes. One reference record belongs to
// each record of the kinds that refer to other lists, at the same
// position. Cleared, every text is empty and every number -1.

#include "codeplug/data_set.h"
#include "csv/columns.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace qm::csv {

// A channel's references: its TX contact by name, call type and ID, its
// radio ID, scan list, receive group list and roaming zone.
struct PendingChannelRefs {
    std::u16string PendingContactName;
    std::int16_t PendingContactCallType = -1;
    std::int32_t PendingContactId = -1;
    std::u16string PendingRadioIdName;
    std::u16string PendingScanListName;
    std::u16string PendingGroupListName;
    std::u16string PendingRoamZoneName;

    bool operator==(const PendingChannelRefs&) const = default;
};

struct ZoneImportRefs {
    std::u16string ChannelA, ChannelB;
    std::array<std::u16string, ZoneData::MaxMembers> MemberNames;
    double ChannelARx = -1, ChannelBRx = -1;
    std::array<double, ZoneData::MaxMembers> MemberRx;
    double ChannelATx = -1, ChannelBTx = -1;
    std::array<double, ZoneData::MaxMembers> MemberTx;

    ZoneImportRefs();
    bool operator==(const ZoneImportRefs&) const = default;
};

struct ScanImportRefs {
    std::u16string PriorityCh1, PriorityCh2;
    std::array<std::u16string, ScanData::MaxMembers> MemberNames;
    double PriorityCh1Rx = -1, PriorityCh2Rx = -1;
    std::array<double, ScanData::MaxMembers> MemberRx;
    double PriorityCh1Tx = -1, PriorityCh2Tx = -1;
    std::array<double, ScanData::MaxMembers> MemberTx;

    ScanImportRefs();
    bool operator==(const ScanImportRefs&) const = default;
};

struct GCallImportRefs {
    std::array<std::u16string, GCallData::MaxMembers> MemberNames;
    std::array<std::int32_t, GCallData::MaxMembers> MemberIds;

    GCallImportRefs();
    bool operator==(const GCallImportRefs&) const = default;
};

// A one-touch key's target: a contact by name, call type and ID, or a
// quick call by "QuickCall " and its number.
struct KeyImportRefs {
    std::u16string TargetName;
    std::int16_t CallType = -1;
    std::int32_t ContactId = -1;

    bool operator==(const KeyImportRefs&) const = default;
};

struct RomaZoneImportRefs {
    std::array<std::u16string, RomaZoneData::MaxMembers> MemberNames;

    bool operator==(const RomaZoneImportRefs&) const = default;
};

inline constexpr int OneTouchKeyCount = static_cast<int>(std::tuple_size_v<decltype(OneKeyData::OneKeys)>);

struct ImportRefs {
    std::vector<PendingChannelRefs> channels = std::vector<PendingChannelRefs>(ChannelCount);
    std::vector<ZoneImportRefs> zones = std::vector<ZoneImportRefs>(ZoneCount);
    std::vector<ScanImportRefs> scanLists = std::vector<ScanImportRefs>(ScanListCount);
    std::vector<GCallImportRefs> groupLists = std::vector<GCallImportRefs>(GroupListCount);
    std::vector<KeyImportRefs> keys = std::vector<KeyImportRefs>(OneTouchKeyCount);
    std::vector<RomaZoneImportRefs> roamZones = std::vector<RomaZoneImportRefs>(RoamZoneCount);

    // Empties the reference records of a kind; kinds without any keep theirs.
    void clear(int kind);

    // The slot of a reference field of record index.
    using Slot = std::variant<std::u16string*, std::int16_t*, std::int32_t*, double*>;
    Slot slot(RefField field, int index);

    // The member slots of record index of a kind with members (zones, scan
    // lists, receive group lists, roaming zones); empty spans where the
    // kind keeps no such item.
    struct Members {
        std::span<std::u16string> names;
        std::span<double> rx;
        std::span<double> tx;
        std::span<std::int32_t> ids;
    };
    Members members(int kind, int index);
};

} // namespace qm::csv
