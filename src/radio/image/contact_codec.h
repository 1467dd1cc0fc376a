#pragma once
// Digital contacts 0..9,999 in the radio memory image: an index entry and an
// in-use bit per contact, a 100-byte record, and the contact ID table. Also
// the preparation of both contact lists that opens every encode, and the
// contact encoder and decoder, whose second halves are the received
// contacts'.

#include "radio/image/codec_context.h"
#include "radio/image/radio_areas.h"

#include <span>

namespace qm {

// Moves the records in use to the front of list in their order: an unused
// record at i is exchanged with the first record in use after it, and both
// take the number of their new place (index + 1). The search only moves
// forward. When moves is given (one entry per record, filled with -1), the
// entry of every record moved from j to i becomes i. Gives
// the number of records in use.
int packContactList(std::span<ContactData> list, std::span<std::int32_t> moves = {});

// The contact steps of the list preparation, under the object choice: with
// "Other Data" the contacts are packed and every reference to a moved
// contact follows it; with "Digital Contact List" the received contacts are
// packed; then the keys of both ID tables, without the contact keys that a
// received contact shares.
ContactIdKeys prepareContactLists(DataSet& data, const TransferObjSel& sel);

// The contact record fields' texts cleaned in the record, as they are
// written.
void trimContactTexts(ContactData& c);

// Writes a sorted ID table from its first entry on: the key's low 32 bits
// and the value, both little-endian, and one entry of eight FF bytes after
// an odd count. Each entry is marked when the contacts' block-write
// decision allows it.
void writeIdTable(EncodeContext& ctx, std::span<const IdTableEntry> entries, const area::RecordList& table);

// Writes the contacts and their ID table ("Other Data"), then the received
// contacts ("Digital Contact List"), from the keys of ctx.contactKeys.
void setCommDataByContact(EncodeContext& ctx);
// Reads the contacts ("Other Data"): a contact whose index entry names a
// slot 0..9,999 and whose in-use bit is cleared is read from that slot,
// and the channels waiting for it take it as their TX contact. Then the
// received contacts ("Digital Contact List").
void getContactFromCommData(DecodeContext& ctx);
// Brings both contact lists into the range the encoder accepts.
void fitContacts(FitContext& ctx);

} // namespace qm
