#pragma once
// Records of the lists that only older data files and the K212RX family
// carry. No page shows them and the radio never sees them.

#include "codeplug/record_layout.h"

namespace qm {

struct LegacyList44Data {
    std::int16_t ID;
    std::int16_t Valid;
    std::int32_t Value1;
    std::array<std::uint8_t, 4> Bytes1;
    std::array<std::int16_t, 6> Words;
    std::int32_t Value2;
    std::array<std::uint8_t, 16> Bytes2;

    bool operator==(const LegacyList44Data&) const = default;
};

template <>
struct Layout<LegacyList44Data> {
    using T = LegacyList44Data;
    static constexpr auto fields = std::make_tuple(QM_FIELD(T, ID), QM_FIELD(T, Valid), QM_FIELD(T, Value1),
                                                   QM_FIELD(T, Bytes1), QM_FIELD(T, Words), QM_FIELD(T, Value2),
                                                   QM_FIELD(T, Bytes2));
};

struct LegacyList52Data {
    std::int32_t ID;
    std::int16_t Valid;
    std::int32_t Value1;
    std::int32_t BlockLength;   // bytes of the companion block entry
    std::int32_t Value3;
    std::array<std::int16_t, 6> Words;
    std::array<std::uint8_t, 2> Bytes1;
    std::array<std::uint8_t, 14> Bytes2;

    bool operator==(const LegacyList52Data&) const = default;
};

template <>
struct Layout<LegacyList52Data> {
    using T = LegacyList52Data;
    static constexpr auto fields = std::make_tuple(
        QM_FIELD(T, ID), QM_FIELD(T, Valid), QM_FIELD(T, Value1), QM_FIELD(T, BlockLength), QM_FIELD(T, Value3),
        QM_FIELD(T, Words), QM_FIELD(T, Bytes1), QM_FIELD(T, Bytes2));
};

// A flag and a byte array of any length. The bytes live in the owning data
// set's block store (offset and length), so the record stays trivially
// copyable and each data set owns its own bytes.
struct LegacyBlobData {
    std::int16_t Flag;
    std::int32_t LowerBound;    // the array's first index as stored
    std::uint32_t Offset;       // into the data set's legacy block bytes
    std::uint32_t Length;       // 0: the array was never dimensioned

    bool operator==(const LegacyBlobData&) const = default;
};

} // namespace qm
