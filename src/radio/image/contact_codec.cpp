/*
 * Encodes, decodes and fits the digital contacts, and prepares both contact lists before an
 * encode. One field layout, contactRecord, drives the writer, the reader and the fitter alike.
 * prepareContactLists packs the contacts in use to the front and gathers the ID-table keys, which
 * setContactRecords later sorts and writes through writeIdTable. The received contacts go to their
 * own codec after the contacts, under the user's object choice. Decoding reads each contact from
 * the slot its index entry names and passes the contacts found to updateContactRefs.
 */
#include "radio/image/contact_codec.h"

#include "codeplug/reference_upkeep.h"
#include "radio/image/radio_areas.h"
#include "radio/image/record_io.h"
#include "radio/image/rx_contact_codec.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace qm {

namespace {

constexpr std::uint32_t ContactRecordSize = area::Contacts.size;

// The 100-byte contact record.
template <class IO>
void contactRecord(IO& io, ContactData& c)
{
    // The fields and their zero fillers follow one another from byte 0 to byte 99 without a gap,
    // and the same calls serve writing, reading and fitting, so a change here changes all three at
    // once.
    io.byte(0, c.Call_Type);
    io.text(1, 16, 18, c.Name);
    io.zeros(17, 2);
    io.text(19, 15, 16, c.City);
    io.zeros(34, 1);
    io.number(35, 4, c.Code);
    io.lowBits(39, 0x0F, c.Ring);
    io.text(40, 8, 9, c.CallSign);
    io.zeros(48, 1);
    io.text(49, 16, 17, c.Prov);
    io.zeros(65, 1);
    io.text(66, 16, 17, c.Country);
    io.zeros(82, 1);
    io.text(83, 16, 17, c.Remarks);
    io.zeros(99, 1);
}

// Expects packed to hold its records in use first, as packContactList leaves it: each key comes
// from the record's code and call type, and its value is the record's list position.
std::vector<IdTableEntry> keysOf(std::span<const ContactData> packed, int count)
{
    std::vector<IdTableEntry> keys(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        keys[i] = {contactKey(packed[i].Code, packed[i].Call_Type), static_cast<std::uint32_t>(i)};
    return keys;
}

void setContactRecords(EncodeContext& ctx)
{
    RadioImage& image = ctx.image;
    auto bitmap = image.bytes(area::ContactInUse.address, area::ContactInUse.length);
    // A set bit means unused, so the bitmap starts as all FFh and each contact in use clears its
    // own bit below.
    std::fill(bitmap.begin(), bitmap.end(), 0xFF);
    const bool marks = ctx.marker.checkBlockWrite(BlockArea::Contacts);
    for (int i = 0; i < ContactCount; ++i) {
        ContactData& c = ctx.data.Contacts[i];
        std::uint32_t entry = area::ContactIndex.address(i);
        // Contact i owns bit i % 8 of byte i / 8: contact 10 clears bit 2 of the bitmap's second
        // byte.
        std::uint32_t bitByte = area::ContactInUse.address + i / 8;
        bool used = c.Valid >= 1;
        // The entries of unused contacts always go to the radio.
        if (!used || marks) {
            ctx.marker.markWriteUnits(entry, area::ContactIndex.size);
            ctx.marker.markWriteUnits(bitByte, 1);
        }
        if (!used) {
            image.putLong(entry, 0xFFFFFFFF);
            continue;
        }
        // The index entry of a contact in use names its own position, and its record goes into the
        // slot of that same position.
        image.putLong(entry, static_cast<std::uint32_t>(i));
        image.put(bitByte, static_cast<std::uint8_t>(image.at(bitByte) & ~(1 << (i % 8))));
        // This changes the texts in the data set, not only the bytes in the image.
        trimContactTexts(c);
        std::uint32_t record = area::Contacts.address(i);
        RecordWriter writer(image, record, ctx.codePage);
        contactRecord(writer, c);
        if (marks)
            ctx.marker.markWriteUnits(record, ContactRecordSize);
    }
    // The keys are sorted in place inside ctx.contactKeys, so the table holds only the keys that
    // prepareContactLists gathered; with none, writeIdTable writes no entry.
    auto& keys = ctx.contactKeys.contacts;
    sortIdTable(keys);
    writeIdTable(ctx, keys, area::ContactIdTable);
}

void getContactRecords(DecodeContext& ctx)
{
    const RadioImage& image = ctx.image;
    // The radio's contact numbers that name a contact read, for the channels
    // waiting for them.
    std::vector<std::int32_t> found(ContactCount, -1);
    // The error message shows the contact record and, when the received
    // contacts follow, the start of their store.
    DecodePosition& at = ctx.position;
    // Clears the position left by an earlier decoder before the stretches are filled in.
    at = {};
    at.breakBeforeAddress = true;
    at.stretches[at.stretchCount++] = {area::Contacts.address(0), ContactRecordSize};
    if (isChosen(ctx.sel, ObjContactList))
        at.stretches[at.stretchCount++] = {area::RxContactStore, RxContactDumpLength};
    for (int i = 0; i < ContactCount; ++i) {
        ContactData& c = ctx.data.Contacts[i];
        at.index = i;
        at.stretches[0].address = area::Contacts.address(i);
        // The record lies in the slot the index entry names, as the read
        // fetched it; an entry naming no slot (FF FF FF FF among them) marks
        // the contact unused.
        std::uint32_t slot = image.longAt(area::ContactIndex.address(i));
        // slot is unsigned, so FF FF FF FF fails the bound; the in-use bit must also be cleared,
        // as the encoder leaves it.
        bool used = slot < ContactCount && !image.bit(area::ContactInUse.address, i);
        c.Valid = used ? 1 : 0;
        if (!used)
            continue;
        std::uint32_t record = area::Contacts.address(static_cast<int>(slot));
        at.stretches[0].address = record;
        // The record is read into a copy, which is stored only once the whole record has decoded.
        ContactData read = c;
        RecordReader reader(ctx, record);
        contactRecord(reader, read);
        c = read;
        // found holds the contact's own index for each contact read and -1 for all others.
        found[i] = i;
    }
    updateContactRefs(ctx.data, found);
}

} // namespace

int packContactList(std::span<ContactData> list, std::span<std::int32_t> moves)
{
    const int n = static_cast<int>(list.size());
    int next = 0;  // no record in use lies between the walk and here
    for (int i = 0; i < n; ++i) {
        if (list[i].Valid >= 1)
            continue;
        // next never falls behind i + 1 and never moves back, so the pack is one forward pass.
        // Example: Valid 1,0,0,1,1 exchanges 1 with 3, then 2 with 4. That gives 1,1,1,0,0 with
        // moves[3] = 1 and moves[4] = 2, and returns 3 when the search from i = 3 reaches the end.
        next = std::max(next, i + 1);
        while (next < n && list[next].Valid < 1)
            ++next;
        // No record in use remains after i, so i is the count in use.
        if (next == n)
            return i;
        std::swap(list[i], list[next]);
        list[i].ID = i + 1;
        list[next].ID = next + 1;
        if (!moves.empty())
            moves[next] = i;
    }
    // Reached only when every record is in use.
    return n;
}

ContactIdKeys prepareContactLists(DataSet& data, const TransferObjSel& sel)
{
    ContactIdKeys keys;
    if (isChosen(sel, ObjOtherData)) {
        std::vector<std::int32_t> moves(ContactCount, -1);
        int count = packContactList(data.Contacts, moves);
        // References to moved contacts are rewritten with the moves of this pack; the keys then
        // take each contact's packed position as value.
        moveContactRefs(data, moves);
        keys.contacts = keysOf(data.Contacts, count);
    }
    if (isChosen(sel, ObjContactList)) {
        // The received contacts are packed without a moves list.
        int count = packContactList(data.RxContacts);
        keys.received = keysOf(data.RxContacts, count);
        // With only the received list chosen, the contact keys are empty and nothing is dropped.
        dropSharedKeys(keys.contacts, keys.received);
    }
    return keys;
}

void trimContactTexts(ContactData& c)
{
    // Each field takes back its own text() form, so the stored field and the bytes written from it
    // agree.
    c.Name.assign(c.Name.text());
    c.City.assign(c.City.text());
    c.CallSign.assign(c.CallSign.text());
    c.Prov.assign(c.Prov.text());
    c.Country.assign(c.Country.text());
    c.Remarks.assign(c.Remarks.text());
}

void setCommDataByContact(EncodeContext& ctx)
{
    if (isChosen(ctx.sel, ObjOtherData))
        setContactRecords(ctx);
    if (isChosen(ctx.sel, ObjContactList))
        setCommDataByRxContacts(ctx);
}

void writeIdTable(EncodeContext& ctx, std::span<const IdTableEntry> entries, const area::RecordList& table)
{
    const bool marks = ctx.marker.checkBlockWrite(BlockArea::Contacts);
    // An odd count is padded to an even one: 5 entries fill 6 table entries, the sixth all FFh; 0
    // entries write nothing.
    const std::size_t length = entries.size() + entries.size() % 2;
    for (std::size_t k = 0; k < length; ++k) {
        std::uint32_t address = table.address(static_cast<int>(k));
        if (k < entries.size()) {
            ctx.image.putLong(address, static_cast<std::uint32_t>(entries[k].key));
            ctx.image.putLong(address + 4, entries[k].value);
        } else {
            ctx.image.putLong(address, 0xFFFFFFFF);
            ctx.image.putLong(address + 4, 0xFFFFFFFF);
        }
        if (marks)
            ctx.marker.markWriteUnits(address, table.size);
    }
}

void getContactFromCommData(DecodeContext& ctx)
{
    if (isChosen(ctx.sel, ObjOtherData))
        getContactRecords(ctx);
    if (isChosen(ctx.sel, ObjContactList))
        getRxContactsFromCommData(ctx);
}

void fitContacts(FitContext& ctx)
{
    RecordFitter fitter(ctx.ansiCodePage);
    for (ContactData& c : ctx.data.Contacts) {
        // Only contacts in use are fitted, through the same layout the encoder writes.
        if (c.Valid >= 1)
            contactRecord(fitter, c);
    }
    fitRxContacts(ctx);
}

} // namespace qm
