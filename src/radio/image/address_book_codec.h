#pragma once
// The analog address book in the radio memory image: an index byte and a
// presence byte per entry, and a 24-byte record (the number as BCD digits,
// its digit count, the name).

#include "radio/image/codec_context.h"

namespace qm {

// Moves the entries in use to the front of the list in their order and
// renumbers the moved ones (ID index + 1). Part of the list preparation
// that opens every encode.
void packAddressBook(std::array<CBData, AddressBookCount>& book);

// Writes the entries in use (number and name trimmed in the data set). A
// number that is not numeric is reported and written without its digits.
void setCommDataByCB(EncodeContext& ctx);
// Reads every entry's presence; an entry in use takes the record its index
// byte names.
void getCBFromCommData(DecodeContext& ctx);

// Brings the entries in use into the range the encoder accepts: at most 14
// digits counted, and a count that a numeric number has as many digits for.
void fitAddressBook(FitContext& ctx);

} // namespace qm
