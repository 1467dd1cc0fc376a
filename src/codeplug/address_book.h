#pragma once
// One analog address-book entry.

#include "codeplug/record_layout.h"

namespace qm {

struct CBData {
    std::int16_t ID;
    std::int16_t Valid;
    FixedText<14> CallID;     // the number, as text
    std::int16_t Num;         // length of the number in characters
    FixedText<15> CBName;
    FixedText<1> Reserved1;
    std::array<std::uint8_t, 16> Reserved2;

    bool operator==(const CBData&) const = default;
};

template <>
struct Layout<CBData> {
    using T = CBData;
    static constexpr auto fields = std::make_tuple(QM_FIELD(T, ID), QM_FIELD(T, Valid), QM_FIELD(T, CallID),
                                                   QM_FIELD(T, Num), QM_FIELD(T, CBName), QM_FIELD(T, Reserved1),
                                                   QM_FIELD(T, Reserved2));
};

} // namespace qm
