#pragma once
// The new code plug: what the program holds before anything is loaded or
// read, built from fixed values and the current band's frequency ranges.

#include "app/program_context.h"

#include <chrono>

namespace qm {

// Builds the default code plug in the working set and takes the snapshot.
// Only the fields the defaults name are set; every other field keeps what
// it held (zero at start, the previous code plug after File > New).
void initAllData(ProgramContext& ctx);

// Every channel record unused and numbered (ID index + 1), its pending
// contact references none; the other fields keep their values.
void clearCH(std::array<ChannelData, ChannelCount>& channels);

// Start values of the radio information record for the given day.
void initRadioInfo(RadioInfoData& info, std::chrono::year_month_day today);

} // namespace qm
