#pragma once
// The 5-tone settings in the radio memory image: 100 encode entries (the
// channels' 5-tone IDs) with an in-use bitmap, 16 decode entries, the 16
// user tones, the settings and the start and end codes. Tone digits are the
// hexadecimal digits, E the repeat tone.

#include "radio/image/codec_context.h"

namespace qm {

// Writes the whole block and marks it; the data set is not changed. A digit
// count beyond what its entry holds (40 encode digits, 13 decode digits, 7
// own decode digits) is an error, as is a tone that is not a digit.
void setCommDataBy5Tone(EncodeContext& ctx);
// Reads the whole block. A free encode entry keeps its tones and name; a
// digit count read from the radio reads at most the digits its entry holds
// and becomes the count of digits read.
void get5ToneFromCommData(DecodeContext& ctx);
// Brings the 5-tone block into the range the encoder accepts: digit counts
// down to what the entry holds and to the digits its text has.
void fit5Tone(FitContext& ctx);

} // namespace qm
