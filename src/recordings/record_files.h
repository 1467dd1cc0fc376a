#pragma once
// The radio's removable drive in file mode: the probe files that tell it
// from other drives, the path of each recording's MP3 file on it, and the
// copies of those files; also the texts the recording list shows.

#include "recordings/record_list.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The radio's 16 characters name four probe files of 4 characters each,
// SRNMB/1xxxx.mp3 to SRNMB/4xxxx.mp3 relative to the drive's root. Only a
// text of 16 letters or digits names files; any other gives none.
using ProbePaths = std::array<std::filesystem::path, 4>;
std::optional<ProbePaths> probePaths(std::u16string_view probeNameText);

// The first candidate (in the order given) that holds all four probes as
// regular files; none when no candidate does or there are no probes.
std::optional<std::filesystem::path> findRadioDrive(const std::vector<std::filesystem::path>& candidates,
                                                    const std::optional<ProbePaths>& probes);

// 0..9 as digits, 10..35 as "A".."Z", anything above as "0".
char16_t base36Char(unsigned value);

// The recording's file below the drive's root: two-digit year, month and
// day as base-36 digits, then the folder (RX: its RX folder or "R"; TX:
// its TX folder or "T"; other kinds none), "/", then hour, minute and
// second as two digits each and ".mp3". 2024-10-20 10:30:15 digital RX:
// 24AKR/103015.mp3.
std::filesystem::path recordPath(const std::filesystem::path& driveRoot, const RecordInfo& entry);

// H:MM:SS, the hours mod 60.
std::u16string showDuration(std::int32_t seconds);
// yyyy-MM-dd hh:mm:ss, with hour, minute and second each mod 100.
std::u16string showDateTime(const RecordInfo& entry);
// The call number of a digital recording; empty for the others.
std::u16string showCallId(std::int32_t callNumber, std::uint8_t kind);

// Names of the copies Export All makes: the date-time with "_RX" or "_TX"
// for receive and transmit recordings, ":" written "-" and " " written "_",
// then ".mp3"; a name already given gets "_2", "_3", ... before ".mp3".
std::vector<std::u16string> exportNames(std::span<const RecordInfo> list);

// Copies source to destination through a temporary file beside the
// destination that then replaces it: an existing destination stays as it
// was unless the copy is complete. False when the copy failed.
bool copyRecordFile(const std::filesystem::path& source, const std::filesystem::path& destination);

} // namespace qm
