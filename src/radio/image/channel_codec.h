#pragma once
// Channels 1..4000 and VFO A/B in the radio memory image: a 64-byte record
// per slot, two extension bytes 0x2000 further on, and an in-use bitmap.

#include "radio/image/codec_context.h"

namespace qm {

// Writes every channel in use to the slot of its ID, sets the bitmap and
// marks both.
void setCommDataByChannel(EncodeContext& ctx);
// Rebuilds the channel list from the image: every channel unused first,
// then the slots the bitmap names (VFO A and B always). A slot whose
// frequencies are not BCD digits stays unused; a nameless channel gets a
// default name; the VFOs keep their names.
void getFreFromCommData(DecodeContext& ctx);

// One channel record at address.
void setChannelToCommData(RadioImage& image, const ChannelData& ch, std::uint32_t address, int codePage);
// Fills ch from the record at address; false, ch untouched, when a
// frequency is not BCD digits.
bool getChannelFromCommData(const DecodeContext& ctx, ChannelData& ch, std::uint32_t address);

// Brings every field of the channels in use into the range the encoder
// accepts.
void fitChannels(FitContext& ctx);

} // namespace qm
