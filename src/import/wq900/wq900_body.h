#pragma once
// The body fields of a WQ900 data file: what its reader takes from a file
// before the fields become a Standard tree. The WQ900 keeps its data in the
// program's own record types but for its channels, which keep the one
// later channel byte the tree carries, its twenty side keys and its 24
// one-touch keys. All 300,000 received-contact slots reach the tree; the
// import takes the first 200,000. The other later channel bytes, the APRS
// and option extension bytes no node carries and the key list are read
// past.

#include "codeplug/data_set.h"
#include "import/k393rx/k393rx_body.h"

#include <array>
#include <cstdint>
#include <tuple>

namespace qm::wq900 {

inline constexpr int ReceivedContactCount = 300'000;
inline constexpr int SideKeyCount = k393rx::SideKeyCount;

// A channel with the later byte that gives its second Response node.
struct Channel : ChannelData {
    std::uint8_t ChOpt10;

    bool operator==(const Channel&) const = default;
};

using OneKeyBlock = k393rx::OneKeyBlock;

struct Body {
    FileHead Head;
    Tone5Data Tone5;
    DTMFData DTMF;
    Tone2Data Tone2;
    OptionData Option;
    std::array<std::uint8_t, SideKeyCount> SideKeys;  // the key functions, in key-name order
    AlarmData Alarm;
    OneKeyBlock OneKey;
    std::array<Channel, ChannelCount> Channels;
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

} // namespace qm::wq900

namespace qm {

template <>
struct Layout<wq900::Channel> {
    static constexpr auto fields =
        std::tuple_cat(Layout<ChannelData>::fields, std::make_tuple(QM_FIELD(wq900::Channel, ChOpt10)));
};

} // namespace qm
