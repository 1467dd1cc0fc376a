// Digital contacts: the packing and reference moves of the preparation
// (against the one-by-one moves they replace), the index entries, in-use
// bitmap, records and ID table, and the decode through the index entries.

#include "codec_fixture.h"

#include "codeplug/reference_upkeep.h"
#include "radio/image/contact_codec.h"
#include "radio/image/radio_areas.h"
#include "radio/image/whole_image.h"

#include <gtest/gtest.h>

#include <random>

namespace qm {
namespace {

using Bytes = std::vector<std::uint8_t>;

class ContactCodec : public test::CodecFixture {
protected:
    ContactData& contact(int i) { return data->Contacts[i]; }
    // Puts contact i in use with the one-based ID i + 1 and the given code, call type and name.
    void use(int i, std::int32_t code, std::int16_t callType = 0, std::u16string_view name = u"C")
    {
        ContactData& c = contact(i);
        c.ID = i + 1;
        c.Valid = 1;
        c.Code = code;
        c.Call_Type = callType;
        c.Name.assign(name);
    }
    // prepareListData runs first, so the encoded layout is the one after contacts are packed and
    // their references moved.
    void encode()
    {
        auto ctx = encodeContext();
        prepareListData(ctx);
        setCommDataByContact(ctx);
    }
    void decode() { run(getContactFromCommData); }
    // Entry k of the ID table is 8 bytes: a 4-byte key, then a 4-byte contact index, both
    // little-endian.
    Bytes tableEntry(int k) const { return bytes(area::ContactIdTable.address(k), 8); }
};

TEST(ContactSlots, Addresses)
{
    // Records are 100 bytes, 1000 per 0x40000 bank. Contact 999 is at 0x2680000 + 99900 =
    // 0x269863C, and 9999 is record 999 of bank 9, at 0x28D863C. Index entries are 4 bytes each.
    const std::pair<int, std::uint32_t> cases[] = {
        {0, 0x2680000}, {1, 0x2680064}, {999, 0x269863C}, {1000, 0x26C0000}, {9999, 0x28D863C}};
    for (auto [i, address] : cases)
        EXPECT_EQ(area::Contacts.address(i), address) << i;
    EXPECT_EQ(area::ContactIndex.address(9999), 0x2600000u + 4 * 9999);
}

TEST_F(ContactCodec, NoContactInUse)
{
    encode();
    // With no contact in use, the bitmap's 1251 bytes and every index entry are 0xFF. A clear bit
    // means in use, as 0xFC later shows for contacts 0 and 1.
    EXPECT_EQ(bytes(area::ContactInUse.address, 1251), Bytes(1251, 0xFF));
    EXPECT_EQ(bytes(area::ContactIndex.address(0), 4 * ContactCount), Bytes(4 * ContactCount, 0xFF));
    EXPECT_EQ(tableEntry(0), Bytes(8, 0));
    EXPECT_EQ(image.at(area::Contacts.address(0)), 0);
    // The index entries and bitmap of unused contacts go to the radio.
    EXPECT_TRUE(marked(area::ContactIndex.address(9999)));
    EXPECT_TRUE(marked(area::ContactInUse.address + 1248));
    // The ID table is not marked when no contact is in use.
    EXPECT_FALSE(marked(area::ContactIdTable.address(0)));
}

TEST_F(ContactCodec, ContactsAreMovedToTheFrontWithTheirChannels)
{
    use(3, 123, 1, u"Three");
    use(7, 456, 0, u"Seven");
    for (int i : {0, 1, 2}) {
        data->Channels[i].Valid = 1;
        // Call_ID is a zero-based contact index: the channels point at contacts 3 and 7 and at the
        // unused contact 5.
        data->Channels[i].Call_ID = i == 0 ? 3 : i == 1 ? 7 : 5;
    }
    encode();
    // Contacts 3 and 7 move to slots 0 and 1 and take IDs 1 and 2. The slots they left are unused
    // but keep ID = slot + 1.
    EXPECT_EQ(contact(0).Name.text(), u"Three");
    EXPECT_EQ(contact(0).ID, 1);
    EXPECT_EQ(contact(1).Name.text(), u"Seven");
    EXPECT_EQ(contact(1).ID, 2);
    EXPECT_EQ(contact(3).Valid, 0);
    EXPECT_EQ(contact(3).ID, 4);
    EXPECT_EQ(contact(7).ID, 8);
    EXPECT_EQ(data->Channels[0].Call_ID, 0);
    EXPECT_EQ(data->Channels[1].Call_ID, 1);
    EXPECT_EQ(data->Channels[2].Call_ID, 5);  // named an unused contact: not moved

    // Index entries hold the record slot as a little-endian long, here 0 and 1, with 0xFF for the
    // unused entry 2.
    EXPECT_EQ(bytes(area::ContactIndex.address(0), 12), (Bytes{0, 0, 0, 0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(image.at(area::ContactInUse.address), 0xFC);
    EXPECT_EQ(image.at(0x2680000 + 1), 'T');
    EXPECT_EQ(image.at(0x2680064 + 1), 'S');
    // Key 0x247 (ID 123, call type 1), then key 0x456 x 2.
    EXPECT_EQ(tableEntry(0), (Bytes{0x47, 0x02, 0, 0, 0, 0, 0, 0}));
    // The key is the ID's BCD shifted left one place, plus 1 for call type 1: 0x456 << 1 = 0x8AC.
    // Entries follow in ascending key order.
    EXPECT_EQ(tableEntry(1), (Bytes{0xAC, 0x08, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(tableEntry(2), Bytes(8, 0));
}

TEST_F(ContactCodec, AnOddTableEndsInAPaddingEntry)
{
    use(0, 30);
    use(1, 10);
    use(2, 20, 2);
    // ID 30 gives key 0x60, ID 10 gives 0x20, and ID 20 with call type 2 gives 0x40, the same as
    // type 0. Sorted, the entries point at contacts 1, 2 and 0.
    encode();
    EXPECT_EQ(tableEntry(0), (Bytes{0x20, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(tableEntry(1), (Bytes{0x40, 0, 0, 0, 2, 0, 0, 0}));
    EXPECT_EQ(tableEntry(2), (Bytes{0x60, 0, 0, 0, 0, 0, 0, 0}));
    // The three entries are padded to four with an all-0xFF entry, and that entry is marked.
    EXPECT_EQ(tableEntry(3), Bytes(8, 0xFF));
    EXPECT_TRUE(marked(area::ContactIdTable.address(3)));
}

TEST_F(ContactCodec, RoundTrip)
{
    use(0, 1234567, 2, u"名字");
    contact(0).City.assign(u"Hong Kong City!");
    contact(0).Ring = 9;
    contact(0).CallSign.assign(u"VR2XYZAB");
    contact(0).Prov.assign(u"Province");
    contact(0).Country.assign(u"Country");
    contact(0).Remarks.assign(u"Remarks 1234567");
    use(1, 99999999, 1, u"");
    encode();
    const ContactData sent0 = contact(0), sent1 = contact(1);
    // The decode goes into a fresh data set, where contact 5 has a name but no record in the
    // radio.
    data = makeDataSet();
    data->Contacts[5].Name.assign(u"kept");
    decode();
    EXPECT_EQ(contact(0).Valid, 1);
    EXPECT_EQ(contact(0).Code, 1234567);
    EXPECT_EQ(contact(0).Call_Type, 2);
    EXPECT_EQ(contact(0).Ring, 9);
    for (auto field : {&ContactData::Name, &ContactData::Prov, &ContactData::Remarks})
        EXPECT_EQ((contact(0).*field).text(), (sent0.*field).text());
    EXPECT_EQ(contact(0).City.text(), u"Hong Kong City!");
    EXPECT_EQ(contact(0).CallSign.text(), u"VR2XYZAB");
    EXPECT_EQ(contact(0).Country.text(), u"Country");
    EXPECT_EQ(contact(1).Code, sent1.Code);
    EXPECT_EQ(contact(1).Name.text(), u"");
    EXPECT_EQ(contact(5).Valid, 0);
    EXPECT_EQ(contact(5).Name.text(), u"kept");  // an unused record keeps its fields
}

TEST_F(ContactCodec, DecodeTakesTheRecordTheIndexEntryNames)
{
    use(0, 100, 0, u"First");
    use(1, 200, 0, u"Second");
    use(2, 300, 0, u"Third");
    encode();
    // The index entries are edited after encoding. Entry 0 names slot 1, entry 1 names slot 10000,
    // entry 2 names slot 0 while its bitmap bit is set, and entry 3 holds 0x7F000000.
    image.putLong(area::ContactIndex.address(0), 1);       // contact 0 from slot 1
    image.putLong(area::ContactIndex.address(1), 10000);   // names no slot
    image.putLong(area::ContactIndex.address(2), 0);       // in use by its entry, but its bit is set
    image.put(area::ContactInUse.address, 0xFC | 0x04);
    image.putLong(area::ContactIndex.address(3), 0x7F000000);
    decode();
    // Contact 0 takes the record of slot 1. A slot past the records, a set bit or 0x7F000000 each
    // leave the contact unused, and no message is shown.
    EXPECT_EQ(contact(0).Valid, 1);
    EXPECT_EQ(contact(0).Name.text(), u"Second");
    EXPECT_EQ(contact(0).Code, 200);
    EXPECT_EQ(contact(1).Valid, 0);
    EXPECT_EQ(contact(2).Valid, 0);
    EXPECT_EQ(contact(3).Valid, 0);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ContactCodec, ChannelsWaitingForAContactTakeIt)
{
    use(0, 100);
    use(1, 200);
    encode();
    data = makeDataSet();
    // Each channel's pending reference equals its Call_ID. After the decode, the references to
    // contacts that are present (0 and 1) are cleared to -1.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 0}, {1, 1}, {2, 2}};  // pending -> Call_ID
    for (int i = 0; i < 3; ++i) {
        data->Channels[i].Valid = 1;
        data->Channels[i].Call_ID = data->Channels[i].PendingContactRef = cases[i].first;
    }
    decode();
    EXPECT_EQ(data->Channels[0].PendingContactRef, -1);
    EXPECT_EQ(data->Channels[1].PendingContactRef, -1);
    EXPECT_EQ(data->Channels[1].Call_ID, 1);
    EXPECT_EQ(data->Channels[2].PendingContactRef, 2);  // contact 2 is not in the radio
}

TEST_F(ContactCodec, AnIdThatIsNotANumberStopsTheDecode)
{
    use(0, 100);
    use(1, 200);
    encode();
    // 0xA0 at offset 35 of record 1 puts a non-decimal digit into the ID, which stops the decode.
    // The position text starts with contact number 1 and the record address 0x2680064.
    image.put(area::Contacts.address(1) + 35, 0xA0);
    auto ctx = decodeContext();
    EXPECT_THROW(getContactFromCommData(ctx), CodecError);
    EXPECT_EQ(describeDecodePosition(image, ctx.position).substr(0, 18), u"1---\r\n2680064\r\n00 ");
}

TEST_F(ContactCodec, ValuesWithoutTheirStoredFormAreErrors)
{
    // A negative ID, a nine-digit ID and a call type above one byte each make the encode throw
    // after preparation.
    const std::pair<const char*, void (*)(ContactData&)> cases[] = {
        {"negative ID", [](ContactData& c) { c.Code = -5; }},
        {"nine-digit ID", [](ContactData& c) { c.Code = 100000000; }},
        {"call type 256", [](ContactData& c) { c.Call_Type = 256; }},
    };
    for (const auto& [what, set] : cases) {
        data->Contacts.fill(ContactData{});
        use(0, 1);
        set(contact(0));
        auto ctx = encodeContext();
        prepareListData(ctx);
        EXPECT_THROW(setCommDataByContact(ctx), CodecError) << what;
    }
}

// The contact steps A2 and A3 as written down: one record at a time, each
// move of references on its own.
int packOneByOne(DataSet& d)
{
    auto& list = d.Contacts;
    // Each pass finds the first unused slot i and the next used slot j, swaps them, renumbers both
    // and points each reference to j at i. When no used slot follows, i is the count of used
    // contacts.
    for (int i = 0; i < ContactCount; ++i) {
        if (list[i].Valid >= 1)
            continue;
        int j = i + 1;
        while (j < ContactCount && list[j].Valid < 1)
            ++j;
        if (j == ContactCount)
            return i;
        std::swap(list[i], list[j]);
        list[i].ID = i + 1;
        list[j].ID = j + 1;
        // Channel and group-list references are zero-based, and only those of valid entries within
        // G_Count move. One-touch keys use a one-based CallList and move only with CallAttr 2.
        for (auto& ch : d.Channels)
            if (ch.Valid > 0 && ch.Call_ID == j)
                ch.Call_ID = i;
        for (auto& g : d.GroupLists)
            for (int k = 0; g.Valid > 0 && k < g.G_Count; ++k)
                if (g.ContactID[k] == j)
                    g.ContactID[k] = i;
        for (auto& key : d.Globe.OneKey.OneKeys)
            if (key.CallAttr == 2 && key.CallList == j + 1)
                key.CallList = i + 1;
    }
    // Reached only when every slot is in use.
    return ContactCount;
}

TEST_F(ContactCodec, PackingMovesReferencesAsOneMoveAtATimeWould)
{
    for (std::uint32_t seed : {3u, 11u, 29u}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        auto pick = [&](int n) { return static_cast<int>(random() % n); };
        data = makeDataSet();
        DataSet& d = *data;
        // Roughly one in three of 60 contacts are in use, and references range past them (0 to 63,
        // CallList 0 to 64), so both moved and unmoved values are checked.
        for (int i = 0; i < 60; ++i) {
            d.Contacts[i].Valid = static_cast<std::int16_t>(pick(3) == 0);
            d.Contacts[i].ID = i + 1;
            d.Contacts[i].Code = i;
        }
        for (int i = 0; i < 200; ++i) {
            d.Channels[i].Valid = static_cast<std::int16_t>(pick(4) != 0);
            d.Channels[i].Call_ID = pick(64);
        }
        for (int i = 0; i < 20; ++i) {
            GCallData& g = d.GroupLists[i];
            g.Valid = static_cast<std::int16_t>(pick(4) != 0);
            // G_Count ranges up to MaxMembers while every ContactID gets a value, so members past
            // the count must stay as they are.
            g.G_Count = static_cast<std::int16_t>(pick(GCallData::MaxMembers + 1));
            for (auto& m : g.ContactID)
                m = pick(64);
        }
        for (auto& key : d.Globe.OneKey.OneKeys) {
            key.Kind = static_cast<std::int16_t>(pick(3));
            key.CallAttr = static_cast<std::int16_t>(pick(4));
            key.CallList = pick(65);
        }
        // The one-by-one packing works on a copy, and the whole lists and the one-touch settings
        // are compared afterwards.
        auto expected = makeDataSet();
        *expected = d;
        int expectedCount = packOneByOne(*expected);

        // moves starts at -1 for every slot and is passed to packContactList, then to
        // moveContactRefs.
        std::vector<std::int32_t> moves(ContactCount, -1);
        int count = packContactList(d.Contacts, moves);
        moveContactRefs(d, moves);
        EXPECT_EQ(count, expectedCount);
        EXPECT_TRUE(d.Contacts == expected->Contacts);
        EXPECT_TRUE(d.Channels == expected->Channels);
        EXPECT_TRUE(d.GroupLists == expected->GroupLists);
        EXPECT_TRUE(d.Globe.OneKey == expected->Globe.OneKey);
    }
}

TEST_F(ContactCodec, OneTouchKeysFollowTheirContactAndKeepTheirCallAttribute)
{
    use(4, 100);
    OneKeyEntry& key = data->Globe.OneKey.OneKeys[3];
    key.Kind = 2;
    key.CallAttr = 2;
    key.CallList = 5;  // contact 4
    encode();
    // Contact 4 is packed to slot 0, so the one-based CallList becomes 1.
    EXPECT_EQ(key.CallList, 1);
    EXPECT_EQ(key.CallAttr, 2);
}

TEST_F(ContactCodec, AContactSharingAReceivedKeyIsLeftOutOfItsTable)
{
    // This selection also writes the received-contact table. Contact 0 (500, call type 0) has key
    // 0xA00, like received contact 0 with call type 2, so the ID table holds only contact 1's key
    // 0xC01 and padding.
    sel = {1, 1};
    use(0, 500, 0, u"Shared");
    use(1, 600, 1, u"Own");
    data->RxContacts[0].Valid = 1;
    data->RxContacts[0].Code = 500;
    data->RxContacts[0].Call_Type = 2;  // the same key as call type 0
    encode();
    EXPECT_EQ(tableEntry(0), (Bytes{0x01, 0x0C, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(tableEntry(1), Bytes(8, 0xFF));
    // Its record, entry and bit are written all the same.
    EXPECT_EQ(image.at(area::Contacts.address(0) + 1), 'S');
    EXPECT_EQ(image.at(area::ContactInUse.address), 0xFC);
    EXPECT_EQ(bytes(area::RxContactIdTable.address(0), 4), (Bytes{0x00, 0x0A, 0, 0}));
}

TEST_F(ContactCodec, WithoutOtherDataTheContactsStayAsTheyAre)
{
    // With this selection the preparation moves nothing, the bitmap stays 0 and nothing is marked.
    // The decode then leaves contact 3 unused even though its bitmap byte reads 0.
    sel = {0, 0};
    use(3, 100);
    data->Channels[0].Valid = 1;
    data->Channels[0].Call_ID = 3;
    encode();
    EXPECT_EQ(contact(3).Valid, 1);
    EXPECT_EQ(data->Channels[0].Call_ID, 3);
    EXPECT_EQ(image.at(area::ContactInUse.address), 0);
    EXPECT_TRUE(markedAddresses().empty());
    contact(3).Valid = 0;
    decode();
    EXPECT_EQ(contact(3).Valid, 0);
}

} // namespace
} // namespace qm
