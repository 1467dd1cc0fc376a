#pragma once
// Stored values and list indexes as the radio memory image and the records
// hold them. Dialogs number list entries from 1 (0 = none); stored indexes
// are 0-based with a none code: 255 in a byte, FF FF FF FF in four image
// bytes, a caller-chosen value in a 32-bit field.

#include <cstdint>
#include <span>

namespace qm {

inline constexpr std::uint8_t NoneByte = 255;

// Dialog position i (1-based) to a stored byte: i - 1 when 1 <= i <= max,
// else 255.
std::uint8_t indexToByte(int i, int max);
// Stored byte to dialog position: b + 1 when b <= max, else 0.
int byteToIndex(std::uint8_t b, int max);
// Dialog position to a stored 32-bit index: i - 1 when 1 <= i <= none, else
// none (the none code is also the upper bound).
std::int32_t indexToLong(std::int32_t i, std::int32_t none);
// Stored 32-bit index to dialog position: v + 1 when 0 <= v <= max, else 0
// (so FF FF FF FF, read as -1, gives 0).
std::int32_t longToIndex(std::int32_t v, std::int32_t max);

// Writes the stored form of dialog position i into image bytes
// address..address+3: FF FF FF FF when i < 1 or i > max, else i - 1
// little-endian with the top bit cleared. Throws std::out_of_range when the
// four bytes are not inside the image.
void setIndex4(std::span<std::uint8_t> image, std::uint32_t address, std::int32_t i, std::int32_t max);

// high x 256 + low when high <= 127 (0..32767), else the default.
std::int16_t byte2ToInt(std::uint8_t low, std::uint8_t high, std::int16_t defaultValue);
// Low byte of n's two's complement form (-1 gives 255).
std::uint8_t intLowByte(std::int16_t n);
// b when b < 128, else b - 256.
int byteToSigned(std::uint8_t b);
// A control's flag (true is -1) to the stored flag: 1 when non-zero, else 0.
std::uint8_t boolToByte(std::int16_t flag);
// A stored flag to a check box state: true when v >= 1.
bool byteToBool(std::int16_t v);

} // namespace qm
