#pragma once
// Scan lists in the radio memory image: an in-use bitmap and, per list in
// use, a 132-byte record of its settings, name and 50 member words.

#include "radio/image/codec_context.h"

namespace qm {

// Writes the lists in use (names cleaned in the data set too).
void setCommDataByScan(EncodeContext& ctx);
// Reads every list's in-use bit and the lists in use. A nameless list gets a
// default name; a list without members is not in use. Priority channel
// words 0..4000 are channels (4000 is channel 4000), any other word none.
void getScanFromCommData(DecodeContext& ctx);

// Brings the scan lists in use into the range the encoder accepts.
void fitScanLists(FitContext& ctx);

} // namespace qm
