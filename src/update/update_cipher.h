#pragma once
// The cipher of an update set's data file: the data XORed with a 16-byte
// key, block of 16 by block of 16; the bytes behind the last full block are
// left as they are. Applying it twice gives the data back, so the same
// function enciphers and deciphers.
//
// The key: a constant of the program, the set's model code and key code as
// stored (each trimmed), then a fill byte up to 16 bytes.

#include "update/update_set.h"

#include <array>
#include <cstdint>
#include <span>

namespace qm {

inline constexpr std::array<std::uint8_t, 4> UpdateKeyConstant = {'Q', 'M', '7', '3'};
inline constexpr std::uint8_t UpdateKeyFill = '#';

using UpdateKey = std::array<std::uint8_t, 16>;

UpdateKey updateKey(const UpdateHead& head);

// dst receives src enciphered (or deciphered); dst holds at least src's size.
void applyUpdateCipher(std::span<const std::uint8_t> src, std::span<std::uint8_t> dst, const UpdateKey& key);

} // namespace qm
