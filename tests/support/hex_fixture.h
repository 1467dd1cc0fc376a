#pragma once
// Files and radio images written by hand as commented hex text:
//
//   # a comment, to the end of the line
//   @800000      the address of the bytes that follow (radio images)
//   4B 34 31     bytes in hexadecimal
//   00*421       a byte repeated 421 times; 0100*249: the two bytes 01 00, 249 times
//   "K414T"      the letters (no blanks), one byte each, without a 0 after them
//
// A fixture that does not parse fails the test that reads it.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qm::test {

struct HexChunk {
    std::uint32_t address = 0;
    std::vector<std::uint8_t> bytes;
};

// The chunks of the fixture in their order; bytes before the first address
// line start at address 0.
std::vector<HexChunk> readHexChunks(const std::filesystem::path& path);

// The bytes of a fixture without address lines.
std::vector<std::uint8_t> readHexBytes(const std::filesystem::path& path);

// A fixture of tests/, by its path below that folder.
std::filesystem::path fixturePath(std::string_view relative);

// Where the written bytes differ from the expected ones, offset by offset;
// empty when they are alike.
std::string byteDifferences(const std::vector<std::uint8_t>& expected, const std::vector<std::uint8_t>& written);

} // namespace qm::test
