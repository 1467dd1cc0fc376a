#pragma once
// The end of every load: whatever a data file of any kind, a related
// model's file or the radio gave is brought into the range that both the
// data file writer and the radio encoders accept, so that what opens can be
// saved and written to the radio.

#include "codeplug/data_set.h"

namespace qm {

// Every value of data into the range the data file carries (fitToFileBody)
// and the encoders accept (fitToImage); a value already in both is left as
// it is.
void fitLoadedData(DataSet& data, int ansiCodePage);

// The same for what a read from the radio decoded, but for the position
// zones: they stay as the radio holds them, since no data file carries the
// working set's table and the decoder reads only what its encoder writes.
void fitReadData(DataSet& data, int ansiCodePage);

} // namespace qm
