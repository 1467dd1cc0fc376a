#pragma once
// One channel: channels 1 to 4000, then VFO A and VFO B.

#include "codeplug/record_layout.h"

namespace qm {

struct ChannelData {
    std::int16_t ID;            // record number, index + 1
    std::int16_t Valid;         // in use when > 0
    double RX_Fre;              // receive frequency, MHz
    std::int16_t Dup;           // 1 tx = rx + offset, 2 tx = rx - offset, else tx = rx
    double Offset_Fre;          // transmit offset, MHz
    std::int16_t Type;          // bit 0 set: digital channel
    std::int16_t Power;
    std::int16_t WN;
    std::int16_t Invert;
    std::int16_t OVIE;
    std::int16_t OacsuSet;
    std::int16_t TalkAround;
    std::int16_t Dec_Type;
    std::int16_t Dec_CTCSS;     // index into the CTCSS table
    std::int16_t Dec_DCS;
    std::int16_t Enc_Type;
    std::int16_t Enc_CTCSS;
    std::int16_t Enc_DCS;
    std::int16_t Define_CTCSS;  // user-defined tone, tenths of a hertz
    std::int32_t Call_ID;       // 0-based digital contact index
    std::int16_t Own_ID;        // 0-based radio ID index
    std::int16_t Ptt_ID;
    std::int16_t RepLock;
    std::int16_t SQLCON;
    std::int16_t ScanList;      // 0-based scan list index, 255 = none
    std::int16_t GroupID;       // receive group list number, 0 = none
    std::int16_t RPGA;
    std::int16_t RPGRCODE_2T;   // 0-based 2-tone encode entry
    std::int16_t RPGRCODE_5T;   // 0-based 5-tone encode entry
    std::int16_t DTMFCode;      // 0-based DTMF encode ID
    std::int16_t CC;
    std::int16_t Slot;
    std::int16_t TDMA;
    std::int16_t TRUNK;
    std::int16_t BS_Mode;
    std::int16_t EMG_Key;       // 0 none, k = AES key k - 1
    std::int16_t Alone;
    std::int16_t Reserved1;
    std::int16_t EMG_Kind;
    FixedText<16> Name;
    std::int32_t PendingContactRef;  // radio's contact number while a read is decoded, -1 none
    std::int16_t AuxRef;             // -1 whenever the channel list is cleared
    std::int16_t R2ToneDecGroup;     // 2-tone decode entry, 1-based
    std::uint8_t link_measure;
    std::uint8_t simplex;
    std::uint8_t AprsUpKind;
    std::uint8_t AprsUpDate;
    std::uint8_t DigiAprsUpDate;
    std::uint8_t DigiAprsUpNum;
    std::int16_t Offset_Fre_Ex;      // fine offset, -1250..1250 in steps of 10
    std::uint8_t CurRoamZone;        // roaming zone number, 0 none
    std::uint8_t Response;
    std::uint8_t roam_forbid;
    // The channel's further option bytes, exchanged with the radio.
    std::uint8_t DmrMode;
    std::uint8_t DigiEncrypt;
    std::uint8_t MultiKey;
    std::uint8_t RandomKey;
    std::uint8_t SMSfor;
    std::uint8_t RxOnly;
    std::uint8_t R5toneBot;
    std::uint8_t R5toneEot;
    std::uint8_t AutoScan;
    std::uint8_t AnaAprsMute;
    std::uint8_t TalkAliasEn;        // the channel-alias switch, 1 on
    std::uint8_t Reserved2;
    std::uint8_t AnaAprsFreq;
    std::uint8_t ARC4Key;            // 0 none, k = ARC4 key k - 1
    std::uint8_t EncryptType;        // 0 AES, 1 ARC4

    bool isDigital() const { return (Type & 1) != 0; }
    bool operator==(const ChannelData&) const = default;
};

template <>
struct Layout<ChannelData> {
    using T = ChannelData;
    static constexpr auto fields = std::make_tuple(
        QM_FIELD(T, ID), QM_FIELD(T, Valid), QM_FIELD(T, RX_Fre), QM_FIELD(T, Dup),
        QM_FIELD(T, Offset_Fre), QM_FIELD(T, Type), QM_FIELD(T, Power), QM_FIELD(T, WN),
        QM_FIELD(T, Invert), QM_FIELD(T, OVIE), QM_FIELD(T, OacsuSet), QM_FIELD(T, TalkAround),
        QM_FIELD(T, Dec_Type), QM_FIELD(T, Dec_CTCSS), QM_FIELD(T, Dec_DCS), QM_FIELD(T, Enc_Type),
        QM_FIELD(T, Enc_CTCSS), QM_FIELD(T, Enc_DCS), QM_FIELD(T, Define_CTCSS), QM_FIELD(T, Call_ID),
        QM_FIELD(T, Own_ID), QM_FIELD(T, Ptt_ID), QM_FIELD(T, RepLock), QM_FIELD(T, SQLCON),
        QM_FIELD(T, ScanList), QM_FIELD(T, GroupID), QM_FIELD(T, RPGA), QM_FIELD(T, RPGRCODE_2T),
        QM_FIELD(T, RPGRCODE_5T), QM_FIELD(T, DTMFCode), QM_FIELD(T, CC), QM_FIELD(T, Slot),
        QM_FIELD(T, TDMA), QM_FIELD(T, TRUNK), QM_FIELD(T, BS_Mode), QM_FIELD(T, EMG_Key),
        QM_FIELD(T, Alone), QM_FIELD(T, Reserved1), QM_FIELD(T, EMG_Kind), QM_FIELD(T, Name),
        QM_FIELD(T, PendingContactRef), QM_FIELD(T, AuxRef), QM_FIELD(T, R2ToneDecGroup),
        QM_FIELD(T, link_measure), QM_FIELD(T, simplex), QM_FIELD(T, AprsUpKind),
        QM_FIELD(T, AprsUpDate), QM_FIELD(T, DigiAprsUpDate), QM_FIELD(T, DigiAprsUpNum),
        QM_FIELD(T, Offset_Fre_Ex), QM_FIELD(T, CurRoamZone), QM_FIELD(T, Response),
        QM_FIELD(T, roam_forbid), QM_FIELD(T, DmrMode), QM_FIELD(T, DigiEncrypt),
        QM_FIELD(T, MultiKey), QM_FIELD(T, RandomKey), QM_FIELD(T, SMSfor), QM_FIELD(T, RxOnly),
        QM_FIELD(T, R5toneBot), QM_FIELD(T, R5toneEot), QM_FIELD(T, AutoScan),
        QM_FIELD(T, AnaAprsMute), QM_FIELD(T, TalkAliasEn), QM_FIELD(T, Reserved2),
        QM_FIELD(T, AnaAprsFreq), QM_FIELD(T, ARC4Key), QM_FIELD(T, EncryptType));
};

} // namespace qm
