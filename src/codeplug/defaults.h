#pragma once
// The records of a new code plug: fixed values and the band's frequency
// ranges. program/new_code_plug.h builds the whole new code plug of the run
// from them.

#include "codeplug/band_table.h"
#include "codeplug/data_set.h"
#include "codeplug/radio_info.h"

#include <chrono>

namespace qm {

// Sets every field the defaults name in every list and record but the
// channels' templates (every channel is left unused and numbered). Every
// other field keeps what it held (zero at start, the previous code plug
// after File > New).
void initDefaultRecords(DataSet& d, const BandState& band);

// Every channel record unused and numbered (ID index + 1), its pending
// contact references none; the other fields keep their values.
void clearCH(std::array<ChannelData, ChannelCount>& channels);

// Start values of the radio information record for the given day.
void initRadioInfo(RadioInfoData& info, std::chrono::year_month_day today);

} // namespace qm
