#pragma once
// One FM broadcast channel; record 100 is the FM VFO.

#include "codeplug/record_layout.h"

namespace qm {

struct FMData {
    std::int16_t ID;
    std::int16_t Valid;
    std::int16_t Scan;        // 1 scanned
    double RxFre;             // MHz, 76.0..108.0
    std::array<std::uint8_t, 16> Reserved;

    bool operator==(const FMData&) const = default;
};

template <>
struct Layout<FMData> {
    using T = FMData;
    static constexpr auto fields = std::make_tuple(QM_FIELD(T, ID), QM_FIELD(T, Valid), QM_FIELD(T, Scan),
                                                   QM_FIELD(T, RxFre), QM_FIELD(T, Reserved));
};

} // namespace qm
