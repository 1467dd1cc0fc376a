#pragma once
// The default channel template of the run: new channels start from it, the
// user can edit it, and it survives between runs in "Default.ini" of the
// user's configuration folder (one channel record in packed form from byte
// 0).

#include "codeplug/default_channel.h"
#include "program/program_context.h"

namespace qm {

inline constexpr const char* DefaultChannelFile = "Default.ini";

// Template from Default.ini, or the built-in one when the file is missing
// or cannot be read whole.
void loadDefaultChannel(ProgramContext& ctx);
// Writes the template to Default.ini; false when the file cannot be written
// (the template in memory stays as it is), which is reported.
bool saveDefaultChannel(ProgramContext& ctx);

// A channel for row number (1-based) made from the template, not yet in use:
// the band's middle frequency and the template's name made unique.
ChannelData getDefaultChannel(const ProgramContext& ctx, int number);
// Writes an in-use channel made from the template into the working set's
// channel row, named "Channel " and the row designation.
void placeDefaultChannel(ProgramContext& ctx, int row, double rx, int dup, double offset);

} // namespace qm
