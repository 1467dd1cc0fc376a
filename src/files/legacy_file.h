#pragma once
// Opening the data files without a version container: the older own files
// (model "K414T", legacy_layout.h) and the record files of the related model
// K212RX (model "K212RXP"), whose reader the K212RX family provides.

#include "common/user_interface.h"
#include "program/program_context.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace qm {

struct OtherModelBodies;

// No older data file is longer: the full layout takes about 40 MB.
inline constexpr std::size_t MaxLegacyFileBytes = 128u << 20;

// LoadLegacyFileData: opens the file at path, as legacyFileLoader() gives it
// to the open procedure. An older own file is read whole into a copy of the
// file-image set, with the upgrades of older contents, and taken over as an
// own file is (takeOverOpenedFile: its values brought into range, the
// fields that changed named); "Load File OK" unless quiet. A file whose
// head names the K212RX model goes to that family's record-file reader. A
// file that cannot be read, ends early, holds a count or length out of
// range, or is of neither model is refused with "The file format is not
// known!" (OTHER/99113): both data sets stay as they were. A counted record
// whose number names no slot of its list stays in the slot it was read
// into (placeRecordsByID).
bool loadLegacyFileData(ProgramContext& ctx, OtherModelBodies& bodies, UserInterface& ui,
                        const std::filesystem::path& path, bool quiet);

// Reads the bytes of an older own data file into data, a copy of the
// file-image set whose fields the file lacks keep their values; the
// counted layout's records end up in the slots their numbers name, with
// the progress window showing the reading. False when the file is refused;
// data is then half filled.
bool parseLegacyFile(ProgramContext& ctx, UserInterface& ui, std::span<const std::uint8_t> file, DataSet& data);

// IsGCall_HeaderEx: true when the header line of a receive-group-list CSV
// file holds the text that marks the wider header of 14 member columns
// (OTHER/11515), matched exactly. An empty text holds nothing; an empty
// marker is in every other text.
bool isGCallHeaderEx(const ProgramContext& ctx, std::u16string_view text);

} // namespace qm
