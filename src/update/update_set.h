#pragma once
// An update set: the firmware or data blocks the radio takes over its boot
// road. On disk a set is three files sharing one base name: the header
// ".SPI", the block index ".CDI" (one 278-byte record a block) and the data
// ".CDD". In memory the set holds exactly its header's counts: one entry a
// block and DataLen data bytes, every block inside the data.
//
// Header and index texts are kept as the bytes stored (the ANSI code page's
// characters, blank- or NUL-filled), so a set is written back as it was read
// and the cipher key is built from the bytes themselves.

#include <array>
#include <span>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

template <std::size_t N>
using ByteText = std::array<std::uint8_t, N>;

inline constexpr std::int32_t UpdateHeadMark = 32;
inline constexpr std::size_t UpdateHeadSize = 51;
inline constexpr std::size_t UpdateHeadSizeWithoutFlag = 50;
inline constexpr std::size_t UpdateHeadSizeV100 = 14;
inline constexpr std::size_t UpdateBlockSize = 278;
// Added files, the data of a set and the flat image stay within this.
inline constexpr std::int64_t UpdateMaxBytes = std::int64_t{128} << 20;

struct UpdateHead {
    std::int32_t headMark = 0;
    std::int16_t blockCount = 0;
    std::int32_t dataLen = 0;
    std::int32_t addrOffset = 0;  // added to every block's address when written
    ByteText<8> modelCode{};
    ByteText<4> keyCode{};
    ByteText<16> modelText{};
    ByteText<8> versionText{};
    std::uint8_t encrypted = 0;
};

struct UpdateBlock {
    ByteText<256> blockName{};  // the file the block came from, without folder
    std::int32_t startAddr = 0;
    std::int32_t blockLen = 0;
    std::int32_t dataOffset = 0;
    std::int16_t blockKind = 0;  // 0 data, 1 instructions
    std::int32_t noEncrypt = 1;
    std::int32_t reserve = 0;
};

// The header layout a set was loaded from: V100 sets open the radio with
// "PROGRAM" and send no identification request.
enum class UpdateLayout : std::uint8_t { V200, V100 };

struct UpdateSet {
    UpdateHead head;
    std::vector<UpdateBlock> blocks;
    std::vector<std::uint8_t> data;
};

// The set's file kind when loaded and where it lives; the working set of
// the run.
struct UpdateState {
    UpdateSet set;
    std::u16string fileName = u"New.spi";
    UpdateLayout layout = UpdateLayout::V200;
    bool noFileName = true;
};

// A stored text as the program reads it: trailing blanks dropped, then cut
// at the first NUL.
std::string_view trimmedBytes(std::span<const std::uint8_t> field);
template <std::size_t N>
std::string_view trimmedBytes(const ByteText<N>& field)
{
    return trimmedBytes(std::span<const std::uint8_t>(field));
}
// Stores bytes into a text field, cut to its width, blanks behind.
void setByteText(std::span<std::uint8_t> field, std::string_view bytes);

// True when the set's data is held enciphered in its data file.
bool isEnciphered(const UpdateHead& head);

// Counts match the header, nothing negative, every block inside the data.
bool isConsistent(const UpdateSet& set);

// The block's name as stored, cleaned: trimmed and blank-filled.
void cleanBlockName(UpdateBlock& block);

} // namespace qm
