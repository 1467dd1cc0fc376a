/*
 * Declares the APRS settings record and its 32-entry call list. The Layout specializations list
 * every field in declaration order, and that is the order in which the record forms store them.
 */
#pragma once
// The APRS settings record.

#include "codeplug/record_layout.h"

namespace qm {

// In the aligned form an entry takes 10 bytes: Enable at 0, CallSign at 2 to 8 and SSID at 8. As
// an element of AprsCallList each entry steps by those 10 bytes, while a standalone entry is
// padded to 12.
struct AprsCallEntry {
    std::int16_t Enable;      // 0 off
    FixedText<6> CallSign;
    std::int16_t SSID;        // 0..16

    bool operator==(const AprsCallEntry&) const = default;
};

template <>
struct Layout<AprsCallEntry> {
    using T = AprsCallEntry;
    static constexpr auto fields = std::make_tuple(QM_FIELD(T, Enable), QM_FIELD(T, CallSign), QM_FIELD(T, SSID));
};

// Aligned-form offsets follow from the field order. AprsUpDate is at 0, then come two padding
// bytes, because AprsTxFreq aligns to 4 rather than 8 and so lies at 4 to 12. The eight int16
// settings follow from 12.
struct APRSData {
    std::int16_t AprsUpDate;
    double AprsTxFreq;        // MHz
    std::int16_t AprsTxDelay, AprsTxCdt, AprsCtc, AprsDcs, AprsTxSpace, AprsFixTime, AprsBeep, FixPoinsion;
    std::int16_t LatiDegree, LatiMinInt, LatiMinMark, LatiKind;
    std::int16_t LongtiDegree, LongtiMinInt, LongtiMinMark, LongtiKind;
    FixedText<6> DestAdd;
    std::int16_t DestId;
    FixedText<6> SourceAdd;
    std::int16_t SourceId;
    FixedText<20> GateAdd;    // path characters 1..20
    FixedText<1> GpsTable;
    FixedText<1> GpsIcon;
    FixedText<60> AprsTxText;
    std::uint8_t AprsTxPower, AprsPrewave, AprsUpKind, DigiAprsUpDate, DigiUpNum;
    std::array<std::int16_t, 8> DigiUpChan;   // 1-based channel numbers, 0 none
    std::int32_t DigiUpId;
    std::uint8_t DigiUpAttr;
    std::uint8_t AprsRoamSet;
    std::array<std::uint8_t, 8> DigiAprsSlot;
    // Fields the APRS settings form and the radio define.
    std::uint8_t AprsBsEnWait;
    std::uint8_t AprsCheckFlag;
    std::uint8_t AprsStepSel;
    // The three flag bytes before this sit at 178 to 180, so three padding bytes bring
    // AprsReserved1 to 184. DigiUpTg then starts at 192.
    std::int32_t AprsReserved1;
    std::uint8_t AprsReserved2;
    std::array<std::int32_t, 8> DigiUpTg;      // talk-group IDs of the digital report channels
    std::array<std::uint8_t, 8> DigiUpCallType;
    std::array<AprsCallEntry, 32> AprsCallList;
    FixedText<36> GateAddEx;  // path characters 21..56
    std::int16_t AprsDisTime;
    std::array<std::uint8_t, 9> AprsRxFilter;  // received packet types shown
    std::int32_t AprsAltitude;                 // feet
    std::uint8_t AnaAprsBandwidth;
    std::uint8_t AprsAltUnit;                  // 0 feet, 1 metres
    // The doubles align to 4, so after the two bytes at 604 and 605 this array starts at 608. The
    // record ends at 690 and is padded to 692.
    std::array<double, 8> AnaAprsFreq;         // MHz, 0 unused
    std::array<std::uint8_t, 17> AprsReserved3;
    std::uint8_t AnaAprsBsEnWait;

    bool operator==(const APRSData&) const = default;
};

// A field left out of this tuple, or listed out of order, would shift every later offset in the
// record forms.
template <>
struct Layout<APRSData> {
    using T = APRSData;
    static constexpr auto fields = std::make_tuple(
        QM_FIELD(T, AprsUpDate), QM_FIELD(T, AprsTxFreq), QM_FIELD(T, AprsTxDelay), QM_FIELD(T, AprsTxCdt),
        QM_FIELD(T, AprsCtc), QM_FIELD(T, AprsDcs), QM_FIELD(T, AprsTxSpace), QM_FIELD(T, AprsFixTime),
        QM_FIELD(T, AprsBeep), QM_FIELD(T, FixPoinsion), QM_FIELD(T, LatiDegree), QM_FIELD(T, LatiMinInt),
        QM_FIELD(T, LatiMinMark), QM_FIELD(T, LatiKind), QM_FIELD(T, LongtiDegree), QM_FIELD(T, LongtiMinInt),
        QM_FIELD(T, LongtiMinMark), QM_FIELD(T, LongtiKind), QM_FIELD(T, DestAdd), QM_FIELD(T, DestId),
        QM_FIELD(T, SourceAdd), QM_FIELD(T, SourceId), QM_FIELD(T, GateAdd), QM_FIELD(T, GpsTable),
        QM_FIELD(T, GpsIcon), QM_FIELD(T, AprsTxText), QM_FIELD(T, AprsTxPower), QM_FIELD(T, AprsPrewave),
        QM_FIELD(T, AprsUpKind), QM_FIELD(T, DigiAprsUpDate), QM_FIELD(T, DigiUpNum), QM_FIELD(T, DigiUpChan),
        QM_FIELD(T, DigiUpId), QM_FIELD(T, DigiUpAttr), QM_FIELD(T, AprsRoamSet), QM_FIELD(T, DigiAprsSlot),
        QM_FIELD(T, AprsBsEnWait), QM_FIELD(T, AprsCheckFlag), QM_FIELD(T, AprsStepSel),
        QM_FIELD(T, AprsReserved1), QM_FIELD(T, AprsReserved2), QM_FIELD(T, DigiUpTg),
        QM_FIELD(T, DigiUpCallType), QM_FIELD(T, AprsCallList), QM_FIELD(T, GateAddEx), QM_FIELD(T, AprsDisTime),
        QM_FIELD(T, AprsRxFilter), QM_FIELD(T, AprsAltitude), QM_FIELD(T, AnaAprsBandwidth),
        QM_FIELD(T, AprsAltUnit), QM_FIELD(T, AnaAprsFreq), QM_FIELD(T, AprsReserved3),
        QM_FIELD(T, AnaAprsBsEnWait));
};

} // namespace qm
