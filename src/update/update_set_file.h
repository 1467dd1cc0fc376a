#pragma once
// Loading and saving update sets: the header ".SPI" names the set; its
// index and data files are the same path with the last three characters
// replaced by "CDI" and "CDD".
//
// A load reads into a set of its own and checks every count, length and
// offset before it allocates or uses it; the working set changes only when
// the whole set was taken. A save writes the three files beside their
// targets and puts them in place only when all are complete.

#include "update/update_set.h"

#include <filesystem>
#include <string>

namespace qm {

class UserInterface;
struct ProgramContext;

struct UpdateSetPaths {
    std::filesystem::path header, index, data;
};
UpdateSetPaths updateSetPaths(const std::filesystem::path& header);

enum class UpdateLoadFailure : std::uint8_t {
    None,
    HeaderLength,  // neither 51, 50 nor 14 bytes
    HeadMark,      // not 32: refused without a message
    HeaderRead,    // missing or unreadable header
    IndexRead,     // index missing, short or naming bytes outside the data
    DataShort,     // data file shorter than DataLen, or DataLen out of range
    DataRead,
};

struct UpdateLoad {
    UpdateLoadFailure failure = UpdateLoadFailure::None;
    UpdateSet set;
    UpdateLayout layout = UpdateLayout::V200;
};

UpdateLoad loadUpdateSet(const std::filesystem::path& header);

enum class UpdateSaveFailure : std::uint8_t { None, Header, Index, Data };

// Always the 51-byte header; data held deciphered is saved plain with its
// flag 0, so the set loads back as it is.
UpdateSaveFailure saveUpdateSet(const UpdateSet& set, const std::filesystem::path& header);

// The load of the set named by update.fileName (Read_SPI_File): its
// failure messages shown, the working set replaced only on success.
bool readSpiFile(ProgramContext& ctx, UpdateState& update, UserInterface& ui);
// Save_Update_Set: the working set to the files of update.fileName.
bool saveWorkingUpdateSet(ProgramContext& ctx, UpdateState& update, UserInterface& ui);

} // namespace qm
