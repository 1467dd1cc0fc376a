// Received contacts: the packed store across bank ends, the header, the
// received ID table with its offsets, the progress of large lists, and the
// decode up to the first record whose ID is not a number.

#include "codec_fixture.h"

#include "radio/image/contact_codec.h"
#include "radio/image/radio_areas.h"
#include "radio/image/rx_contact_codec.h"
#include "radio/image/whole_image.h"

#include <gtest/gtest.h>

#include <string>

namespace qm {
namespace {

using Bytes = std::vector<std::uint8_t>;

// What the progress window is told, in order.
class RecordedProgress : public EncodeProgress {
public:
    std::vector<std::string> calls;

    void readDataToWrite(bool busy) override { calls.push_back(busy ? "read" : "read done"); }
    void orderDataToWrite(bool busy) override { calls.push_back(busy ? "order" : "order done"); }
    void setProgressValue(int percent) override { calls.push_back(std::to_string(percent)); }
};

class RxContactCodec : public test::CodecFixture {
protected:
    RecordedProgress progress;

    RxContactCodec() { sel = {1, 0}; }

    ContactData& received(int j) { return data->RxContacts[j]; }
    void use(int j, std::int32_t code, std::u16string_view name = u"")
    {
        ContactData& c = received(j);
        c.Valid = 1;
        c.Code = code;
        c.Name.assign(name);
    }
    void encode()
    {
        auto ctx = encodeContext();
        ctx.progress = &progress;
        prepareListData(ctx);
        setCommDataByContact(ctx);
    }
    void decode() { run(getContactFromCommData); }
    Bytes tableEntry(int k) const { return bytes(area::RxContactIdTable.address(k), 8); }
};

TEST(RxContactStore, Addresses)
{
    EXPECT_EQ(area::RxContactIdTable.address(15999), 0x4000000u + 15999 * 8);
    EXPECT_EQ(area::RxContactIdTable.address(16000), 0x4040000u);
    EXPECT_EQ(rxStoreOffset(0x4500000), 0u);
    EXPECT_EQ(rxStoreOffset(0x4500000 + 99999), 99999u);
    EXPECT_EQ(rxStoreOffset(0x4540000), 100000u);
    EXPECT_EQ(rxStoreOffset(0x4580005), 200005u);
}

TEST_F(RxContactCodec, AnEmptyList)
{
    encode();
    EXPECT_EQ(bytes(area::RxContactHeader.address, 8), (Bytes{0, 0, 0, 0, 0, 0, 0x50, 0x04}));
    EXPECT_TRUE(marked(area::RxContactHeader.address));
    EXPECT_EQ(tableEntry(0), Bytes(8, 0));
    EXPECT_FALSE(marked(area::RxContactIdTable.address(0)));
    EXPECT_FALSE(marked(area::RxContactStore));
}

TEST_F(RxContactCodec, OneRecord)
{
    received(4).Valid = 1;  // packed to the front
    received(4).Call_Type = 0;
    received(4).Code = 123;
    received(4).Ring = 2;
    received(4).MyFriend = 1;
    received(4).Name.assign(u"AB");
    encode();
    EXPECT_EQ(received(0).ID, 1);
    EXPECT_EQ(received(4).ID, 5);
    EXPECT_EQ(bytes(area::RxContactStore, 15),
              (Bytes{0x00, 0x00, 0x00, 0x01, 0x23, 0x12, 0x41, 0x42, 0, 0, 0, 0, 0, 0, /* not written */ 0}));
    EXPECT_EQ(bytes(area::RxContactHeader.address, 8), (Bytes{1, 0, 0, 0, 0x0E, 0, 0x50, 0x04}));
    EXPECT_EQ(tableEntry(0), (Bytes{0x46, 0x02, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(tableEntry(1), Bytes(8, 0xFF));
    // 100 bytes from the record's start are marked.
    EXPECT_TRUE(marked(area::RxContactStore + 96));
    EXPECT_FALSE(marked(area::RxContactStore + 112));
}

TEST_F(RxContactCodec, ARecordRunsOnIntoTheNextBank)
{
    // Records of 12 bytes plus their name fill the store to 5 bytes before the
    // end of the first bank's used part.
    const std::u16string name = u"ABCDEFGHIJKLM";  // 25 bytes a record
    int j = 0;
    for (; j < 3999; ++j)
        use(j, j + 1, name);  // 3999 x 25 = 99,975 bytes
    use(j++, 7, u"ABCDEFGH");  // 20 bytes: the next record starts at 99,995
    use(j, 12345678, u"Bank end");
    encode();
    std::uint32_t start = area::RxContactStore + 99995;
    EXPECT_EQ(bytes(start, 5), (Bytes{0x00, 0x12, 0x34, 0x56, 0x78}));
    EXPECT_EQ(bytes(0x4540000, 4), (Bytes{0x00, 'B', 'a', 'n'}));
    EXPECT_EQ(tableEntry(4000).size(), 8u);  // offsets sorted with their keys
    bool found = false;
    for (int k = 0; k <= j; ++k) {
        Bytes e = tableEntry(k);
        if (e[0] == 0xF0 && e[1] == 0xAC && e[2] == 0x68 && e[3] == 0x24) {
            EXPECT_EQ(Bytes(e.begin() + 4, e.end()), (Bytes{0x9B, 0x86, 0x01, 0x00}));  // 99,995
            found = true;
        }
    }
    EXPECT_TRUE(found);
    EXPECT_TRUE(marked(0x4540000 + 80));  // its 100 marked bytes run on too
    decode();
    EXPECT_EQ(received(j).Code, 12345678);
    EXPECT_EQ(received(j).Name.text(), u"Bank end");
    EXPECT_EQ(received(j - 1).Name.text(), u"ABCDEFGH");
}

TEST_F(RxContactCodec, ProgressAboveThreeThousandRecords)
{
    for (int j = 0; j < 3000; ++j)
        use(j, j);
    encode();
    EXPECT_TRUE(progress.calls.empty());

    use(3000, 3000);
    image.clear();
    encode();
    ASSERT_FALSE(progress.calls.empty());
    std::vector<std::string> expected = {"read"};
    for (int p = 1; p <= 100; ++p)
        expected.push_back(std::to_string(p));
    expected.push_back("read done");
    expected.push_back("order");
    for (int p = 1; p <= 100; ++p)
        expected.push_back(std::to_string(p));
    expected.push_back("order done");
    EXPECT_EQ(progress.calls, expected);
}

TEST_F(RxContactCodec, TableEntriesBeyondABankLieInTheNext)
{
    for (int j = 0; j < 16001; ++j)
        use(j, j);
    encode();
    // Keys ascend with the IDs: entry 16,000 is record 16,000, key 2 x 0x16000.
    EXPECT_EQ(bytes(0x4040000, 4), (Bytes{0x00, 0xC0, 0x02, 0x00}));
    EXPECT_EQ(bytes(0x4040008, 8), Bytes(8, 0xFF));
    EXPECT_TRUE(marked(0x4040008));
    EXPECT_EQ(bytes(area::RxContactHeader.address, 4), (Bytes{0x81, 0x3E, 0, 0}));
}

TEST_F(RxContactCodec, RoundTrip)
{
    use(0, 1, u"名字很长的联系人名字");  // cut at 16 bytes
    received(0).Call_Type = 1;
    received(0).Ring = 15;
    received(0).MyFriend = 15;
    received(0).City.assign(u"City name here!");
    received(0).CallSign.assign(u"VR2ABCDE");
    received(0).Prov.assign(u"P");
    received(0).Country.assign(u"C");
    received(0).Remarks.assign(u"R");
    use(1, 99999999);
    received(1).City.assign(u"Only city");
    encode();
    data = makeDataSet();
    received(2).Valid = 1;  // beyond the count: no longer in use
    received(2).Name.assign(u"kept");
    decode();
    EXPECT_EQ(received(0).Valid, 1);
    EXPECT_EQ(received(0).Name.text(), u"名字很长的联系人");
    EXPECT_EQ(received(0).Call_Type, 1);
    EXPECT_EQ(received(0).Ring, 15);
    EXPECT_EQ(received(0).MyFriend, 15);
    EXPECT_EQ(received(0).City.text(), u"City name here!");
    EXPECT_EQ(received(0).CallSign.text(), u"VR2ABCDE");
    EXPECT_EQ(received(0).Remarks.text(), u"R");
    EXPECT_EQ(received(1).Code, 99999999);
    EXPECT_EQ(received(1).Name.text(), u"");
    EXPECT_EQ(received(1).City.text(), u"Only city");
    EXPECT_EQ(received(2).Valid, 0);
    EXPECT_EQ(received(2).Name.text(), u"kept");
}

TEST_F(RxContactCodec, TheDecodeEndsWhereTheListEnds)
{
    for (int j = 0; j < 4; ++j)
        use(j, 100 + j, u"N");
    encode();
    image.put(area::RxContactStore + 2 * 13 + 1, 0xAB);  // record 2's ID (records of 13 bytes): not a number
    decode();
    EXPECT_EQ(received(1).Valid, 1);
    EXPECT_EQ(received(2).Valid, 0);
    EXPECT_EQ(received(2).Code, 102);
    EXPECT_EQ(received(3).Valid, 0);

    image.put(area::RxContactHeader.address + 3, 1);  // a count the radio cannot hold
    decode();
    EXPECT_EQ(received(0).Valid, 0);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(RxContactCodec, AFriendMarkAboveFifteenIsAnError)
{
    use(0, 1);
    received(0).MyFriend = 16;
    auto ctx = encodeContext();
    prepareListData(ctx);
    EXPECT_THROW(setCommDataByContact(ctx), CodecError);
}

TEST_F(RxContactCodec, ErasedAndRandomStoresDecodeToDefinedValues)
{
    sel = {1, 1};
    std::fill(image.all().begin(), image.all().end(), 0xFF);
    decode();  // count FF FF FF FF: none; every contact entry names no slot
    for (int j = 0; j < RxContactCount; j += 997)
        ASSERT_EQ(received(j).Valid, 0);
    EXPECT_EQ(data->Contacts[0].Valid, 0);

    // A full count over random bytes: records end at the first ID that is not
    // a number, and every read stays inside the image.
    std::uint32_t x = 12345;
    for (std::uint32_t a = area::RxContactStore; a < area::RxContactStore + 0x3300000; ++a) {
        x = x * 1103515245 + 12345;
        image.put(a, static_cast<std::uint8_t>((x >> 16) % 10 == 0 ? 0 : (x >> 8) % 10));
    }
    image.putLong(area::RxContactHeader.address, 0x00FFFFFF);
    auto ctx = decodeContext();
    getRxContactsFromCommData(ctx);
    int used = 0;
    for (const auto& c : data->RxContacts)
        used += c.Valid;
    EXPECT_EQ(used, RxContactCount);
}

} // namespace
} // namespace qm
