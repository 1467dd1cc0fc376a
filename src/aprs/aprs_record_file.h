#pragma once
// The APRS record file (".dat"): the two counts, then all 256 reports and
// all 256 weather reports, used or not, 116,232 bytes. Integers are
// little-endian; a text of N characters takes N bytes of the system code
// page, whole characters only, blank-padded. The layout is described once
// (aprs_record_file.cpp) and walked both ways.

#include "aprs/aprs_records.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <system_error>
#include <vector>

namespace qm {

inline constexpr std::size_t AprsReportBytes = 387;
inline constexpr std::size_t AprsWeatherBytes = 67;
inline constexpr std::size_t AprsRecordFileBytes = 8 + 256 * AprsReportBytes + 256 * AprsWeatherBytes;

std::vector<std::uint8_t> encodeAprsRecordFile(const AprsStore& store, int codePage);
// Nothing unless the bytes are exactly a record file's size and both
// counts lie in 0..256.
std::optional<AprsStore> decodeAprsRecordFile(std::span<const std::uint8_t> bytes, int codePage);

// The store into the file, through a new file that replaces the old one
// only when complete.
std::error_code saveAprsRecordFile(const std::filesystem::path& file, const AprsStore& store, int codePage);
// Nothing when the file cannot be read or is no record file.
std::optional<AprsStore> loadAprsRecordFile(const std::filesystem::path& file, int codePage);

} // namespace qm
