#pragma once
// The end of every load: whatever a data file of any kind, a related
// model's file or the radio gave is brought into the range that both the
// data file writer and the radio encoders accept, so that what opens can be
// saved and written to the radio. Once the load has taken effect, the user
// is told which fields that changed, before anything is saved.
//
// Each format fits the values it carries, and the data file names the
// fields: their functions are declared here, with the program, and defined
// with the format they belong to, so the program holds no format.

#include "codeplug/data_parts.h"
#include "codeplug/data_set.h"
#include "common/user_interface.h"
#include "program/program_context.h"

#include <string>
#include <vector>

namespace qm {

// The fields of one block of the data file (a list or a record) that a fit
// changed, each once, in the order the file holds them.
struct FittedBlock {
    std::string block;                // "channels"
    std::vector<std::string> fields;  // "RX_Fre", "Power"

    bool operator==(const FittedBlock&) const = default;
};

// The blocks a fit changed, in the order the data file holds them.
using FittedFields = std::vector<FittedBlock>;

// Every value of data into the range the data file carries (fitToFileBody)
// and the encoders accept (fitToImage); a value already in both is left as
// it is. Returns the fields that changed.
FittedFields fitLoadedData(DataSet& data, int ansiCodePage);

// The same for what a read from the radio decoded into the parts of data
// (the rest of a scratch set is taken from no one), but for the position
// zones: they stay as the radio holds them, since no data file carries the
// working set's table and the decoder reads only what its encoder writes.
FittedFields fitReadData(DataSet& data, int ansiCodePage, DataParts parts = DataParts::all());

// Language text 302534 of section "OTHER", then a line for each block, its
// name and its fields ("channels: RX_Fre, Power"); nothing when no field
// changed. Shown once a load has taken effect.
void showFittedFields(const ProgramContext& ctx, UserInterface& ui, const FittedFields& fitted);

// ---- the formats' parts ----

// The data file (files/body_writer.cpp): every value the body carries into
// the range the writer stores and the reader gives back.
void fitToFileBody(DataSet& data);

// The radio image (radio/image/whole_image.cpp): every value the encoders
// write into the range they accept, leaving alone what they accept: counts
// down to what their lists hold and to the digits their texts have,
// numbers into their bytes, characters without a one-byte code in the
// ANSI code page to "?".
void fitToImage(DataSet& data, int ansiCodePage);

// The data file's names (files/change_detection.cpp): every field in which
// a and b differ, each once, in the order the data file holds them: the
// fields the file carries, its header and position zones among them, then
// those change detection compares besides.
FittedFields differingFields(DataSet& a, DataSet& b);

} // namespace qm
