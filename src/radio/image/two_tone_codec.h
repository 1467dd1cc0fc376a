#pragma once
// The 2-tone settings in the radio memory image: the settings bytes, 24
// encode entries and the 16 entries of the 2-tone decode list, each list
// with an in-use bitmap. Tones are stored in tenths of a hertz.

#include "radio/image/codec_context.h"

namespace qm {

// Writes the settings and the entries in use, and marks them. The decode
// entries' names are trimmed in the data set. A tone outside 0..6553.5 Hz is
// an error.
void setCommDataBy2Tone(EncodeContext& ctx);
// Reads the settings and the encode entries into a fresh 2-tone block (the
// fields the radio does not hold, and the tones and names of free entries,
// come back empty), then the decode entries in use; a free decode entry
// keeps its fields.
void get2ToneFromCommData(DecodeContext& ctx);
// Brings the 2-tone settings and the entries in use into the range the
// encoder accepts.
void fit2Tone(FitContext& ctx);

} // namespace qm
