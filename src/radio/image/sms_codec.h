#pragma once
// The prepared SMS in the radio memory image: a presence byte per slot, the
// slot of the first message, and per message a 16-byte header that names
// the next message and a 256-byte text slot.

#include "radio/image/codec_context.h"

namespace qm {

// Slot of the first prepared SMS in use after slot start (-1: the first of
// all); 255 when there is none.
std::uint8_t getNextPreSMS(const std::array<PreSMSData, SmsCount>& list, int start);

// Writes the prepared SMS in use as a chain in slot order (texts trimmed in
// the data set).
void setCommDataByPreSMS(EncodeContext& ctx);
// Rebuilds the prepared SMS list from index 0 in the order of the radio's
// chain; the chain ends at a free or unknown slot and after 100 messages.
void getPreSMSFromCommData(DecodeContext& ctx);

// Brings the prepared SMS in use into the range the encoder accepts.
void fitPreparedSms(FitContext& ctx);

} // namespace qm
