/*
 * Declares the K212RXP records and, for each one, a Layout whose tuple lists its members in
 * declaration order, as the packed form stores them, with no padding between fields. The head
 * record nests the 5-tone block and option record C among records shared with this radio. The
 * channel, radio ID, option A, APRS and option B records are the lists and the tail of the K212RXP
 * file. Each stated size is the sum of the listed fields, so adding, removing or reordering a
 * field changes the file.
 */
#pragma once
// The records of the related model K212RXP as its data files store them in
// the packed record form: the parts of its head and its lists where they
// differ from this radio's.

#include "codeplug/data_set.h"

namespace qm {

// The 5-tone block: this radio's without the spare fields after the decode
// tones, 8,189 bytes.
struct K212RX_Tone5Data {
    std::uint8_t Tone5Mode, UncodeAck, UncodeToneSet, UncodeToneCount, UncodeToneLong;
    FixedText<6> Old_UncodeTones;
    std::uint8_t EncodeDelay, EndTM, LockOutTM, UncodeResetTime;
    std::int16_t FirstDelay, Beep, ANI_InterChar, StopTimeCode, StopTime, DecodeTime, FirstDelayAfterStop;
    FixedText<7> UncodeTones;
    std::array<std::uint8_t, 9> Reserved;
    std::array<Tone5DecodeEntry, 16> InfoCode;
    Tone5EncodeEntry InfoStart;
    Tone5EncodeEntry InfoEnd;
    std::array<Tone5EncodeEntry, 100> Info;
    std::array<std::int16_t, 16> DefineTS;

    // Defaulted, so reserved and spare bytes take part in the comparison: two blocks that differ
    // only there compare unequal. The other records' operator== works the same way.
    bool operator==(const K212RX_Tone5Data&) const = default;
};

template <>
struct Layout<K212RX_Tone5Data> {
    using T = K212RX_Tone5Data;
    static constexpr auto fields = std::make_tuple(
        QM_FIELD(T, Tone5Mode), QM_FIELD(T, UncodeAck), QM_FIELD(T, UncodeToneSet), QM_FIELD(T, UncodeToneCount),
        QM_FIELD(T, UncodeToneLong), QM_FIELD(T, Old_UncodeTones), QM_FIELD(T, EncodeDelay), QM_FIELD(T, EndTM),
        QM_FIELD(T, LockOutTM), QM_FIELD(T, UncodeResetTime), QM_FIELD(T, FirstDelay), QM_FIELD(T, Beep),
        QM_FIELD(T, ANI_InterChar), QM_FIELD(T, StopTimeCode), QM_FIELD(T, StopTime), QM_FIELD(T, DecodeTime),
        QM_FIELD(T, FirstDelayAfterStop), QM_FIELD(T, UncodeTones), QM_FIELD(T, Reserved), QM_FIELD(T, InfoCode),
        QM_FIELD(T, InfoStart), QM_FIELD(T, InfoEnd), QM_FIELD(T, Info), QM_FIELD(T, DefineTS));
};

// Option record C, 240 bytes: bytes 0-220 as this radio's record stores
// them, two option bytes in the places of the Bluetooth audio switches, and
// the five format flags one byte later than this radio's.
struct K212RX_OptionC {
    // Bytes 0-220 are kept as raw bytes, so MeasurePeriod sits at byte 221 and MenuDisWorkContact
    // at byte 222.
    static constexpr std::size_t CommonBytes = 221;

    std::array<std::uint8_t, CommonBytes> Common;
    std::uint8_t MeasurePeriod;
    std::uint8_t MenuDisWorkContact;
    std::array<std::uint8_t, 12> Reserved;
    // Reserved covers bytes 223-234, which leaves the flags at 235-239, one byte later than the
    // 234-238 of this radio's option record; 221 + 1 + 1 + 12 + 5 gives the 240 bytes.
    std::array<std::uint8_t, 5> FormatFlags;

    bool operator==(const K212RX_OptionC&) const = default;
};

template <>
struct Layout<K212RX_OptionC> {
    using T = K212RX_OptionC;
    static constexpr auto fields = std::make_tuple(QM_FIELD(T, Common), QM_FIELD(T, MeasurePeriod),
                                                   QM_FIELD(T, MenuDisWorkContact), QM_FIELD(T, Reserved),
                                                   QM_FIELD(T, FormatFlags));
};

// The head record, 12,642 bytes.
struct K212RX_GlobeData {
    // Head is first in the packed order, so the file head opens the K212RXP file, ahead of the
    // 5-tone block.
    FileHead Head;
    K212RX_Tone5Data Tone5;
    DTMFData DTMF;
    Tone2Data Tone2;
    // The K212RXP option record; readK212rxpHead and writeK212rxpHead take the format flags from
    // its FormatFlags bytes.
    K212RX_OptionC Option;
    AlarmData Alarm;
    OneKeyData OneKey;

    bool operator==(const K212RX_GlobeData&) const = default;
};

template <>
struct Layout<K212RX_GlobeData> {
    using T = K212RX_GlobeData;
    static constexpr auto fields = std::make_tuple(QM_FIELD(T, Head), QM_FIELD(T, Tone5), QM_FIELD(T, DTMF),
                                                   QM_FIELD(T, Tone2), QM_FIELD(T, Option), QM_FIELD(T, Alarm),
                                                   QM_FIELD(T, OneKey));
};

// A channel, 214 bytes: this radio's up to simplex, two APRS bytes, the
// receive-only switch and spare bytes.
struct K212RX_ChannelData {
    std::int16_t ID;
    std::int16_t Valid;
    // The 64-bit floats are packed straight after the 16-bit fields: ID and Valid take bytes 0-3,
    // RX_Fre 4-11, Dup 12-13 and Offset_Fre 14-21.
    double RX_Fre;
    std::int16_t Dup;
    double Offset_Fre;
    std::int16_t Type, Power, WN, Invert, OVIE, OacsuSet, TalkAround, Dec_Type, Dec_CTCSS, Dec_DCS, Enc_Type,
        Enc_CTCSS, Enc_DCS, Define_CTCSS;
    std::int32_t Call_ID;
    std::int16_t Own_ID, Ptt_ID, RepLock, SQLCON, ScanList, GroupID, RPGA, RPGRCODE_2T, RPGRCODE_5T, DTMFCode, CC,
        Slot, TDMA, TRUNK, BS_Mode, EMG_Key, Alone, Reserved1, EMG_Kind;
    // Name takes bytes 92-107; the 14 settings after Offset_Fre end at byte 49, so Call_ID sits at
    // 50-53.
    FixedText<16> Name;
    std::int32_t PendingContactRef;  // -1 whenever the list is prepared
    std::int16_t AuxRef;             // -1 whenever the list is prepared
    std::int16_t R2ToneDecGroup;
    // These five switches are bytes 116-120, so the named fields take 121 bytes and the 93 bytes
    // of Reserved2 bring the record to 214.
    std::uint8_t link_measure, simplex, DigiAprsUpDate, DigiAprsUpNum, rec_only;
    std::array<std::uint8_t, 93> Reserved2;

    bool operator==(const K212RX_ChannelData&) const = default;
};

template <>
struct Layout<K212RX_ChannelData> {
    using T = K212RX_ChannelData;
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
        QM_FIELD(T, link_measure), QM_FIELD(T, simplex), QM_FIELD(T, DigiAprsUpDate), QM_FIELD(T, DigiAprsUpNum),
        QM_FIELD(T, rec_only), QM_FIELD(T, Reserved2));
};

// A radio ID, 37 bytes: a 16-character name and spare bytes.
struct K212RX_PersonData {
    std::int16_t ID;
    std::int16_t Valid;
    std::int32_t Code;
    std::int16_t CC;
    // Name takes bytes 10-25, after ID, Valid, the 32-bit Code and CC; Reserved1 is byte 26 and
    // Reserved2 covers 27-36, so 2 + 2 + 4 + 2 + 16 + 1 + 10 gives the 37 bytes.
    FixedText<16> Name;
    FixedText<1> Reserved1;
    std::array<std::uint8_t, 10> Reserved2;

    bool operator==(const K212RX_PersonData&) const = default;
};

template <>
struct Layout<K212RX_PersonData> {
    using T = K212RX_PersonData;
    static constexpr auto fields =
        std::make_tuple(QM_FIELD(T, ID), QM_FIELD(T, Valid), QM_FIELD(T, Code), QM_FIELD(T, CC), QM_FIELD(T, Name),
                        QM_FIELD(T, Reserved1), QM_FIELD(T, Reserved2));
};

// Option part A, 120 bytes: the first three prompt tone tunes.
struct K212RX_OptionA {
    // Three tunes of five entries, 15 in all, fill the 120 bytes, so each ToneTipEntry packs to 8
    // bytes.
    std::array<ToneTipEntry, 5> S, E, O;

    bool operator==(const K212RX_OptionA&) const = default;
};

template <>
struct Layout<K212RX_OptionA> {
    using T = K212RX_OptionA;
    static constexpr auto fields = std::make_tuple(QM_FIELD(T, S), QM_FIELD(T, E), QM_FIELD(T, O));
};

// The APRS settings, 145 bytes.
struct K212RX_APRSData {
    // The eleven 16-bit fields take 22 bytes. The power byte, eight 16-bit channels, the 32-bit ID
    // and DigiUpAttr bring the total to 44, so Marker is byte 44 and Reserved covers 45-144.
    std::int16_t AprsTxSpace, AprsFixTime, FixPoinsion, LatiDegree, LatiMinInt, LatiMinMark, LatiKind, LongtiDegree,
        LongtiMinInt, LongtiMinMark, LongtiKind;
    std::uint8_t AprsTxPower;
    std::array<std::int16_t, 8> DigiUpChan;
    std::int32_t DigiUpId;
    std::uint8_t DigiUpAttr;
    std::uint8_t Marker;  // always 17
    std::array<std::uint8_t, 100> Reserved;

    bool operator==(const K212RX_APRSData&) const = default;
};

template <>
struct Layout<K212RX_APRSData> {
    using T = K212RX_APRSData;
    static constexpr auto fields = std::make_tuple(
        QM_FIELD(T, AprsTxSpace), QM_FIELD(T, AprsFixTime), QM_FIELD(T, FixPoinsion), QM_FIELD(T, LatiDegree),
        QM_FIELD(T, LatiMinInt), QM_FIELD(T, LatiMinMark), QM_FIELD(T, LatiKind), QM_FIELD(T, LongtiDegree),
        QM_FIELD(T, LongtiMinInt), QM_FIELD(T, LongtiMinMark), QM_FIELD(T, LongtiKind), QM_FIELD(T, AprsTxPower),
        QM_FIELD(T, DigiUpChan), QM_FIELD(T, DigiUpId), QM_FIELD(T, DigiUpAttr), QM_FIELD(T, Marker),
        QM_FIELD(T, Reserved));
};

// Option part B, 106 bytes: the start-up options.
struct K212RX_OptionB {
    // Six one-byte start-up options take bytes 0-5, ahead of the 100 spare bytes.
    std::uint8_t StartChUse, StartZone1, StartZone2, StartCurChan1, StartCurChan2, LastHeardChanSet;
    std::array<std::uint8_t, 100> Reserved;

    bool operator==(const K212RX_OptionB&) const = default;
};

template <>
struct Layout<K212RX_OptionB> {
    using T = K212RX_OptionB;
    static constexpr auto fields =
        std::make_tuple(QM_FIELD(T, StartChUse), QM_FIELD(T, StartZone1), QM_FIELD(T, StartZone2),
                        QM_FIELD(T, StartCurChan1), QM_FIELD(T, StartCurChan2), QM_FIELD(T, LastHeardChanSet),
                        QM_FIELD(T, Reserved));
};

} // namespace qm
