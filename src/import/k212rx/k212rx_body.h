#pragma once
// The body fields of a K212RX data file: what its reader takes from a file
// (a versioned data file or an older record file) before the fields become
// a Standard tree. Lists and settings that are shaped as the program's own
// use its record types; the channel, the radio ID and the records that only
// the record files hold have types of their own, laid out as those files
// store them (codeplug/aligned_form.h).

#include "codeplug/data_set.h"
#include "files/k212rxp_records.h"

#include <array>
#include <cstdint>

namespace qm::k212rx {

inline constexpr int ReceivedContactCount = 200'000;

// The channel and the radio ID are the records the K212RXP export writes.
using Channel = K212RX_ChannelData;
using RadioId = K212RX_PersonData;

// The option switches that the K212RX keeps one to a byte.
struct OptionFlags {
    std::uint8_t CallSignRedDis, KeyVoiceSet, DisUnitSet, Knob_Lock, Keyboard_Lock, SideKey_Lock, TxLastCallDis,
        ForcedLock, SmsFormat;

    bool operator==(const OptionFlags&) const = default;
};

struct Body {
    FileHead Head;
    Tone5Data Tone5;
    DTMFData DTMF;
    Tone2Data Tone2;
    OptionData Option;
    OptionDataEx OptionEx;  // the auto-repeater, phone-book and start-up options
    OptionFlags Flags;
    AlarmData Alarm;
    OneKeyData OneKey;
    std::array<Channel, ChannelCount> Channels;
    std::array<RadioId, RadioIdCount> RadioIDs;
    std::array<ZoneData, ZoneCount> Zones;
    std::array<ScanData, ScanListCount> ScanLists;
    std::array<CBData, AddressBookCount> AddressBook;
    std::array<ContactData, ContactCount> Contacts;
    std::array<PreSMSData, SmsCount> Sms;
    std::array<FMData, FmCount> FM;
    std::array<GCallData, GroupListCount> GroupLists;
    std::array<EMG_CodeData, CodePairCount> CodePairs;
    std::array<double, AutoRepFreqCount> AutoRepFreqs;  // MHz
    std::array<Tone2_DecodeData, Tone2DecodeCount> Tone2Decode;
    OptionToneTips ToneTips;
    FixedText<32> GpsExampleText;
    APRSData Aprs;

    bool operator==(const Body&) const = default;
};

// ---- records of the record files only ----

// A contact as the record files hold it: the program's contact without its
// trailing spare bytes.
struct DumpContact {
    std::int32_t ID;
    std::int16_t Valid;
    std::int16_t Call_Type;
    FixedText<16> Name;
    FixedText<2> Reserved1;
    FixedText<15> City;
    FixedText<1> Reserved2;
    std::int32_t Code;
    std::int16_t Ring;
    FixedText<8> CallSign;
    FixedText<1> Reserved3;
    FixedText<16> Prov;
    FixedText<1> Reserved4;
    FixedText<16> Country;
    FixedText<1> Reserved5;
    FixedText<16> Remarks;
    FixedText<1> Reserved6;
    std::uint8_t MyFriend;
};

struct DumpSms {
    std::int16_t ID;
    std::int16_t Valid;
    std::array<std::uint8_t, 48> Reserved1;
    FixedText<200> Context;
    std::array<std::uint8_t, 56> Reserved2;
};

// A receive group list of the older record form: at most 14 members.
struct OldGroupList {
    std::int16_t ID;
    std::int16_t Valid;
    FixedText<20> Name;
    std::int16_t Count;
    std::array<std::int32_t, 14> Members;
};

// The APRS settings of a record file.
struct DumpAprs {
    std::int16_t AprsTxSpace, AprsFixTime, FixPoinsion, LatiDegree, LatiMinInt, LatiMinMark, LatiKind, LongtiDegree,
        LongtiMinInt, LongtiMinMark, LongtiKind;
    std::uint8_t AprsTxPower;
    std::array<std::int16_t, 8> DigiUpChan;
    std::int32_t DigiUpId;
    std::uint8_t DigiUpAttr;
    std::uint8_t DigiAprsSlot;
    std::array<std::uint8_t, 100> Reserved;
};

} // namespace qm::k212rx

namespace qm {

template <>
struct Layout<k212rx::OptionFlags> {
    using T = k212rx::OptionFlags;
    static constexpr auto fields = std::make_tuple(
        QM_FIELD(T, CallSignRedDis), QM_FIELD(T, KeyVoiceSet), QM_FIELD(T, DisUnitSet), QM_FIELD(T, Knob_Lock),
        QM_FIELD(T, Keyboard_Lock), QM_FIELD(T, SideKey_Lock), QM_FIELD(T, TxLastCallDis), QM_FIELD(T, ForcedLock),
        QM_FIELD(T, SmsFormat));
};

template <>
struct Layout<k212rx::DumpContact> {
    using T = k212rx::DumpContact;
    static constexpr auto fields = std::make_tuple(
        QM_FIELD(T, ID), QM_FIELD(T, Valid), QM_FIELD(T, Call_Type), QM_FIELD(T, Name), QM_FIELD(T, Reserved1),
        QM_FIELD(T, City), QM_FIELD(T, Reserved2), QM_FIELD(T, Code), QM_FIELD(T, Ring), QM_FIELD(T, CallSign),
        QM_FIELD(T, Reserved3), QM_FIELD(T, Prov), QM_FIELD(T, Reserved4), QM_FIELD(T, Country),
        QM_FIELD(T, Reserved5), QM_FIELD(T, Remarks), QM_FIELD(T, Reserved6), QM_FIELD(T, MyFriend));
};

template <>
struct Layout<k212rx::DumpSms> {
    using T = k212rx::DumpSms;
    static constexpr auto fields = std::make_tuple(QM_FIELD(T, ID), QM_FIELD(T, Valid), QM_FIELD(T, Reserved1),
                                                   QM_FIELD(T, Context), QM_FIELD(T, Reserved2));
};

template <>
struct Layout<k212rx::OldGroupList> {
    using T = k212rx::OldGroupList;
    static constexpr auto fields = std::make_tuple(QM_FIELD(T, ID), QM_FIELD(T, Valid), QM_FIELD(T, Name),
                                                   QM_FIELD(T, Count), QM_FIELD(T, Members));
};

template <>
struct Layout<k212rx::DumpAprs> {
    using T = k212rx::DumpAprs;
    static constexpr auto fields = std::make_tuple(
        QM_FIELD(T, AprsTxSpace), QM_FIELD(T, AprsFixTime), QM_FIELD(T, FixPoinsion), QM_FIELD(T, LatiDegree),
        QM_FIELD(T, LatiMinInt), QM_FIELD(T, LatiMinMark), QM_FIELD(T, LatiKind), QM_FIELD(T, LongtiDegree),
        QM_FIELD(T, LongtiMinInt), QM_FIELD(T, LongtiMinMark), QM_FIELD(T, LongtiKind), QM_FIELD(T, AprsTxPower),
        QM_FIELD(T, DigiUpChan), QM_FIELD(T, DigiUpId), QM_FIELD(T, DigiUpAttr), QM_FIELD(T, DigiAprsSlot),
        QM_FIELD(T, Reserved));
};

} // namespace qm
