#pragma once
// The general options in the radio memory image, and the settings that
// travel with them: the main and extension settings areas, the power-on
// texts and password, the GPS example text, the APRS settings and the
// roaming tables. The power-on password is a secret: nothing here logs it.

#include "radio/image/codec_context.h"

namespace qm {

// Writes every area, then marks them when the options' block-write
// decision allows it. The bytes are written whether or not they are
// marked. The first value that does not fit ends the encode there (what is
// written stays; nothing after it is marked).
void setCommDataByOption(EncodeContext& ctx);
// Reads every area into the data set. An error message shows the main
// settings area.
void getOptionFromCommData(DecodeContext& ctx);
// Brings every part of the data set the options codec writes into the
// range it accepts.
void fitOptions(FitContext& ctx);

} // namespace qm
