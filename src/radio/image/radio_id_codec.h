#pragma once
// Radio IDs in the radio memory image: an in-use bitmap and a 32-byte
// record per ID (the ID as BCD, the colour code, the name).

#include "radio/image/codec_context.h"

namespace qm {

// Writes the radio IDs in use (their names trimmed in the data set too).
void setCommDataByPerson(EncodeContext& ctx);
// Reads every radio ID's in-use bit; the records in use are read from the
// image, the others keep their fields.
void getPersonFromCommData(DecodeContext& ctx);

// Brings the radio IDs in use into the range the encoder accepts.
void fitRadioIds(FitContext& ctx);

} // namespace qm
