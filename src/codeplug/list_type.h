#pragma once
// The record lists that the main window shows, numbered as the program
// numbers them everywhere (0..20).

namespace qm {

enum ListType : int {
    LtChannels = 0,
    LtRadioIds = 1,
    LtZones = 2,
    LtScanLists = 3,
    LtAddressBook = 4,
    LtContacts = 5,
    LtRoamZones = 6,
    LtPositionZones = 7,
    LtArc4Keys = 8,
    LtSms1 = 9,
    LtSms2 = 10,
    LtSms3 = 11,
    LtSms4 = 12,
    LtFmChannels = 13,
    LtNone = 14,
    LtGroupLists = 15,
    LtAesKeys = 16,
    LtRxContacts = 17,
    LtAutoRepOffsets = 18,
    LtRoamChannels = 19,
    LtCodePairs = 20,
};

inline constexpr int ListTypeCount = 21;

} // namespace qm
