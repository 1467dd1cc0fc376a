#pragma once
// Copies between the working data set and the file-image data set.

#include "program/program_context.h"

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

} // namespace qm
