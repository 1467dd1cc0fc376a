#pragma once
// One radio ID (the radio's own DMR IDs).

#include "codeplug/record_layout.h"

namespace qm {

struct PersonData {
    std::int16_t ID;
    std::int16_t Valid;
    std::int32_t Code;          // the DMR ID
    std::int16_t CC;
    FixedText<26> Name;
    FixedText<1> Reserved;

    bool operator==(const PersonData&) const = default;
};

template <>
struct Layout<PersonData> {
    using T = PersonData;
    static constexpr auto fields = std::make_tuple(QM_FIELD(T, ID), QM_FIELD(T, Valid), QM_FIELD(T, Code),
                                                   QM_FIELD(T, CC), QM_FIELD(T, Name), QM_FIELD(T, Reserved));
};

} // namespace qm
