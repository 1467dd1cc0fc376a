#pragma once
// One prepared message. Four lists exist; only the fourth goes to the radio
// and into the data file.

#include "codeplug/record_layout.h"

namespace qm {

struct PreSMSData {
    std::int16_t ID;
    std::int16_t Valid;
    std::int16_t SmsAttr1;
    std::int16_t SmsAttr2;
    std::int16_t SmsNext;     // chain link, used while decoding from the radio
    std::int16_t SmsIndex;    // the message's own 0-based slot
    std::array<std::uint8_t, 16> Reserved1;
    std::int16_t SmsKind;
    std::array<std::uint8_t, 2> Reserved2;
    std::int32_t SmsNumber;   // up to 8 decimal digits
    std::array<std::uint8_t, 14> Reserved3;
    FixedText<200> Context;   // the message text
    std::array<std::uint8_t, 56> Reserved4;

    bool operator==(const PreSMSData&) const = default;
};

template <>
struct Layout<PreSMSData> {
    using T = PreSMSData;
    static constexpr auto fields = std::make_tuple(
        QM_FIELD(T, ID), QM_FIELD(T, Valid), QM_FIELD(T, SmsAttr1), QM_FIELD(T, SmsAttr2), QM_FIELD(T, SmsNext),
        QM_FIELD(T, SmsIndex), QM_FIELD(T, Reserved1), QM_FIELD(T, SmsKind), QM_FIELD(T, Reserved2),
        QM_FIELD(T, SmsNumber), QM_FIELD(T, Reserved3), QM_FIELD(T, Context), QM_FIELD(T, Reserved4));
};

} // namespace qm
