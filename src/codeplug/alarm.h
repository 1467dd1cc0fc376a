/*
 * Declares the alarm part of the global record: flat int16 settings for analog, digital and
 * work-alone alarms, a nested ContactData call target and four 250-character message texts. Its
 * Layout lists every field in declaration order for the record forms to walk.
 */
#pragma once
// The alarm settings of the global record.

#include "codeplug/contact.h"

namespace qm {

struct AlarmData {
    std::int16_t AnaKind, ToneType, Tone_ID, Time, Tx_Time, Rx_Time, AnaChan, Set, Cycle;  // analog alarm
    std::int16_t DigiKind, DigiChan, Digi_Time, Digi_Tx_Time, Digi_Rx_Time, Digi_Set, Digi_Cycle;  // digital
    std::int16_t AloneTime, AloneProTime, AloneAck;  // work alone
    std::int16_t DigiAlarmRevEn;
    ContactData CallTarget;
    FixedText<250> AlarmSms, StunSms, KillSms, WakeSms;

    bool operator==(const AlarmData&) const = default;
};

// The tuple order sets the order in which the record forms read and write. In the aligned form,
// CallTarget, as a nested record, starts at the largest alignment among its own fields.
template <>
struct Layout<AlarmData> {
    using T = AlarmData;
    static constexpr auto fields = std::make_tuple(
        QM_FIELD(T, AnaKind), QM_FIELD(T, ToneType), QM_FIELD(T, Tone_ID), QM_FIELD(T, Time), QM_FIELD(T, Tx_Time),
        QM_FIELD(T, Rx_Time), QM_FIELD(T, AnaChan), QM_FIELD(T, Set), QM_FIELD(T, Cycle), QM_FIELD(T, DigiKind),
        QM_FIELD(T, DigiChan), QM_FIELD(T, Digi_Time), QM_FIELD(T, Digi_Tx_Time), QM_FIELD(T, Digi_Rx_Time),
        QM_FIELD(T, Digi_Set), QM_FIELD(T, Digi_Cycle), QM_FIELD(T, AloneTime), QM_FIELD(T, AloneProTime),
        QM_FIELD(T, AloneAck), QM_FIELD(T, DigiAlarmRevEn), QM_FIELD(T, CallTarget), QM_FIELD(T, AlarmSms),
        QM_FIELD(T, StunSms), QM_FIELD(T, KillSms), QM_FIELD(T, WakeSms));
};

} // namespace qm
