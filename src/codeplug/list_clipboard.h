#pragma once
// The rows that copy and cut put aside for paste: one record per list type
// that has a clipboard, and whether each holds one. The four prepared-SMS
// lists share one record and count as filled together. Only New data
// empties the clipboard; loads, reads and page changes keep it.

#include "codeplug/data_set.h"
#include "codeplug/list_type.h"

#include <array>

namespace qm {

struct ListClipboard {
    ChannelData channel{};
    PersonData radioId{};
    ZoneData zone{};
    ScanData scanList{};
    CBData addressBook{};
    ContactData contact{};
    RomaZoneData roamZone{};
    PreSMSData sms{};        // shared by list types 9..12
    FMData fm{};
    GCallData groupList{};
    ContactData rxContact{};  // apart from the digital contacts' record
    Wander_CHData roamChannel{};

    std::array<bool, ListTypeCount> filled{};

    // Whether a paste into the list type finds a record: for the SMS lists,
    // when any of the four was copied.
    bool holds(int listType) const
    {
        if (listType >= LtSms1 && listType <= LtSms4)
            return filled[LtSms1] || filled[LtSms2] || filled[LtSms3] || filled[LtSms4];
        return listType >= 0 && listType < ListTypeCount && filled[static_cast<std::size_t>(listType)];
    }
    void clearSmsFlags()
    {
        for (int t = LtSms1; t <= LtSms4; ++t)
            filled[static_cast<std::size_t>(t)] = false;
    }
    // New data: nothing is held any more.
    void clear() { filled.fill(false); }
};

} // namespace qm
