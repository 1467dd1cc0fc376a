#pragma once
// Name texts in the radio memory image. Texts are stored as the bytes of a
// code page: in a fixed field (the text, then zero bytes to the end), or in
// the packed text store of the received contacts, where a text runs on from
// one 256 KiB bank into the next. Readers stop at the first 0 or FF byte.
//
// The caller passes the code page of the names (936, the system's code page,
// or GermanEditionNames for the German edition's rule, which only the fixed
// fields follow) and the image bytes; every routine reads and writes only inside the field it is
// given and throws std::out_of_range when that field does not lie inside the
// image.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace qm {

// Throws std::out_of_range unless the length bytes from address lie inside
// an image of imageSize bytes.
void requireInImage(std::size_t imageSize, std::uint64_t address, std::size_t length);

// Radio address of byte i of a text that starts at start in the packed text
// store: only the first 100,000 bytes of each 256 KiB bank hold text, and a
// text runs on at the start of the next bank.
std::uint32_t getBankAddr(std::uint32_t start, std::uint32_t i);

// The text of the field of length bytes at address: the bytes up to the
// first 0 or FF byte (all of them when there is none), converted and
// cleaned (rtrimNullStr). Records store it with FixedText::assignWithNul.
std::u16string getStrFromCommData(std::span<const std::uint8_t> image, std::uint32_t address,
                                  std::size_t length, int codePage);

// Writes exactly length bytes at address: the text's bytes, then zero
// bytes to the end of the field. A text longer than the field keeps the
// bytes that fit (no terminator then); a double-byte character that would
// not fit whole is left out rather than split.
void setStrToCommData(std::span<std::uint8_t> image, std::uint32_t address, std::u16string_view text,
                      std::size_t length, int codePage);

struct BankText {
    std::u16string text;   // converted and cleaned, as getStrFromCommData
    std::size_t consumed;  // terminator position + 1, or length when none was found
};

// As getStrFromCommData, byte i of the field read at getBankAddr(start, i).
BankText getBankStrFromCommData(std::span<const std::uint8_t> image, std::uint32_t start, std::size_t length,
                                int codePage);

// Writes the text's bytes, at most length of them (a double-byte character
// is not split), byte i at getBankAddr(start, i); no terminator and no
// padding. Gives the number of bytes written.
std::size_t setBankStrToCommData(std::span<std::uint8_t> image, std::uint32_t start, std::u16string_view text,
                                 std::size_t length, int codePage);

} // namespace qm
