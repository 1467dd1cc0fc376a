// The packed contact store: record bytes, text packing, list packing and
// unpacking, and a store that runs out.

#include "codeplug/packed_contacts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace qm {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds a contact in use with only Name as text; the other five texts are set to NUL so each
// packs as a single zero code.
ContactData contact(std::int32_t id, std::int32_t code, std::int16_t callType, std::int16_t ring,
                    std::u16string_view name)
{
    ContactData c{};
    c.ID = id;
    c.Valid = 1;
    c.Code = code;
    c.Call_Type = callType;
    c.Ring = ring;
    c.Name.assign(name);
    c.City.setNul();
    c.CallSign.setNul();
    c.Prov.setNul();
    c.Country.setNul();
    c.Remarks.setNul();
    return c;
}

// The store starts as 0xAA so any byte the packer fails to write would show. It is then cut to the
// final position, so the result is exactly the record's bytes.
Bytes packOne(const ContactData& c)
{
    Bytes store(200, 0xAA);
    std::int32_t position = 0;
    EXPECT_TRUE(setContactsCompression(store, position, c));
    store.resize(static_cast<std::size_t>(position));
    return store;
}

TEST(PackedContacts, WorkedExamplesPackToTheirBytesAndBack)
{
    struct Case {
        ContactData contact;
        Bytes bytes;
    };
    // Code 12345 is 0x3039 and packs low byte first as 39 30 00; 0xFFFFFF gives FF FF FF. Lengths:
    // 13 bytes for "AB" and 14 for "ALL". Each is the 6-byte head plus 7-bit codes for the name,
    // its NUL and five empty texts. "AB" needs 56 bits, or 7 bytes; "ALL" needs 63 bits, rounded
    // up to 8.
    const Case cases[] = {
        {contact(1, 12345, 1, 0, u"AB"), {0x39, 0x30, 0x00, 0x01, 0x00, 0x10, 0x41, 0x21, 0, 0, 0, 0, 0}},
        {contact(200000, 16777215, 2, 1, u"ALL"),
         {0xFF, 0xFF, 0xFF, 0x40, 0x0D, 0x63, 0x41, 0x26, 0x13, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        Bytes packed = packOne(c.contact);
        EXPECT_EQ(packed, c.bytes);

        // Unpacking must consume exactly the bytes that packing wrote, leaving the position at the
        // record's end.
        std::int32_t position = 0;
        ContactData back = getContactsCompression(packed, position);
        EXPECT_EQ(position, static_cast<std::int32_t>(packed.size()));
        EXPECT_EQ(back.ID, c.contact.ID);
        EXPECT_EQ(back.Code, c.contact.Code);
        EXPECT_EQ(back.Call_Type, c.contact.Call_Type);
        EXPECT_EQ(back.Ring, c.contact.Ring);
        EXPECT_EQ(back.Valid, 1);
        EXPECT_EQ(back.MyFriend, 0);
        EXPECT_EQ(back.Name.text(), c.contact.Name.text());
        EXPECT_EQ(back.City.text(), u"");
    }
}

TEST(PackedContacts, RecordLengthFollowsItsTexts)
{
    ContactData empty = contact(7, 1, 0, 0, u"");
    EXPECT_EQ(packOne(empty).size(), 12u);  // head and six zero codes in 42 bits

    ContactData full = contact(7, 1, 0, 0, u"ABCDEFGHIJKLMNOP");
    full.City.assign(u"ABCDEFGHIJKLMNO");
    full.CallSign.assign(u"ABCDEFGH");
    full.Prov.assign(u"ABCDEFGHIJKLMNOP");
    full.Country.assign(u"ABCDEFGHIJKLMNOP");
    full.Remarks.assign(u"ABCDEFGHIJKLMNOP");
    // Filling every text to the lengths given here gives the longest record the packer can write.
    EXPECT_EQ(packOne(full).size(), static_cast<std::size_t>(PackedContactMaxRecord));
}

TEST(PackedContacts, TextsComeBackAsTheyWereCleaned)
{
    struct Case {
        std::u16string_view stored;  // the field's content
        std::u16string expected;     // the field after a round trip, as text()
    };
    const Case cases[] = {
        {u"AB  ", u"AB"},                              // trailing blanks are not packed
        {u"  A B", u"  A B"},                          // leading and inner ones are
        {std::u16string_view(u"AB \0\0", 5), u"AB "},  // the blank before the NUL stays
        {u"Caf\u00e9 \u4e2d", u"Caf? ?"},              // anything outside 1..126 becomes '?'
        {u"A\u007f", u"A?"},
    };
    // Only Remarks varies here, so each case shows how one text is cleaned on its way through
    // packing.
    for (const auto& c : cases) {
        ContactData in = contact(1, 1, 0, 0, u"");
        in.Remarks.assign(c.stored);
        Bytes packed = packOne(in);
        std::int32_t position = 0;
        EXPECT_EQ(getContactsCompression(packed, position).Remarks.text(), c.expected);
    }
}

TEST(PackedContacts, FullNameComesBackExactlyAndShortOneWithNulAndBlanks)
{
    ContactData full = contact(1, 1, 0, 0, u"ABCDEFGHIJKLMNOP");
    std::int32_t position = 0;
    Bytes packed = packOne(full);
    // A 16-character name fills its field with no NUL. A shorter one comes back NUL-terminated and
    // blank-padded to 16.
    EXPECT_EQ(getContactsCompression(packed, position).Name.raw(), u"ABCDEFGHIJKLMNOP");

    ContactData shortName = contact(1, 1, 0, 0, u"AB");
    packed = packOne(shortName);
    position = 0;
    EXPECT_EQ(getContactsCompression(packed, position).Name.raw(),
              std::u16string_view(u"AB\0             ", 16));
}

TEST(PackedContacts, NumbersBeyondTheirBitsWrapAround)
{
    struct Case {
        std::int32_t code, id;
        std::int32_t codeBack, idBack;
    };
    // Code keeps only its low 24 bits, so 16777216 reads back as 0 and 16777217 as 1. The record
    // number keeps its low 20 bits, so 1048576 + 3 reads back as 3.
    const Case cases[] = {
        {16777216, 1, 0, 1},
        {16777217, 1, 1, 1},
        {5, 1048576 + 3, 5, 3},
    };
    for (const auto& c : cases) {
        Bytes packed = packOne(contact(c.id, c.code, 0, 0, u""));
        std::int32_t position = 0;
        ContactData back = getContactsCompression(packed, position);
        EXPECT_EQ(back.Code, c.codeBack);
        EXPECT_EQ(back.ID, c.idBack);
    }
}

TEST(PackedContacts, RecordThatCannotBePackedLeavesThePositionAlone)
{
    const ContactData bad[] = {
        contact(1, -1, 0, 0, u"A"),  // negative radio ID
        contact(-1, 1, 0, 0, u"A"),  // negative record number
        contact(1, 1, 0, 4, u"A"),   // ring beyond its two bits
        contact(1, 1, -1, 0, u"A"),  // negative call type
    };
    // A fresh zeroed store each time. A refused record must return false without moving the
    // position, so nothing is half-written for the next record.
    for (const auto& c : bad) {
        Bytes store(200, 0);
        std::int32_t position = 0;
        EXPECT_FALSE(setContactsCompression(store, position, c));
        EXPECT_EQ(position, 0);
    }
}

TEST(PackedContacts, ListPacksRecordsInUseWithOneSpareZeroByte)
{
    std::vector<ContactData> list(5);
    PackedContactStore store;
    store.bytes.assign(PackedContactCapacity, 0xEE);  // leftovers of an earlier packing

    // Default contacts are not in use, so five of them pack to nothing but the spare zero byte.
    // That byte overwrites the 0xEE left from before.
    PackReport report = compressContacts(list, store);
    EXPECT_EQ(report.skipped, 0);
    EXPECT_EQ(store.length, 1);
    EXPECT_EQ(store.bytes[0], 0);  // the spare byte, not what the store held before

    list[1] = contact(2, 12345, 1, 0, u"AB");
    list[3] = contact(4, 16777215, 2, 1, u"ALL");
    list[4] = contact(5, -7, 0, 0, u"X");  // cannot be packed: left out
    // The two worked records follow each other directly, 13 and 14 bytes, then the spare byte.
    // firstSkipped is the list index of the refused contact, 4. Byte 3 of a record holds its
    // number's low byte, as in the worked examples.
    report = compressContacts(list, store);
    EXPECT_EQ(report.skipped, 1);
    EXPECT_EQ(report.firstSkipped, 4);
    ASSERT_EQ(store.length, 13 + 14 + 1);
    EXPECT_EQ(store.bytes[3], 2);        // first record's number
    EXPECT_EQ(store.bytes[13 + 3], 4);   // second record follows at once
    EXPECT_EQ(store.bytes[13 + 14], 0);  // spare byte
}

TEST(PackedContacts, UnpackingFillsTheListInStoreOrder)
{
    std::vector<ContactData> list(4);
    list[0] = contact(1, 100, 0, 0, u"ONE");
    list[2] = contact(3, 300, 1, 2, u"THREE");
    PackedContactStore store;
    compressContacts(list, store);

    std::vector<ContactData> out(4);
    int steps = 0;
    // The stored records come from list slots 0 and 2 but fill out[0] and out[1] in store order.
    // The callback runs once per record read.
    EXPECT_TRUE(uncompressContacts(store, out, 2, [&] { ++steps; }));
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(out[0].Code, 100);
    EXPECT_EQ(out[1].Code, 300);
    EXPECT_EQ(out[1].Ring, 2);
    EXPECT_EQ(out[1].Name.text(), u"THREE");
    EXPECT_EQ(out[2].Valid, 0);  // beyond count: untouched

    std::vector<ContactData> none(2);
    none[0].Valid = 9;
    // A count of zero reads nothing, leaves the list as it was and still succeeds.
    EXPECT_TRUE(uncompressContacts(store, none, 0));
    EXPECT_EQ(none[0].Valid, 9);
}

TEST(PackedContacts, StoreThatRunsOutMarksTheRestUnused)
{
    std::vector<ContactData> list(2);
    list[0] = contact(1, 100, 0, 0, u"ONE");
    list[1] = contact(2, 200, 0, 0, u"TWO");
    PackedContactStore store;
    compressContacts(list, store);

    std::vector<ContactData> out(3);
    for (auto& c : out)
        c.Valid = 1;
    // Asking for three records from a store of two fails. Records read before running out stay
    // filled, and the one that could not be read is marked unused.
    EXPECT_FALSE(uncompressContacts(store, out, 3));
    EXPECT_EQ(out[0].Code, 100);
    EXPECT_EQ(out[1].Code, 200);
    EXPECT_EQ(out[1].Valid, 1);
    EXPECT_EQ(out[2].Valid, 0);

    PackedContactStore empty;  // length 0
    std::vector<ContactData> five(5);
    for (auto& c : five)
        c.Valid = 1;
    // An empty store has no record at all, so every requested entry is marked unused.
    EXPECT_FALSE(uncompressContacts(empty, five, 5));
    for (const auto& c : five)
        EXPECT_EQ(c.Valid, 0);
}

TEST(PackedContacts, TextReaderMovesByteAndBitPositions)
{
    const Bytes bytes = {0x41, 0x00};
    BitPosition pos{0, 0};
    // 'A' and its NUL are two 7-bit codes, 14 bits, so reading ends at byte 1, bit 6.
    EXPECT_EQ(getCompressionStr(bytes, pos), std::u16string(u"A\0", 2));
    EXPECT_EQ(pos.byte, 1);
    EXPECT_EQ(pos.bit, 6);

    // A code starting at bit 6 of byte 1 spills into byte 2, past the two-byte data, so the reader
    // throws rather than reading beyond it.
    BitPosition past{1, 6};  // a code that would need a byte beyond the data
    EXPECT_THROW(getCompressionStr(bytes, past), std::out_of_range);
}

TEST(PackedContacts, TextsRunOnAcrossEveryBitPosition)
{
    // Texts of 0, 1, 2, ... letters: their starts fall on every bit of a byte.
    Bytes bytes(64, 0);
    std::vector<std::u16string> texts;
    BitPosition put;
    std::array<bool, 8> startBits{};
    // A text of n letters takes 7 × (n + 1) bits. The starts fall at bits 0, 7, 21, 42, 70, 105,
    // 147, 196 and 252, or 0, 7, 5, 2, 6, 1, 3, 4 and 4 within a byte, which covers all eight bit
    // positions.
    for (int n = 0; n < 9; ++n) {
        texts.push_back(std::u16string(u"ABCDEFGHI").substr(0, n));
        startBits[put.bit] = true;
        setCompressionStr(bytes, put, texts.back());
    }
    EXPECT_EQ(std::count(startBits.begin(), startBits.end(), true), 8);

    BitPosition get;
    for (const auto& t : texts)
        EXPECT_EQ(getCompressionStr(bytes, get), t + u'\0');
    EXPECT_EQ(get.byte, put.byte);
    EXPECT_EQ(get.bit, put.bit);
}

TEST(PackedContacts, PowersOfTwo)
{
    // get2Deep returns 2 to the power n only for n from 0 to 7; outside that range, as with 8 or
    // -1, it returns 1.
    for (int n = 0; n <= 7; ++n)
        EXPECT_EQ(get2Deep(n), 1 << n);
    EXPECT_EQ(get2Deep(8), 1);
    EXPECT_EQ(get2Deep(-1), 1);
}

} // namespace
} // namespace qm
