#pragma once
// The DTMF settings in the radio memory image: the settings bytes, the
// start, end, kill and stun codes, and the 16 encode codes. A code is one
// digit a byte (E the star key, F the hash key), FFh after its last digit;
// an unused code is all FFh.

#include "radio/image/codec_context.h"

namespace qm {

// Writes the settings and every code and marks them; the data set is not
// changed. A code with fewer digits than its length, or a digit that is not
// one, is an error.
void setCommDataByDTMF(EncodeContext& ctx);
// Reads the settings and every code; settings outside their range read as
// the encoder would send them, and the image is not changed.
void getDTMFFromCommData(DecodeContext& ctx);
// Brings the DTMF settings and codes into the range the encoder accepts:
// each code's length down to the digits it has, the own ID cut before its
// first character that is no digit.
void fitDtmf(FitContext& ctx);

} // namespace qm
