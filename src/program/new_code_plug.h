#pragma once
// The new code plug: what the program holds before anything is loaded or
// read.

#include "program/program_context.h"

namespace qm {

// Builds the default code plug in the working set (the default records, the
// first two channels and the VFOs from the channel template) and takes the
// snapshot. Only the fields the defaults name are set; every other field
// keeps what it held.
void initAllData(ProgramContext& ctx);

} // namespace qm
