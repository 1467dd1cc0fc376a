#pragma once
// Zones in the radio memory image: in-use and hide bitmaps, a name entry
// and a 256-slot member list per zone, and the member slots of each zone's
// A and B channel.

#include "radio/image/codec_context.h"

namespace qm {

// Settles which zones go to the radio, just before they are encoded: a
// zone stays in use only when it has a member that is a channel in use; an
// A or B channel that is not a channel in use becomes that first member.
// The current zones of both sides that name a zone not in use move to the
// last zone in use.
void fixZoneValid(EncodeContext& ctx);
// Writes the zones in use (names trimmed in the data set; a zone without
// members becomes unused) and the A/B slot words of every zone.
void setCommDataByZone(EncodeContext& ctx);
// Reads the zones back: members up to the first slot naming no channel,
// nameless zones named by default, zones without members unused; the A and
// B channels from their slot words.
void getZoneFromCommData(DecodeContext& ctx);

// Brings the zones in use into the range the encoder accepts: at most 250
// members, none of them negative.
void fitZones(FitContext& ctx);

} // namespace qm
