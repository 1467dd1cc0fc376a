#pragma once
// The extension settings area of the radio memory image, 512 bytes of
// which 112 are used: the talker alias, further options, the second
// auto-repeater set and prompt tone tunes 4 and 5. A part of the options
// codec (option_codec.h).

#include "radio/image/codec_context.h"

namespace qm {

// Writes the area; throws CodecError at the first value that does not fit.
void setExtensionSettingsArea(EncodeContext& ctx);
// Reads the area. The byte of the preamble time is stored two above its
// value: one below 2 is an error.
void getExtensionSettingsArea(DecodeContext& ctx);
// Brings the parts of the data set the area carries into the range the
// writer accepts.
void fitExtensionSettingsArea(FitContext& ctx);

} // namespace qm
