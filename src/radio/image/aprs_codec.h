#pragma once
// The APRS settings in the radio memory image: the settings block, the
// call list of 32 entries and the beacon text. A part of the options codec
// (option_codec.h). Texts are one byte per character in the system ANSI
// code page.

#include "radio/image/codec_context.h"

namespace qm {

// Writes the three areas. Without the program's GPS switch the fixed
// position switch is sent as 1. Throws CodecError at the first value that
// does not fit.
void setAprsAreas(EncodeContext& ctx);
// Reads the three areas; every field they hold is overwritten. Without the
// GPS switch the fixed position switch becomes 1. Frequencies and numbers
// that are not BCD digits read as 0.
void getAprsAreas(DecodeContext& ctx);
// Brings the APRS settings into the range the writer accepts.
void fitAprsAreas(FitContext& ctx);

} // namespace qm
