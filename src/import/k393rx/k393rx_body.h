#pragma once
// The body fields of a K393RX data file: what its reader takes from a file
// before the fields become a Standard tree. The K393RX keeps its data in
// the program's own record types but for its twenty side keys and its 24
// one-touch keys. Of its 500,000 received-contact slots the tree carries
// the first 200,000, so the body keeps those; the others are checked and
// counted. The extension bytes, the key lists, the named frequencies and
// the position zones are read past.

#include "codeplug/data_set.h"

#include <array>
#include <cstdint>

namespace qm::k393rx {

inline constexpr int ReceivedContactSlots = 500'000;
inline constexpr int ReceivedContactsKept = 200'000;
inline constexpr int SideKeyCount = 20;
inline constexpr int OneKeyCount = 24;

// The one-touch key block with the K393RX's 24 keys.
struct OneKeyBlock {
    std::array<QuickCallEntry, 4> Q_Call;
    std::array<StateTextEntry, 32> S_Content;
    std::array<OneKeyEntry, OneKeyCount> OneKeys;

    bool operator==(const OneKeyBlock&) const = default;
};

struct Body {
    FileHead Head;
    Tone5Data Tone5;
    DTMFData DTMF;
    Tone2Data Tone2;
    OptionData Option;
    std::array<std::uint8_t, SideKeyCount> SideKeys;  // the key functions, in key-name order
    AlarmData Alarm;
    OneKeyBlock OneKey;
    std::array<ChannelData, ChannelCount> Channels;
    std::array<PersonData, RadioIdCount> RadioIDs;
    std::array<ZoneData, ZoneCount> Zones;
    std::array<ScanData, ScanListCount> ScanLists;
    std::array<CBData, AddressBookCount> AddressBook;
    std::array<ContactData, ContactCount> Contacts;
    std::array<ContactData, ReceivedContactsKept> RxContacts;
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

} // namespace qm::k393rx
