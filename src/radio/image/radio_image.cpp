/*
 * Implements the bounds check and the little-endian word and long accessors of the radio memory
 * image. Each accessor works on a checked span taken from bytes.
 */
#include "radio/image/radio_image.h"

#include <stdexcept>

namespace qm {

std::uint32_t RadioImage::checked(std::uint32_t address, std::uint32_t length)
{
    // The length test subtracts instead of adding, so address + length cannot wrap past 32 bits
    // and slip under the limit.
    if (address >= RadioAddressSpace || length > RadioAddressSpace - address)
        throw std::out_of_range("radio address outside the image");
    return address;
}

std::uint16_t RadioImage::word(std::uint32_t address) const
{
    auto b = bytes(address, 2);
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

void RadioImage::putWord(std::uint32_t address, std::uint16_t value)
{
    auto b = bytes(address, 2);
    b[0] = static_cast<std::uint8_t>(value & 0xFF);
    b[1] = static_cast<std::uint8_t>(value >> 8);
}

std::uint32_t RadioImage::longAt(std::uint32_t address) const
{
    auto b = bytes(address, 4);
    // b[3] is widened to uint32 before its 24-bit shift; the other bytes promote to int and stay
    // below bit 31.
    return b[0] | b[1] << 8 | b[2] << 16 | std::uint32_t{b[3]} << 24;
}

void RadioImage::putLong(std::uint32_t address, std::uint32_t value)
{
    auto b = bytes(address, 4);
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void RadioImage::orBit(std::uint32_t base, int i, bool on)
{
    // Only sets bits: with on false the byte is left as it is. For i = 10, bit 2 of the byte at
    // base + 1 is set.
    if (on)
        put(base + i / 8, static_cast<std::uint8_t>(at(base + i / 8) | (1u << (i % 8))));
}

} // namespace qm
