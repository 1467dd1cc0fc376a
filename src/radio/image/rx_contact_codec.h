#pragma once
// The received contacts in the radio memory image: a store of packed
// records of 12 to 99 bytes, one after the other in the first 100,000
// bytes of each 256 KiB bank (a record runs on into the next bank), a
// header with the record count and the end address, and the received ID
// table. The second halves of the contact encoder and decoder.

#include "radio/image/codec_context.h"

#include <cstdint>

namespace qm {

// Bytes of a received record that a decoder error message shows.
inline constexpr std::uint32_t RxContactDumpLength = 18;
// Above this many received records an encode reports its progress.
inline constexpr int RxProgressThreshold = 3000;

// GetContactAddr: the linear offset in the store of a store address.
std::uint32_t rxStoreOffset(std::uint32_t address);

// Writes the received contacts in use one after the other (texts cleaned
// in the records), the header, and their ID table sorted by key. With more
// than 3,000 records, the reading and the ordering each report their
// progress to ctx.progress.
void setCommDataByRxContacts(EncodeContext& ctx);
// Reads as many records as the header counts (none when its top byte is not
// 0), at most the list's 200,000; a record whose ID is not a number ends
// the list there. Every later record is not in use.
void getRxContactsFromCommData(DecodeContext& ctx);
// Brings the received contacts in use into the range the encoder accepts:
// the call type in a byte, the ID in eight BCD digits, the friend mark in
// the high half of a byte.
void fitRxContacts(FitContext& ctx);

} // namespace qm
