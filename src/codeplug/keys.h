#pragma once
// Code pairs and the AES and ARC4 encryption keys.

#include "codeplug/record_layout.h"

namespace qm {

// Two values 1..65535, shown as four hexadecimal digits. No ID, no Valid.
struct EMG_CodeData {
    std::int32_t Code_N;
    std::int32_t Code_E;

    bool operator==(const EMG_CodeData&) const = default;
};

template <>
struct Layout<EMG_CodeData> {
    using T = EMG_CodeData;
    static constexpr auto fields = std::make_tuple(QM_FIELD(T, Code_N), QM_FIELD(T, Code_E));
};

struct AESKeyData {
    std::uint8_t KeySet;      // key entered; 0 no key
    std::uint8_t KeyNo;
    FixedText<64> KeyText;    // hexadecimal digits
    std::uint8_t KeyOpt;
    std::array<std::uint8_t, 30> Reserved;

    bool operator==(const AESKeyData&) const = default;
};

template <>
struct Layout<AESKeyData> {
    using T = AESKeyData;
    static constexpr auto fields = std::make_tuple(QM_FIELD(T, KeySet), QM_FIELD(T, KeyNo), QM_FIELD(T, KeyText),
                                                   QM_FIELD(T, KeyOpt), QM_FIELD(T, Reserved));
};

struct ARC4KeyData {
    std::uint8_t KeySet;
    std::uint8_t KeyNo;
    FixedText<10> KeyText;    // the 40-bit key in hexadecimal
    std::array<std::uint8_t, 11> Reserved;

    bool operator==(const ARC4KeyData&) const = default;
};

template <>
struct Layout<ARC4KeyData> {
    using T = ARC4KeyData;
    static constexpr auto fields = std::make_tuple(QM_FIELD(T, KeySet), QM_FIELD(T, KeyNo), QM_FIELD(T, KeyText),
                                                   QM_FIELD(T, Reserved));
};

} // namespace qm
