#pragma once
// The body writer: builds the body of a "V1299" data file from the
// file-image data set, walking the body layout (body_layout.h) block by
// block.

#include "codeplug/data_set.h"
#include "codeplug/packed_contacts.h"
#include "files/file_body.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

struct BodyWriteSettings {
    std::u16string_view editionCode;  // the edition read at start-up: decides how contacts are stored
    int codePage = 1252;              // the system ANSI code page of the texts
    // The layout version to build. Saving always builds the newest; older
    // layouts serve the tests of the reader's upgrade of older files.
    int version = LatestFileVersion;
};

struct FileBodyResult {
    std::vector<std::uint8_t> body;  // the whole body; empty after a failure
    std::int16_t contactPackFlag = 0;
    std::string error;               // why the body could not be built; empty on success

    bool ok() const { return error.empty(); }
};

// 1 when the digital contacts are stored packed: the "Soft_English" edition.
std::int16_t contactPackFlagFor(std::u16string_view editionCode);

// Set_FileData_Ver: builds the whole body from a data set, which it reads
// and does not change: records the layout tidies first (receive group lists
// lose members after an empty one) are written from tidied copies, and the
// contact lists are packed into a store of the writer's own. A body that
// cannot be stored exactly (a value its field cannot hold, more received
// contacts or friends than the file's length fields can count) is not built:
// the result names the record and field, and nothing should be written.
FileBodyResult setFileDataVer(DataSet& data, const BodyWriteSettings& settings);

// The same for the body sections first..last only (the whole body is 1..37).
FileBodyResult writeBodySections(DataSet& data, const BodyWriteSettings& settings, int firstSection,
                                 int lastSection);

// Tidies the records of a set as the body holds them (Check_GCall_Count on
// the receive group lists), so that a snapshot of a saved set is what the
// file holds.
void tidyAsTheFileHoldsIt(DataSet& data);

} // namespace qm
