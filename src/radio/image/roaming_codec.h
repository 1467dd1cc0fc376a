#pragma once
// The roaming channels and roaming zones in the radio memory image: a
// 32-byte record per channel and a 128-byte record per zone, each list with
// an in-use bitmap. A part of the options codec (option_codec.h).

#include "radio/image/codec_context.h"

namespace qm {

// Writes both bitmaps and the records in use; marks each record written
// when the options' block-write decision allows it (the bitmaps are marked
// with the options' final marks). Throws CodecError at a member or
// frequency that does not fit.
void setRoamingTables(EncodeContext& ctx);
// Reads both lists: a record is in use by its bitmap bit alone. A
// frequency that is not BCD digits keeps its value; a zone's members end at
// the first byte of 250 and up.
void getRoamingTables(DecodeContext& ctx);
// Brings the roaming channels and zones in use into the range the writer
// accepts.
void fitRoamingTables(FitContext& ctx);

} // namespace qm
