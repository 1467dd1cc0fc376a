#pragma once
// One digital contact; also a received contact and the alarm's call target.

#include "codeplug/record_layout.h"

namespace qm {

struct ContactData {
    std::int32_t ID;
    std::int16_t Valid;
    std::int16_t Call_Type;   // 0, 1 or 2; 1 is the only type a receive group accepts
    FixedText<16> Name;
    FixedText<2> Reserved1;
    FixedText<15> City;
    FixedText<1> Reserved2;
    std::int32_t Code;        // the contact's DMR ID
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
    std::array<std::uint8_t, 63> Reserved7;

    bool operator==(const ContactData&) const = default;
};

template <>
struct Layout<ContactData> {
    using T = ContactData;
    static constexpr auto fields = std::make_tuple(
        QM_FIELD(T, ID), QM_FIELD(T, Valid), QM_FIELD(T, Call_Type), QM_FIELD(T, Name), QM_FIELD(T, Reserved1),
        QM_FIELD(T, City), QM_FIELD(T, Reserved2), QM_FIELD(T, Code), QM_FIELD(T, Ring), QM_FIELD(T, CallSign),
        QM_FIELD(T, Reserved3), QM_FIELD(T, Prov), QM_FIELD(T, Reserved4), QM_FIELD(T, Country),
        QM_FIELD(T, Reserved5), QM_FIELD(T, Remarks), QM_FIELD(T, Reserved6), QM_FIELD(T, MyFriend),
        QM_FIELD(T, Reserved7));
};

} // namespace qm
