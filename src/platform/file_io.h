#pragma once
// Whole-file reads for the program's own small files.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace qm {

// The file's bytes; nothing when it is missing, not a regular file or cannot
// be read.
std::optional<std::vector<std::uint8_t>> readFileBytes(const std::filesystem::path& path);

} // namespace qm
