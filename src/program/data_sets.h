#pragma once
// Copies between the working data set and the file-image data set.

#include "program/program_context.h"

#include <memory>

namespace qm {

// Stamps the working header: "K414T", "V101" and the current band code.
void stampFileHead(ProgramContext& ctx);

// Takes the snapshot: stamps the working header ("K414T", "V101", the current
// band code) and copies every list and record of the working set into the
// file-image set. Position zones are not copied.
void getCurAllData(ProgramContext& ctx);

// Copies the file-image set into the working set and derives model, band
// text and limits from its header. A band code outside the band table
// refuses the copy: false, and nothing changes.
bool setCurAllData(ProgramContext& ctx);

// The end of a load: image becomes the file-image set and is copied into
// the working set, as setCurAllData does. The set it replaces is given back
// before the copy, so the working set's pages need not be kept for it. A
// band code outside the band table refuses it: false, and both sets stay.
bool takeFileImage(ProgramContext& ctx, std::unique_ptr<DataSet> image);

} // namespace qm
