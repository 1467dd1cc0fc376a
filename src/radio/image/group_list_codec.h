#pragma once
// Receive group lists in the radio memory image: an in-use bitmap and, per
// list in use, a 273-byte record of 64 four-byte member slots and the name.

#include "radio/image/codec_context.h"

namespace qm {

// Cuts every list at its first empty member (a list left without members
// is no longer in use), then writes the lists in use (names cleaned in the
// data set too).
void setCommDataByGCall(EncodeContext& ctx);
// Reads every list's in-use bit and the lists in use. The members are the
// radio's contact numbers up to the first slot that names none (top byte
// above 7Fh, or 10,000 and up); the contact decoder turns them into the
// contacts read.
void getGCallFromCommData(DecodeContext& ctx);

} // namespace qm
