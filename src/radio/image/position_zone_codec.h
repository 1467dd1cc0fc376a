#pragma once
// Position zones and auto-repeater offsets in the radio memory image: two
// small fixed tables written whole.

#include "radio/image/codec_context.h"

namespace qm {

// Every position zone in its 32-byte slot (each field one byte, the range
// a 32-bit number), marked whatever the block write flags say.
void setCommDataByZoneBars(EncodeContext& ctx);
// A range whose top byte is 80h or more does not fit: an error.
void getZoneBarsFromCommData(DecodeContext& ctx);

// Every offset as a 32-bit count of 10 Hz units.
void setCommDataByAutoRepFreqs(EncodeContext& ctx);
// The count's top bit is dropped; an offset above 260 MHz or below
// 0.001 MHz reads as 0 (empty).
void getAutoRepFreqsFromCommData(DecodeContext& ctx);

// Bring the position zones and the auto-repeater offsets into the range the
// encoders accept.
void fitPositionZones(FitContext& ctx);
void fitAutoRepFreqs(FitContext& ctx);

} // namespace qm
