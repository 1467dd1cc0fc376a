#pragma once
// The main settings area of the radio memory image, 240 bytes: most general
// options, the key functions, three prompt tone tunes, the DTMF encode
// speed, and the further options of the start channels, base station
// checks, roaming and the first auto-repeater set. A part of the options
// codec (option_codec.h).

#include "radio/image/codec_context.h"

namespace qm {

// Writes the area from the main options (a copy, left unchanged) and the
// other parts. FM_En is sent as 0. Throws CodecError at the first value
// that does not fit; the bytes before it stay written.
void setMainSettingsArea(EncodeContext& ctx);
// Reads the area. The two flag bytes of the main options are rebuilt from
// the bits the area holds: CallSignRedDis, WorkCharDisColour, WorkBackPic
// and SmsFormat come back 0.
void getMainSettingsArea(DecodeContext& ctx);

// Brings the parts of the data set the area carries into the range the
// writer accepts.
void fitMainSettingsArea(FitContext& ctx);

} // namespace qm
