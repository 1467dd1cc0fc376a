#pragma once
// Whole-file reads for the program's own small files, reads of a part of a
// file, and the safe replacement of a file.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <system_error>
#include <vector>

namespace qm {

// The file's bytes; nothing when it is missing, not a regular file or cannot
// be read.
std::optional<std::vector<std::uint8_t>> readFileBytes(const std::filesystem::path& path);

// Up to count bytes of the file from offset on, fewer where the file ends
// first; nothing when it is missing, not a regular file or cannot be read.
std::optional<std::vector<std::uint8_t>> readFileRange(const std::filesystem::path& path, std::uint64_t offset,
                                                       std::size_t count);

// Writes the parts, one after the other, into a new file beside `file` that
// only its owner may read and write, and then puts it in the place of
// `file`. Until the new file is complete the old one stays as it was; on a
// failure the new file is removed and the error is returned. When `file` is
// a symbolic link, the file it points to is replaced and the link kept.
std::error_code replaceFile(const std::filesystem::path& file,
                            std::span<const std::span<const std::uint8_t>> parts);

} // namespace qm
