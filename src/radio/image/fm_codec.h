#pragma once
// FM broadcast channels in the radio memory image: a 4-byte entry per
// channel (the frequency as BCD digits of 10 kHz units), the FM VFO's
// entry, and the in-use and scan bitmaps.

#include "radio/image/codec_context.h"

namespace qm {

void setCommDataByFM(EncodeContext& ctx);
// The FM VFO is always in use and never scanned; a channel whose entry is
// not BCD digits becomes unused.
void getFMFromCommData(DecodeContext& ctx);

// Brings the frequencies of the channels in use into what six BCD digits of
// 10 kHz units hold.
void fitFm(FitContext& ctx);

} // namespace qm
