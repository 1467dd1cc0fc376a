/*
 * Declares the signalling records: the 5-tone block nests 16 decode entries and 102 encode entries
 * (start, end and 100 numbered), the DTMF block nests 20 code entries, the 2-tone block nests 24
 * encode entries, and the 2-tone decode list is a separate record type. Each type has a Layout
 * specialization listing all its members in declaration order for the record layout code, and a
 * defaulted operator== that compares member by member, doubles included, so two tones compare
 * equal only when exactly equal.
 */
#pragma once
// The 5-tone, DTMF and 2-tone blocks of the global record, and the 2-tone
// decode list.

#include "codeplug/record_layout.h"

namespace qm {

// One slot of Tone5Data::InfoCode; it has no ID or Valid field, so its position in the array
// identifies it.
struct Tone5DecodeEntry {
    std::uint8_t CodeType;
    std::uint8_t UncodeAck;
    std::uint8_t ToneCount;
    FixedText<13> Tones;
    FixedText<16> ToneShow;
    std::array<std::uint8_t, 16> Reserved;

    bool operator==(const Tone5DecodeEntry&) const = default;
};

// All six members, in declaration order.
template <>
struct Layout<Tone5DecodeEntry> {
    using T = Tone5DecodeEntry;
    static constexpr auto fields = std::make_tuple(QM_FIELD(T, CodeType), QM_FIELD(T, UncodeAck),
                                                   QM_FIELD(T, ToneCount), QM_FIELD(T, Tones),
                                                   QM_FIELD(T, ToneShow), QM_FIELD(T, Reserved));
};

// Shape shared by InfoStart, InfoEnd and each Info slot; unlike a decode entry it carries ID and
// Valid.
struct Tone5EncodeEntry {
    std::int16_t ID;
    std::int16_t Valid;
    std::uint8_t CodeType;
    std::uint8_t ToneSet;
    std::uint8_t ToneCount;
    std::uint8_t ToneLong;
    FixedText<40> Tones;
    FixedText<8> ToneShow;
    std::array<std::uint8_t, 16> Reserved;

    bool operator==(const Tone5EncodeEntry&) const = default;
};

// All nine members, in declaration order.
template <>
struct Layout<Tone5EncodeEntry> {
    using T = Tone5EncodeEntry;
    static constexpr auto fields = std::make_tuple(
        QM_FIELD(T, ID), QM_FIELD(T, Valid), QM_FIELD(T, CodeType), QM_FIELD(T, ToneSet), QM_FIELD(T, ToneCount),
        QM_FIELD(T, ToneLong), QM_FIELD(T, Tones), QM_FIELD(T, ToneShow), QM_FIELD(T, Reserved));
};

// 5-tone block of the global record.
struct Tone5Data {
    std::uint8_t Tone5Mode;
    std::uint8_t UncodeAck;
    std::uint8_t UncodeToneSet;
    std::uint8_t UncodeToneCount;
    std::uint8_t UncodeToneLong;
    FixedText<6> Old_UncodeTones;
    std::uint8_t EncodeDelay;
    std::uint8_t EndTM;
    std::uint8_t LockOutTM;
    std::uint8_t UncodeResetTime;
    std::int16_t FirstDelay;
    std::int16_t Beep;
    std::int16_t ANI_InterChar;
    std::int16_t StopTimeCode;
    std::int16_t StopTime;
    std::int16_t DecodeTime;
    std::int16_t FirstDelayAfterStop;
    FixedText<7> UncodeTones;
    // A value of 5 sets bits 0 and 2, so the first and third switches are on.
    std::int16_t DecodeDigitFlags;              // seven decode digit switches (bits 0..6)
    std::array<std::uint8_t, 8> Reserved2;
    std::int16_t ShowAnyID;                     // 0 or 1
    std::array<Tone5DecodeEntry, 16> InfoCode;  // decode entries 1..16
    Tone5EncodeEntry InfoStart;
    Tone5EncodeEntry InfoEnd;
    // Encode entry n is Info[n - 1].
    std::array<Tone5EncodeEntry, 100> Info;     // encode entries 1..100
    // As int16 tenths, the largest storable tone is 32767, that is 3276.7 Hz.
    std::array<std::int16_t, 16> DefineTS;      // user tone table, tenths of a hertz

    bool operator==(const Tone5Data&) const = default;
};

// All 26 members, in declaration order.
template <>
struct Layout<Tone5Data> {
    using T = Tone5Data;
    static constexpr auto fields = std::make_tuple(
        QM_FIELD(T, Tone5Mode), QM_FIELD(T, UncodeAck), QM_FIELD(T, UncodeToneSet), QM_FIELD(T, UncodeToneCount),
        QM_FIELD(T, UncodeToneLong), QM_FIELD(T, Old_UncodeTones), QM_FIELD(T, EncodeDelay), QM_FIELD(T, EndTM),
        QM_FIELD(T, LockOutTM), QM_FIELD(T, UncodeResetTime), QM_FIELD(T, FirstDelay), QM_FIELD(T, Beep),
        QM_FIELD(T, ANI_InterChar), QM_FIELD(T, StopTimeCode), QM_FIELD(T, StopTime), QM_FIELD(T, DecodeTime),
        QM_FIELD(T, FirstDelayAfterStop), QM_FIELD(T, UncodeTones), QM_FIELD(T, DecodeDigitFlags),
        QM_FIELD(T, Reserved2), QM_FIELD(T, ShowAnyID), QM_FIELD(T, InfoCode), QM_FIELD(T, InfoStart),
        QM_FIELD(T, InfoEnd), QM_FIELD(T, Info), QM_FIELD(T, DefineTS));
};

// The Code text can hold more than is used; Length alone tells how many characters count and
// whether the entry is in use.
struct DTMFCodeEntry {
    // Code "12E" with Length 3 is sent as 1, 2, *.
    FixedText<16> Code;       // "0".."9", "A".."D", "E" for *, "F" for #
    std::int16_t Length;      // characters in use; in use when > 0

    bool operator==(const DTMFCodeEntry&) const = default;
};

// Both members, in declaration order.
template <>
struct Layout<DTMFCodeEntry> {
    using T = DTMFCodeEntry;
    static constexpr auto fields = std::make_tuple(QM_FIELD(T, Code), QM_FIELD(T, Length));
};

// DTMF block of the global record: 16 numbered encode IDs, four single codes, then the timing and
// option values.
struct DTMFData {
    std::array<DTMFCodeEntry, 16> EncInfo;   // encode IDs, index 0..15
    DTMFCodeEntry EncStart;
    DTMFCodeEntry EncEnd;
    DTMFCodeEntry Kill;
    DTMFCodeEntry Stun;
    std::int16_t InterCode;
    std::int16_t GroupCode;
    std::int16_t UncodeAck;
    std::int16_t TM;
    std::int16_t EncodeDelay;
    std::int16_t DECTM;
    FixedText<3> ID;                         // own DTMF ID
    std::int16_t Beep;
    std::int16_t ENDTM;
    std::int16_t LOCKOUTTM;
    std::int16_t Speed;
    std::int16_t PTTID;
    std::int16_t D_Code;
    std::array<std::uint8_t, 12> Reserved;

    bool operator==(const DTMFData&) const = default;
};

// All 19 members, in declaration order.
template <>
struct Layout<DTMFData> {
    using T = DTMFData;
    static constexpr auto fields = std::make_tuple(
        QM_FIELD(T, EncInfo), QM_FIELD(T, EncStart), QM_FIELD(T, EncEnd), QM_FIELD(T, Kill), QM_FIELD(T, Stun),
        QM_FIELD(T, InterCode), QM_FIELD(T, GroupCode), QM_FIELD(T, UncodeAck), QM_FIELD(T, TM),
        QM_FIELD(T, EncodeDelay), QM_FIELD(T, DECTM), QM_FIELD(T, ID), QM_FIELD(T, Beep), QM_FIELD(T, ENDTM),
        QM_FIELD(T, LOCKOUTTM), QM_FIELD(T, Speed), QM_FIELD(T, PTTID), QM_FIELD(T, D_Code),
        QM_FIELD(T, Reserved));
};

// One slot of Tone2Data::Inf, tones held in hertz as doubles.
struct Tone2EncodeEntry {
    std::int16_t ID;
    std::int16_t Valid;
    double FirstTone;         // Hz
    // An entry with SecondTone 0.0 is a single-tone entry.
    double SecondTone;        // Hz; below 1.0 means none
    FixedText<8> ToneShow;
    std::array<std::uint8_t, 16> Reserved;

    bool operator==(const Tone2EncodeEntry&) const = default;
};

// All six members, in declaration order.
template <>
struct Layout<Tone2EncodeEntry> {
    using T = Tone2EncodeEntry;
    static constexpr auto fields = std::make_tuple(QM_FIELD(T, ID), QM_FIELD(T, Valid), QM_FIELD(T, FirstTone),
                                                   QM_FIELD(T, SecondTone), QM_FIELD(T, ToneShow),
                                                   QM_FIELD(T, Reserved));
};

// 2-tone block of the global record, with the decode tones and options ahead of the 24 encode
// entries.
struct Tone2Data {
    double Decode_FirstTone;
    double Decode_SecondTone;
    std::uint8_t Decode_ACK;
    std::uint8_t Tone1;
    std::uint8_t Tone2;
    std::uint8_t LongTone;
    std::uint8_t Interval;
    std::uint8_t ResetTime;
    std::uint8_t Beep;
    std::uint8_t DecodeType;
    std::array<std::uint8_t, 16> Reserved;
    // Encode entry n is Inf[n - 1].
    std::array<Tone2EncodeEntry, 24> Inf;    // encode entries 1..24

    bool operator==(const Tone2Data&) const = default;
};

template <>
struct Layout<Tone2Data> {
    using T = Tone2Data;
    static constexpr auto fields = std::make_tuple(
        QM_FIELD(T, Decode_FirstTone), QM_FIELD(T, Decode_SecondTone), QM_FIELD(T, Decode_ACK), QM_FIELD(T, Tone1),
        QM_FIELD(T, Tone2), QM_FIELD(T, LongTone), QM_FIELD(T, Interval), QM_FIELD(T, ResetTime),
        QM_FIELD(T, Beep), QM_FIELD(T, DecodeType), QM_FIELD(T, Reserved), QM_FIELD(T, Inf));
};

// One entry of the 2-tone decode list (16 entries, IDs 0..15).
struct Tone2_DecodeData {
    std::int16_t ID;
    std::int16_t Valid;
    // Held as double, the same form as the encode entries' tones.
    double FirstTone;
    double SecondTone;
    std::uint8_t Decode_ACK;
    FixedText<16> ToneShow;
    std::array<std::uint8_t, 16> Reserved;

    bool operator==(const Tone2_DecodeData&) const = default;
};

// All seven members, in declaration order.
template <>
struct Layout<Tone2_DecodeData> {
    using T = Tone2_DecodeData;
    static constexpr auto fields = std::make_tuple(QM_FIELD(T, ID), QM_FIELD(T, Valid), QM_FIELD(T, FirstTone),
                                                   QM_FIELD(T, SecondTone), QM_FIELD(T, Decode_ACK),
                                                   QM_FIELD(T, ToneShow), QM_FIELD(T, Reserved));
};

} // namespace qm
