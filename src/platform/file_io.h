#pragma once
// Whole-file reads for the program's own small files, reads of a part of a
// file, and the safe replacement of a file.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <system_error>
#include <vector>

namespace qm {

// The file's bytes when it holds at most maxBytes; nothing when it is
// missing, not a regular file, cannot be read, holds more, or the memory
// for it cannot be had.
std::optional<std::vector<std::uint8_t>> readFileBytes(const std::filesystem::path& path, std::size_t maxBytes);

// Up to count bytes of the file from offset on, fewer where the file ends
// first; nothing when it is missing, not a regular file, cannot be read or
// the memory for them cannot be had.
std::optional<std::vector<std::uint8_t>> readFileRange(const std::filesystem::path& path, std::uint64_t offset,
                                                       std::size_t count);

// Who may read and write the file that a replacement puts in place.
enum class FileAccess {
    // The rights of the file it replaces; for a file that was not there,
    // those the user's umask leaves.
    Kept,
    // Its owner alone, whatever the file had: for files that hold the
    // radio's password or keys.
    OwnerOnly,
};

// Writes the parts, one after the other, into a new file beside `file`, and
// then puts it in the place of `file`. Until the new file is complete the
// old one stays as it was; on a failure the new file is removed and the
// error is returned. When `file` is a symbolic link, the file it points to
// is replaced and the link kept.
std::error_code replaceFile(const std::filesystem::path& file,
                            std::span<const std::span<const std::uint8_t>> parts,
                            FileAccess access = FileAccess::Kept);

// Takes the bytes of a file, part by part; false when they could not be
// written.
using FileSink = std::function<bool(std::span<const std::uint8_t>)>;

// As replaceFile, for a file too large to hold in memory: produce gives the
// new file's bytes to the sink, part by part, and returns false to give up
// (the old file then stays). An exception from produce leaves the old file
// too, and goes on to the caller.
std::error_code replaceFileStreamed(const std::filesystem::path& file,
                                    const std::function<bool(const FileSink& sink)>& produce,
                                    FileAccess access = FileAccess::Kept);

} // namespace qm
