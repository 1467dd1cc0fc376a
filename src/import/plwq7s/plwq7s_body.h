#pragma once
// The body fields of a PLWQ7S data file: what its reader takes from a file
// before the fields become a Standard tree. The PLWQ7S keeps most of its
// data in the program's own record types, with a channel record of its own
// and 200,000 received contacts. Its keys and auxiliary records are read
// past: nothing keeps them.

#include "codeplug/data_set.h"

#include <array>
#include <cstdint>

namespace qm::plwq7s {

inline constexpr int ReceivedContactCount = 200'000;

// A PLWQ7S channel: the program's channel up to its roaming-forbid byte,
// then the three bytes of the PLWQ7S's own.
struct Channel {
    std::int16_t ID;
    std::int16_t Valid;
    double RX_Fre;  // MHz
    std::int16_t Dup;
    double Offset_Fre;  // MHz
    std::int16_t Type, Power, WN, Invert, OVIE, OacsuSet, TalkAround, Dec_Type, Dec_CTCSS, Dec_DCS, Enc_Type,
        Enc_CTCSS, Enc_DCS, Define_CTCSS;
    std::int32_t Call_ID;
    std::int16_t Own_ID, Ptt_ID, RepLock, SQLCON, ScanList, GroupID, RPGA, RPGRCODE_2T, RPGRCODE_5T, DTMFCode, CC,
        Slot, TDMA, TRUNK, BS_Mode, EMG_Key, Alone;
    std::int16_t Reserved1;
    std::int16_t EMG_Kind;
    FixedText<16> Name;
    std::int32_t PendingContactRef;  // -1 whenever the list is prepared
    std::int16_t AuxRef;             // -1 whenever the list is prepared
    std::int16_t R2ToneDecGroup;
    std::uint8_t link_measure, simplex, AprsUpKind, AprsUpDate, DigiAprsUpDate, DigiAprsUpNum;
    std::int16_t Offset_Fre_Ex;  // 0..32767
    std::uint8_t CurRoamZone, Response, roam_forbid, set_tdma_item_en, NormalEmgCode, rec_only;
    std::array<std::uint8_t, 84> Reserved2;

    bool operator==(const Channel&) const = default;
};

struct Body {
    FileHead Head;
    Tone5Data Tone5;
    DTMFData DTMF;
    Tone2Data Tone2;
    OptionData Option;
    AlarmData Alarm;
    OneKeyData OneKey;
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
    OptionDataEx OptionEx;  // the second option block
    TxAliasData TxAlias;

    bool operator==(const Body&) const = default;
};

} // namespace qm::plwq7s

namespace qm {

template <>
struct Layout<plwq7s::Channel> {
    using T = plwq7s::Channel;
    static constexpr auto fields = std::make_tuple(
        QM_FIELD(T, ID), QM_FIELD(T, Valid), QM_FIELD(T, RX_Fre), QM_FIELD(T, Dup), QM_FIELD(T, Offset_Fre),
        QM_FIELD(T, Type), QM_FIELD(T, Power), QM_FIELD(T, WN), QM_FIELD(T, Invert), QM_FIELD(T, OVIE),
        QM_FIELD(T, OacsuSet), QM_FIELD(T, TalkAround), QM_FIELD(T, Dec_Type), QM_FIELD(T, Dec_CTCSS),
        QM_FIELD(T, Dec_DCS), QM_FIELD(T, Enc_Type), QM_FIELD(T, Enc_CTCSS), QM_FIELD(T, Enc_DCS),
        QM_FIELD(T, Define_CTCSS), QM_FIELD(T, Call_ID), QM_FIELD(T, Own_ID), QM_FIELD(T, Ptt_ID),
        QM_FIELD(T, RepLock), QM_FIELD(T, SQLCON), QM_FIELD(T, ScanList), QM_FIELD(T, GroupID), QM_FIELD(T, RPGA),
        QM_FIELD(T, RPGRCODE_2T), QM_FIELD(T, RPGRCODE_5T), QM_FIELD(T, DTMFCode), QM_FIELD(T, CC),
        QM_FIELD(T, Slot), QM_FIELD(T, TDMA), QM_FIELD(T, TRUNK), QM_FIELD(T, BS_Mode), QM_FIELD(T, EMG_Key),
        QM_FIELD(T, Alone), QM_FIELD(T, Reserved1), QM_FIELD(T, EMG_Kind), QM_FIELD(T, Name),
        QM_FIELD(T, PendingContactRef), QM_FIELD(T, AuxRef), QM_FIELD(T, R2ToneDecGroup),
        QM_FIELD(T, link_measure), QM_FIELD(T, simplex), QM_FIELD(T, AprsUpKind), QM_FIELD(T, AprsUpDate),
        QM_FIELD(T, DigiAprsUpDate), QM_FIELD(T, DigiAprsUpNum), QM_FIELD(T, Offset_Fre_Ex),
        QM_FIELD(T, CurRoamZone), QM_FIELD(T, Response), QM_FIELD(T, roam_forbid), QM_FIELD(T, set_tdma_item_en),
        QM_FIELD(T, NormalEmgCode), QM_FIELD(T, rec_only), QM_FIELD(T, Reserved2));
};

} // namespace qm
