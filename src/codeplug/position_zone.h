#pragma once
// One position zone (latitude, longitude, range and name).

#include "codeplug/record_layout.h"

namespace qm {

struct ZoneBarsData {
    std::uint8_t BarKind;
    std::uint8_t BarItem;
    std::int16_t LatiDegree;
    std::int16_t LatiMinInt;
    std::int16_t LatiMinMark;
    std::int16_t LatiKind;
    std::int16_t LongtiDegree;
    std::int16_t LongtiMinInt;
    std::int16_t LongtiMinMark;
    std::int16_t LongtiKind;
    // A free text that no stored form carries; kept so the record keeps its
    // declared shape.
    FixedText<16> BarText;
    std::int32_t BarRange;    // metres
    FixedText<16> BarName;

    bool operator==(const ZoneBarsData&) const = default;
};

template <>
struct Layout<ZoneBarsData> {
    using T = ZoneBarsData;
    static constexpr auto fields = std::make_tuple(
        QM_FIELD(T, BarKind), QM_FIELD(T, BarItem), QM_FIELD(T, LatiDegree), QM_FIELD(T, LatiMinInt),
        QM_FIELD(T, LatiMinMark), QM_FIELD(T, LatiKind), QM_FIELD(T, LongtiDegree), QM_FIELD(T, LongtiMinInt),
        QM_FIELD(T, LongtiMinMark), QM_FIELD(T, LongtiKind), QM_FIELD(T, BarText), QM_FIELD(T, BarRange),
        QM_FIELD(T, BarName));
};

} // namespace qm
