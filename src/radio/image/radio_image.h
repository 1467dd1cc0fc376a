#pragma once
// The radio memory image: one byte for every address of the radio's
// 128 MiB memory. The codec fills it from the code plug before a write and
// reads the code plug back from it after a read; the link moves it in
// 16-byte units. It lives for one transfer and starts as zeros.
//
// Also the unit map: one byte per 16-byte unit of the same address space,
// the shape of the transfer plan and of the production map.

#include "platform/zeroed_pages.h"
#include "radio/link/transfer_plan.h"

#include <cstdint>
#include <span>

namespace qm {

class RadioImage {
public:
    RadioImage() : pages_(RadioAddressSpace) {}

    // Every byte 0: ClearCommData, before a read or a write.
    void clear() { pages_.clear(); }

    // Byte access; an address outside the image throws std::out_of_range.
    std::uint8_t at(std::uint32_t address) const { return pages_.data()[checked(address, 1)]; }
    void put(std::uint32_t address, std::uint8_t value) { pages_.data()[checked(address, 1)] = value; }

    // length bytes from address, checked as a whole.
    std::span<const std::uint8_t> bytes(std::uint32_t address, std::uint32_t length) const
    {
        return {pages_.data() + checked(address, length), length};
    }
    std::span<std::uint8_t> bytes(std::uint32_t address, std::uint32_t length)
    {
        return {pages_.data() + checked(address, length), length};
    }

    // 16-bit little-endian word.
    std::uint16_t word(std::uint32_t address) const;
    void putWord(std::uint32_t address, std::uint16_t value);
    // 32-bit little-endian number.
    std::uint32_t longAt(std::uint32_t address) const;
    void putLong(std::uint32_t address, std::uint32_t value);

    // In-use bitmaps: bit (i mod 8) of the byte at base + i / 8.
    bool bit(std::uint32_t base, int i) const { return (at(base + i / 8) >> (i % 8)) & 1; }
    void orBit(std::uint32_t base, int i, bool on);

    // The whole image, for the link and for tests.
    std::span<std::uint8_t> all() { return {pages_.data(), RadioAddressSpace}; }
    std::span<const std::uint8_t> all() const { return {pages_.data(), RadioAddressSpace}; }

private:
    static std::uint32_t checked(std::uint32_t address, std::uint32_t length);

    ZeroedPages pages_;
};

// One byte per 16-byte unit of the radio address space; entry u covers the
// addresses 16u .. 16u + 15. Starts as zeros.
class UnitMap {
public:
    UnitMap() : pages_(PlanUnitCount) {}

    // Every entry 0 (for the production map: ClearAutoTestMap).
    void clear() { pages_.clear(); }
    std::span<std::uint8_t> entries() { return {pages_.data(), PlanUnitCount}; }
    std::span<const std::uint8_t> entries() const { return {pages_.data(), PlanUnitCount}; }

private:
    ZeroedPages pages_;
};

} // namespace qm
