/*
 * Reads and writes name texts in the radio memory image, either in fixed fields or in the banked
 * text store. Every entry point checks its bytes with requireInImage before it touches the image.
 * Banked routines map each byte position through getBankAddr, because a text's bytes need not be
 * contiguous. Reads gather the bytes before a terminator, then decode and trim them through
 * cleanText. Writes encode with codepage::encodeCut, or with the German edition's byte rule for
 * fixed fields.
 */
#include "codeplug/image_text.h"

#include "codeplug/fixed_text.h"
#include "platform/code_page.h"
#include "platform/system_code_pages.h"

#include <stdexcept>

namespace qm {
namespace {

constexpr std::uint64_t BankSize = 0x40000;       // 256 KiB
constexpr std::uint64_t BankTextBytes = 100000;   // used part of each bank

bool isTerminator(std::uint8_t b) { return b == 0x00 || b == 0xFF; }

std::u16string cleanText(const std::string& bytes, int codePage)
{
    return rtrimNullStr(codepage::decode(bytes, codePage));
}

// The German edition's bytes of a text: the low and then the high byte of
// each character code, zero bytes dropped, cut before the first character
// whose bytes would not all fit.
std::string germanEditionBytes(std::u16string_view text, std::size_t maxBytes)
{
    std::string out;
    for (char16_t u : text) {
        // A character keeps only its nonzero bytes; 0x0041 keeps one byte and a code with both
        // bytes nonzero keeps two, and the text stops at the first one that would overflow
        // maxBytes.
        const std::uint8_t unit[] = {static_cast<std::uint8_t>(u & 0xFF), static_cast<std::uint8_t>(u >> 8)};
        std::size_t kept = (unit[0] != 0) + (unit[1] != 0);
        if (out.size() + kept > maxBytes)
            break;
        for (std::uint8_t b : unit)
            if (b != 0)
                out.push_back(static_cast<char>(b));
    }
    return out;
}

} // namespace

void requireInImage(std::size_t imageSize, std::uint64_t address, std::size_t length)
{
    // The order of the tests keeps the subtraction from wrapping and address + length from
    // overflowing. With a 100-byte image and address 90, length 10 passes and length 11 throws.
    if (address > imageSize || length > imageSize - address)
        throw std::out_of_range("field outside the radio memory image");
}

std::uint32_t getBankAddr(std::uint32_t start, std::uint32_t i)
{
    // The 64-bit sum keeps start + i from overflowing. Example: start 99,998 and i 5 give a =
    // 100,003, past the bank's 100,000 text bytes, so the byte maps to 262,144 + 3 = 262,147, the
    // fourth byte of the next bank.
    std::uint64_t a = std::uint64_t{start} + i;
    std::uint64_t r = a % BankSize;
    if (r < BankTextBytes)
        return static_cast<std::uint32_t>(a);
    return static_cast<std::uint32_t>(a - r + BankSize + (r - BankTextBytes));
}

std::u16string getStrFromCommData(std::span<const std::uint8_t> image, std::uint32_t address,
                                  std::size_t length, int codePage)
{
    requireInImage(image.size(), address, length);
    std::string bytes;
    // The check above covers the whole field, so every index in this loop stays inside the image.
    for (std::size_t i = 0; i < length && !isTerminator(image[address + i]); ++i)
        bytes.push_back(static_cast<char>(image[address + i]));
    return cleanText(bytes, codePage);
}

void setStrToCommData(std::span<std::uint8_t> image, std::uint32_t address, std::u16string_view text,
                      std::size_t length, int codePage)
{
    requireInImage(image.size(), address, length);
    // The German edition's rule applies only here; the banked writer always uses encodeCut.
    std::string bytes = codePage == GermanEditionNames ? germanEditionBytes(text, length)
                                                        : codepage::encodeCut(text, codePage, length);
    for (std::size_t i = 0; i < length; ++i)
        image[address + i] = i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0;
}

BankText getBankStrFromCommData(std::span<const std::uint8_t> image, std::uint32_t start, std::size_t length,
                                int codePage)
{
    std::string bytes;
    // Without a terminator the whole field counts as consumed.
    std::size_t consumed = length;
    for (std::size_t i = 0; i < length; ++i) {
        std::uint32_t a = getBankAddr(start, static_cast<std::uint32_t>(i));
        // Each byte is checked on its own, because the mapped addresses jump across bank gaps.
        requireInImage(image.size(), a, 1);
        if (isTerminator(image[a])) {
            consumed = i + 1;
            break;
        }
        bytes.push_back(static_cast<char>(image[a]));
    }
    return {cleanText(bytes, codePage), consumed};
}

std::size_t setBankStrToCommData(std::span<std::uint8_t> image, std::uint32_t start, std::u16string_view text,
                                 std::size_t length, int codePage)
{
    std::string bytes = codepage::encodeCut(text, codePage, length);
    // All addresses are checked before the first write, so a text that would leave the image
    // throws with the image unchanged.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        requireInImage(image.size(), getBankAddr(start, static_cast<std::uint32_t>(i)), 1);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        image[getBankAddr(start, static_cast<std::uint32_t>(i))] = static_cast<std::uint8_t>(bytes[i]);
    return bytes.size();
}

} // namespace qm
