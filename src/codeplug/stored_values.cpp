/*
 * Converts between 1-based dialog positions with 0 for none and the 0-based stored indexes with
 * their none codes, and between stored bytes and flags, values and signed numbers.
 */
#include "codeplug/stored_values.h"

#include "codeplug/image_text.h"

#include <limits>

namespace qm {

std::uint8_t indexToByte(int i, int max)
{
    // i = 3 gives 2; i = 0, or i above max, gives 255.
    return (i >= 1 && i <= max && i <= 256) ? static_cast<std::uint8_t>(i - 1) : NoneByte;
}

int byteToIndex(std::uint8_t b, int max) { return b <= max ? b + 1 : 0; }

std::int32_t indexToLong(std::int32_t i, std::int32_t none) { return (i >= 1 && i <= none) ? i - 1 : none; }

std::int32_t longToIndex(std::int32_t v, std::int32_t max)
{
    // The int32 maximum is excluded because v + 1 would overflow.
    if (v < 0 || v > max || v == std::numeric_limits<std::int32_t>::max())
        return 0;
    return v + 1;
}

void setIndex4(std::span<std::uint8_t> image, std::uint32_t address, std::int32_t i, std::int32_t max)
{
    requireInImage(image.size(), address, 4);
    // i = 5 writes 04 00 00 00.
    std::uint32_t v = (i < 1 || i > max) ? 0xFFFFFFFFu : static_cast<std::uint32_t>(i - 1) & 0x7FFFFFFFu;
    for (int k = 0; k < 4; ++k)
        image[address + k] = static_cast<std::uint8_t>(v >> (8 * k));
}

std::int16_t byte2ToInt(std::uint8_t low, std::uint8_t high, std::int16_t defaultValue)
{
    // high 1, low 44 gives 300.
    return high <= 127 ? static_cast<std::int16_t>(high * 256 + low) : defaultValue;
}

std::uint8_t intLowByte(std::int16_t n) { return static_cast<std::uint8_t>(static_cast<std::uint16_t>(n) & 0xFF); }

// 200 gives -56.
int byteToSigned(std::uint8_t b) { return b < 128 ? b : b - 256; }

std::uint8_t boolToByte(std::int16_t flag) { return flag != 0 ? 1 : 0; }

bool byteToBool(std::int16_t v) { return v >= 1; }

} // namespace qm
