#pragma once
// The one-touch settings in the radio memory image: the four analog quick
// calls, the 32 one-touch texts with their in-use bitmap and the 18
// one-touch keys. Numbers of list entries are stored one below, FFh (or
// FF FF FF FF) for none.

#include "radio/image/codec_context.h"

namespace qm {

// Writes the quick calls, every text slot (free ones as zeros) and every
// key, and marks them; the data set is not changed. A key's message or
// text that is not in use is written as none.
void setCommDataByOneKey(EncodeContext& ctx);
// Reads them back. A text flagged in use but empty comes back free; a key
// of another call kind than message or text keeps its content number.
void getOneKeyFromCommData(DecodeContext& ctx);

// Brings the quick calls and keys into the range the encoder accepts.
void fitOneKeys(FitContext& ctx);

} // namespace qm
