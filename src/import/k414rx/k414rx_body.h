#pragma once
// The body fields of a K414RX data file: what its reader takes from a file
// before the fields become a Standard tree. The K414RX keeps its data in
// the program's own record types, one list of each, with 200,000 received
// contacts. The key lists and position zones at the body's end are read
// past: no body holds them.

#include "codeplug/data_set.h"

#include <array>

namespace qm::k414rx {

inline constexpr int ReceivedContactCount = RxContactCount;

struct Body {
    FileHead Head;
    Tone5Data Tone5;
    DTMFData DTMF;
    Tone2Data Tone2;
    OptionData Option;
    AlarmData Alarm;
    OneKeyData OneKey;
    std::array<ChannelData, ChannelCount> Channels;
    std::array<PersonData, RadioIdCount> RadioIDs;
    std::array<ZoneData, ZoneCount> Zones;
    std::array<ScanData, ScanListCount> ScanLists;
    std::array<CBData, AddressBookCount> AddressBook;
    std::array<ContactData, ContactCount> Contacts;
    std::array<ContactData, ReceivedContactCount> RxContacts;
    std::array<PreSMSData, SmsCount> Sms;
    std::array<FMData, FmCount> FM;
    std::array<GCallData, GroupListCount> GroupLists;
    std::array<EMG_CodeData, CodePairCount> CodePairs;
    std::array<double, AutoRepFreqCount> AutoRepFreqs;  // MHz
    std::array<Tone2_DecodeData, Tone2DecodeCount> Tone2Decode;
    OptionToneTips ToneTips;
    FixedText<32> GpsExampleText;
    APRSData Aprs;
    std::array<Wander_CHData, RoamChannelCount> RoamChannels;
    std::array<RomaZoneData, RoamZoneCount> RoamZones;
    OptionDataEx OptionEx;
    TxAliasData TxAlias;

    bool operator==(const Body&) const = default;
};

} // namespace qm::k414rx
