/*
 * Builds update sets for the tests from block specs and turns them into raw file bytes. setOf
 * fills a head and appends blocks whose bytes count up from a chosen first value. headBytes and
 * indexBytes serialize the head and block records through updateHeadFields and updateBlockFields.
 * sameSet compares two sets by those bytes plus their data.
 */
#pragma once
// Small update sets for the tests: blocks laid out as the editing keeps
// them, and the raw files of a set.

#include "update/update_blocks.h"
#include "update/update_records.h"
#include "update/update_set.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

namespace qm::test {

// Bytes run first, first + 1, and so on, wrapping past 255 since they are uint8_t; counting(3, 7)
// gives 7, 8, 9.
inline std::vector<std::uint8_t> counting(std::size_t n, std::uint8_t first = 1)
{
    std::vector<std::uint8_t> bytes(n);
    std::iota(bytes.begin(), bytes.end(), first);
    return bytes;
}

// A set with a V200 header naming model, blocks added from the given files
// at the given start addresses.
struct BlockSpec {
    std::u16string name;
    std::size_t length;
    std::int32_t startAddr;
    std::uint8_t first = 1;
};

inline UpdateSet setOf(std::initializer_list<BlockSpec> blocks, std::string_view model = "K414T")
{
    UpdateSet set;
    set.head.headMark = UpdateHeadMark;
    setByteText(set.head.modelCode, model);
    setByteText(set.head.keyCode, "");
    setByteText(set.head.modelText, "QM73-B");
    setByteText(set.head.versionText, "V1.00");
    // The start address is set after adding because back() is the block addBlockFile just
    // appended.
    for (const BlockSpec& b : blocks) {
        addBlockFile(set, b.name, counting(b.length, b.first), 1252);
        set.blocks.back().startAddr = b.startAddr;
    }
    return set;
}

inline void writeBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    // Opening without append truncates any earlier file at the path, so each call leaves exactly
    // these bytes.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A size below UpdateHeadSize yields a cut-short header, which the tests use to build the shorter
// layouts.
inline std::vector<std::uint8_t> headBytes(const UpdateHead& head, std::size_t size = UpdateHeadSize)
{
    std::vector<std::uint8_t> bytes(size);
    RecordBytesWriter writer(bytes);
    updateHeadFields(writer, head);
    return bytes;
}

inline std::vector<std::uint8_t> indexBytes(const std::vector<UpdateBlock>& blocks)
{
    // Record i occupies the UpdateBlockSize bytes starting at i * UpdateBlockSize, each written
    // through its own subspan writer.
    std::vector<std::uint8_t> bytes(blocks.size() * UpdateBlockSize);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        RecordBytesWriter writer(std::span<std::uint8_t>(bytes).subspan(i * UpdateBlockSize, UpdateBlockSize));
        updateBlockFields(writer, blocks[i]);
    }
    return bytes;
}

// Sets are compared by their serialized head and index bytes rather than field by field, so two
// sets match exactly when they would be written to the same files.
inline bool sameSet(const UpdateSet& a, const UpdateSet& b)
{
    auto headOf = [](const UpdateSet& s) { return headBytes(s.head); };
    return headOf(a) == headOf(b) && indexBytes(a.blocks) == indexBytes(b.blocks) && a.data == b.data;
}

} // namespace qm::test
