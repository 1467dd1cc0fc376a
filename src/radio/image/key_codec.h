#pragma once
// Code pairs, AES keys and ARC4 keys in the radio memory image. Keys are
// held as texts of hexadecimal digits and stored two digits a byte. The key
// slots are secrets: nothing here logs them, and a decoder error message
// shows their key bytes as "**".

#include "radio/image/codec_context.h"

namespace qm {

// Every code pair: its two codes as 16-bit words, high byte first, each at
// its own place.
void setCommDataByEMG_Code(EncodeContext& ctx);
void getEMG_CodeFromCommData(DecodeContext& ctx);

// Every AES key slot (key number, key bytes, digit count) and the in-use bit
// of each key with a number; the key texts trimmed in the data set.
void setCommDataByAESKey(EncodeContext& ctx);
// Reads every slot; a key reads back its digit count's digits, 64 at most.
void getAESKeyFromCommData(DecodeContext& ctx);

// Every ARC4 key slot (key number, key bytes) and the in-use bits.
void setCommDataByARC4Key(EncodeContext& ctx);
// Reads every slot; a key always reads back as 10 digits.
void getARC4KeyFromCommData(DecodeContext& ctx);

// Brings the code pairs and the AES and ARC4 keys into the range the
// encoders accept.
void fitKeys(FitContext& ctx);

} // namespace qm
