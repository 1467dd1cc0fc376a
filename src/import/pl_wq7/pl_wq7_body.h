#pragma once
// The body fields of a PL-WQ7 data file: what its reader takes from a file
// before the fields become a Standard tree. The PL-WQ7 keeps its channels
// and radio IDs as the K212RX does, its received contacts (160,000 slots),
// its roaming channels, repeater offsets with tone settings and a few
// closing settings of its own.

#include "codeplug/data_set.h"
#include "import/k212rx/k212rx_body.h"

#include <array>
#include <cstdint>

namespace qm::pl_wq7 {

inline constexpr int ReceivedContactCount = 160'000;

// A repeater offset with the tones used on it.
struct RepeaterOffset {
    double RepFreq;  // MHz
    std::int16_t DeCdtSet, DeCtcSet, DeDcsCode, EnCdtSet, EnCtcSet, EnDcsCode;

    bool operator==(const RepeaterOffset&) const = default;
};

// The settings after the roaming channels.
struct ClosingOptions {
    std::uint8_t ResetEn, TimeTotForbid, OptExtra1, OptExtra2, OptExtra3, OptExtra4;

    bool operator==(const ClosingOptions&) const = default;
};

struct Body {
    FileHead Head;
    Tone5Data Tone5;
    DTMFData DTMF;
    Tone2Data Tone2;
    OptionData Option;      // LockFlags and DisplayFlags hold the two flag bytes
    OptionDataEx OptionEx;  // the four auto-repeater ranges
    ClosingOptions Closing;
    AlarmData Alarm;
    OneKeyData OneKey;
    std::array<k212rx::Channel, ChannelCount> Channels;
    std::array<k212rx::RadioId, RadioIdCount> RadioIDs;
    std::array<ZoneData, ZoneCount> Zones;
    std::array<ScanData, ScanListCount> ScanLists;
    std::array<CBData, AddressBookCount> AddressBook;
    std::array<ContactData, ContactCount> Contacts;
    std::array<ContactData, ReceivedContactCount> RxContacts;
    std::array<PreSMSData, SmsCount> Sms;
    std::array<FMData, FmCount> FM;
    std::array<GCallData, GroupListCount> GroupLists;
    std::array<EMG_CodeData, CodePairCount> CodePairs;
    std::array<RepeaterOffset, AutoRepFreqCount> AutoRepFreqs;
    std::array<Tone2_DecodeData, Tone2DecodeCount> Tone2Decode;
    OptionToneTips ToneTips;
    FixedText<32> GpsExampleText;
    APRSData Aprs;
    std::array<Wander_CHData, RoamChannelCount> RoamChannels;
    APRSData DigiAprs;  // the digital APRS block: read, never emitted

    bool operator==(const Body&) const = default;
};

} // namespace qm::pl_wq7

namespace qm {

template <>
struct Layout<pl_wq7::RepeaterOffset> {
    using T = pl_wq7::RepeaterOffset;
    static constexpr auto fields =
        std::make_tuple(QM_FIELD(T, RepFreq), QM_FIELD(T, DeCdtSet), QM_FIELD(T, DeCtcSet), QM_FIELD(T, DeDcsCode),
                        QM_FIELD(T, EnCdtSet), QM_FIELD(T, EnCtcSet), QM_FIELD(T, EnDcsCode));
};

template <>
struct Layout<pl_wq7::ClosingOptions> {
    using T = pl_wq7::ClosingOptions;
    static constexpr auto fields =
        std::make_tuple(QM_FIELD(T, ResetEn), QM_FIELD(T, TimeTotForbid), QM_FIELD(T, OptExtra1),
                        QM_FIELD(T, OptExtra2), QM_FIELD(T, OptExtra3), QM_FIELD(T, OptExtra4));
};

} // namespace qm
