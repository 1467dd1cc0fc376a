#pragma once
// Tools > Export: the code plug as a data file of the related model K212RXP
// (k212rxp_layout.h).

#include "common/user_interface.h"
#include "program/program_context.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace qm {

// ExportFileData: writes the working set to path in the K212RXP layout and
// shows "Export File OK"; true when written. The file replaces one of that
// name only once it is complete, and only its owner may read it (it holds
// the radio's password). Any failure shows "The file format is not known!"
// (OTHER/99113) and leaves an existing file as it was. Neither data set
// changes.
bool exportFileData(const ProgramContext& ctx, UserInterface& ui, const std::filesystem::path& path);

// The bytes of that file. Throws RecordFileError when the working set holds
// what the layout cannot store.
std::vector<std::uint8_t> k212rxpFileBytes(const ProgramContext& ctx);

} // namespace qm
