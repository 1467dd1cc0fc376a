// The K212RX body, block by block in bytes written by hand: every version
// gate, the entry sizes on both sides of it, the lists' numbers and counts
// at their edges, and the packed stores. Written by hand so that the
// fixture writer, which walks the same layout, cannot hide a layout error.

#include "files/body_walk.h"
#include "import/k212rx/k212rx_layout.h"
#include "support/code_plugs.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace qm::k212rx {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads bytes with the blocks alone, as they stand in the body.
template <class... Blocks>
BodyReadResult readBlocks(Body& body, Bytes bytes, int version, const Blocks&... blocks)
{
    // The blocks given are read in their order as if they were the whole layout, so a case needs
    // only the bytes of the blocks under test. The version is the one under test, and the limits
    // are the fixture's UHF and VHF band limits.
    return body::readLayout(std::make_tuple(blocks...), body, std::move(bytes), {version, 1252, test::uhfVhfLimits()});
}

// Takes the left side by value, so a chain such as `Bytes{1} + zeros(3) + text("A")` builds a new
// vector from left to right and leaves its operands unchanged.
Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes zeros(std::size_t n) { return Bytes(n, 0); }

// The text's bytes, ended by a 0 unless `nul` is false. The cases use the unended form for texts
// that fill their whole width.
Bytes text(std::string_view s, bool nul = true)
{
    Bytes b(s.begin(), s.end());
    if (nul)
        b.push_back(0);
    return b;
}

// The five-tone settings around their decode-tone text.
Bytes tone5Settings(const Bytes& tones) { return Bytes{1, 2, 3, 4} + tones + zeros(11); }

// One channel entry (count 1, number 5) with `tail` bytes after the common
// fields: RX_Fre 438.5 and the name "A".
Bytes oneChannel(std::size_t tail)
{
    // A count of 1 and the entry number 5, each two bytes low first. Then four bytes that read as
    // 438.5, then 42 zero bytes up to the name at offset 46 of the entry. The name "A" and its 0
    // follow, and one more zero byte, 49 bytes in all.
    Bytes common = Bytes{1, 0, 5, 0} + Bytes{0x10, 0x19, 0x9D, 0x02} + zeros(1 + 4 + 9 + 2 + 2 + 2 + 2 + 2 + 18) +
                   text("A") + zeros(1);
    // The tail bytes are all 7, so each gated field reads 7 when its version reads it and keeps 0
    // when it does not.
    return common + Bytes(tail, 7);
}

class K212RxLayout : public ::testing::Test {
protected:
    // Cases that need an empty body assign a new one; the others read on into the same body.
    std::unique_ptr<Body> body = std::make_unique<Body>();
};

TEST_F(K212RxLayout, PackFlagAndDecodeTonesByVersion)
{
    struct Case {
        int version;
        Bytes bytes;
        std::int16_t flag;
        std::u16string tones;
    };
    // Up to 1234 the tone text takes six bytes with no 0 after it; from 1235 it takes seven. Files
    // before 1242 carry no flag byte and read as packed (1). From 1242 a flag byte of 0 comes
    // first.
    const Case cases[] = {
        {1234, tone5Settings(text("ABCDEF", false)), 1, u"ABCDEF"},  // six bytes at most, no 0 needed
        {1235, tone5Settings(text("ABCDEFG", false)), 1, u"ABCDEFG"},
        {1235, tone5Settings(text("AB")), 1, u"AB"},
        {1241, tone5Settings(text("AB")), 1, u"AB"},  // no flag byte: packed
        {1242, Bytes{0} + tone5Settings(text("AB")), 0, u"AB"},
    };
    for (const Case& c : cases) {
        BodyReadResult r = readBlocks(*body, c.bytes, c.version, packFlagBlock, tone5SettingsBlock);
        EXPECT_TRUE(r.ok()) << c.version << ": " << r.error;
        EXPECT_EQ(r.contactPackFlag, c.flag) << c.version;
        EXPECT_EQ(body->Tone5.UncodeTones.text(), c.tones) << c.version;
        // Read from the bytes ahead of the tone text, so it is 1 at every width of that text.
        EXPECT_EQ(body->Tone5.UncodeAck, 1);
    }
}

TEST_F(K212RxLayout, OptionGatesAndTheScanFrequencies)
{
    // DigiMoni 9, then VfoScanFreq0 10 19 9D 02 (438.5 MHz), the rest 0.
    Bytes secondRun = Bytes{9, 0, 0, 0} + Bytes{0x10, 0x19, 0x9D, 0x02} + zeros(12 + 15);
    struct Case {
        int version;
        Bytes bytes;
        int autoRepeaterB;
        int bookOwnId;
    };
    const Case cases[] = {
        {1238, secondRun, 0, 0},
        {1239, Bytes{3} + secondRun, 3, 0},
        {1240, Bytes{3} + secondRun + Bytes{4}, 3, 4},
    };
    for (const Case& c : cases) {
        // Set to 99 first, so that an expected 0 shows the read set the field rather than leaving
        // the old value.
        body->OptionEx.AutoRepeaterB = 99;
        body->OptionEx.BookOwnId = 99;
        // A gate at a version means the field is read only from the next version on: AutoRepeaterB
        // from 1239, BookOwnId from 1240.
        BodyReadResult r = readBlocks(*body, c.bytes, c.version, autoRepeaterBBlock, optionSecondBlock, bookOwnIdBlock);
        EXPECT_TRUE(r.ok()) << c.version << ": " << r.error;
        EXPECT_EQ(body->OptionEx.AutoRepeaterB, c.autoRepeaterB) << c.version;
        EXPECT_EQ(body->OptionEx.BookOwnId, c.bookOwnId) << c.version;
        // Both values are the same at each version, so the optional bytes around the second run
        // shift nothing inside it.
        EXPECT_EQ(body->Option.DigiMoni, 9) << c.version;
        EXPECT_FLOAT_EQ(body->Option.VfoScanFreq0, 438.5f) << c.version;
    }
}

TEST_F(K212RxLayout, ChannelEntriesGrowAtTheirGates)
{
    struct Case {
        int version;
        std::size_t tail;  // bytes after R2ToneDecGroup
    };
    // The cases come in pairs on both sides of each gate. The tail grows by one at 1235
    // (link_measure), by one at 1237 (simplex), by two at 1241 (DigiAprsUpDate and DigiAprsUpNum)
    // and by one at 1244 (rec_only).
    const Case cases[] = {{1234, 0}, {1235, 1}, {1236, 1}, {1237, 2}, {1240, 2}, {1241, 4}, {1243, 4}, {1244, 5}};
    for (const Case& c : cases) {
        Bytes bytes = oneChannel(c.tail);
        EXPECT_EQ(bytes.size(), 4 + 49 + c.tail);
        BodyReadResult r = readBlocks(*body, bytes, c.version, channelBlock);
        ASSERT_TRUE(r.ok()) << c.version << ": " << r.error;
        // The entry number is the slot itself, so number 5 lands in `Channels[5]`.
        const Channel& ch = body->Channels[5];
        EXPECT_EQ(ch.Valid, 1);
        EXPECT_DOUBLE_EQ(ch.RX_Fre, 438.5);
        EXPECT_EQ(ch.Name.text(), u"A");
        EXPECT_EQ(ch.link_measure, c.version > 1234 ? 7 : 0) << c.version;
        EXPECT_EQ(ch.simplex, c.version > 1236 ? 7 : 0) << c.version;
        EXPECT_EQ(ch.DigiAprsUpNum, c.version > 1240 ? 7 : 0) << c.version;
        EXPECT_EQ(ch.rec_only, c.version > 1243 ? 7 : 0) << c.version;
        // Slot 4 has no entry in the bytes. It keeps Valid 0 and a PendingContactRef of -1.
        EXPECT_EQ(body->Channels[4].Valid, 0);
        EXPECT_EQ(body->Channels[4].PendingContactRef, -1);
    }
    // A sixteen-letter name without a 0 byte ends exactly after its letters.
    Bytes sixteen = oneChannel(5);
    // Swaps "A" and its 0 at offset 4 + 46 for sixteen letters with no 0. The zero byte that
    // followed the name now follows the letters, and the five tail bytes come after it.
    sixteen.erase(sixteen.begin() + 4 + 46, sixteen.begin() + 4 + 48);
    Bytes name = text("ABCDEFGHIJKLMNOP", false);
    sixteen.insert(sixteen.begin() + 4 + 46, name.begin(), name.end());
    BodyReadResult r = readBlocks(*body, sixteen, 1244, channelBlock);
    EXPECT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(body->Channels[5].Name.text(), u"ABCDEFGHIJKLMNOP");
}

TEST_F(K212RxLayout, ClosingFieldsByVersion)
{
    struct Case {
        int version;
        std::size_t bytes;  // auto-repeater ranges, closing options, APRS, start-up, last heard
    };
    // Each count adds up the gated fields present at that version. 1232 to 1234 add one byte each,
    // 1235 adds six and 1236 two, and from 1238 the four auto-repeater ranges add 16. 1241 adds 33
    // for APRS and 5 for start-up, and 1243 adds one for the last-heard channel.
    const Case cases[] = {
        {1231, 0}, {1232, 1}, {1233, 2}, {1234, 3}, {1235, 9}, {1236, 11}, {1237, 11}, {1238, 27},
        {1240, 27}, {1241, 27 + 33 + 5}, {1242, 27 + 33 + 5}, {1243, 27 + 33 + 5 + 1}, {1244, 27 + 33 + 5 + 1},
    };
    for (const Case& c : cases) {
        body = std::make_unique<Body>();
        // The bytes are all 1, so any value the read takes comes from the file rather than a zero
        // default.
        BodyReadResult r = readBlocks(*body, Bytes(c.bytes, 1), c.version, autoRepFreq4Block, callSignFlagBlock,
                                      closingOptionBlock, closingFlagBlock, aprsBlock, startUpBlock, lastHeardBlock);
        EXPECT_TRUE(r.ok()) << c.version << ": " << r.error;
    }
    // Older files: the auto-repeater ranges from the band in force, the
    // APRS settings' own defaults.
    body = std::make_unique<Body>();
    ASSERT_TRUE(readBlocks(*body, Bytes(11, 0), 1237, autoRepFreq4Block, callSignFlagBlock, closingOptionBlock,
                           closingFlagBlock, aprsBlock, startUpBlock, lastHeardBlock)
                    .ok());
    const OptionDataEx& ex = body->OptionEx;
    // At 1237 the file has no auto-repeater ranges. They come from the limits `readBlocks` passes:
    // 136 to 174 and 400 to 480.
    EXPECT_EQ((std::array{ex.AutoRepFreq0, ex.AutoRepFreq1, ex.AutoRepFreq2, ex.AutoRepFreq3}),
              (std::array{136.0, 174.0, 400.0, 480.0}));
    const APRSData& a = body->Aprs;
    EXPECT_EQ(a.LatiDegree, 23);
    EXPECT_EQ(a.LongtiDegree, 113);
    EXPECT_EQ(a.DigiUpId, 1);
    EXPECT_EQ(a.DigiUpChan, (std::array<std::int16_t, 8>{4002, 4002, 4002, 4002, 4002, 4002, 4002, 4002}));
}

TEST_F(K212RxLayout, EntriesAndTheirNumbers)
{
    struct Case {
        const char* what;
        std::function<BodyReadResult(Body&)> read;
        bool ok;
    };
    // The decode entries take numbers 1 to 16 and the DTMF entries 0 to 15. A zone holds at most
    // 250 members, a scan list 50 and a receive group 64; one member more fails the read. A start
    // code of length 0 is one byte with no code after it.
    const Case cases[] = {
        {"decode entry 16", [](Body& b) { return readBlocks(b, Bytes{1, 16, 0, 0, 0, 0, 0}, 1244, tone5DecodeBlock); },
         true},
        {"decode entry 17", [](Body& b) { return readBlocks(b, Bytes{1, 17, 0, 0, 0, 0, 0}, 1244, tone5DecodeBlock); },
         false},
        {"decode entry 0", [](Body& b) { return readBlocks(b, Bytes{1, 0, 0, 0, 0, 0, 0}, 1244, tone5DecodeBlock); },
         false},
        {"DTMF entry 0", [](Body& b) { return readBlocks(b, Bytes{1, 0, 2, 0}, 1244, dtmfEncodeBlock); }, true},
        {"DTMF entry 16", [](Body& b) { return readBlocks(b, Bytes{1, 16, 2, 0}, 1244, dtmfEncodeBlock); }, false},
        {"a start code of no tones takes one byte",
         [](Body& b) { return readBlocks(b, Bytes{0}, 1244, infoStartBlock); }, true},
        {"a start code of tones", [](Body& b) { return readBlocks(b, Bytes{2, '1', '2', 0, 4, 5}, 1244, infoStartBlock); },
         true},
        {"quick calls of kind 0 and 3",
         [](Body& b) { return readBlocks(b, Bytes{0, 3, 0xFF, 0x7F, 0, 0}, 1244, quickCallBlock); }, true},
        {"an alarm channel of 32768",
         [](Body& b) { return readBlocks(b, zeros(6) + Bytes{0x00, 0x80} + zeros(27), 1244, alarmBlock); }, false},
        {"a zone of no members",
         [](Body& b) { return readBlocks(b, Bytes{1, 3, 0} + Bytes{2, 0, 3, 0} + text("Z"), 1244, zoneBlock); }, true},
        {"a zone of 251 members", [](Body& b) { return readBlocks(b, Bytes{1, 3, 251} + zeros(600), 1244, zoneBlock); },
         false},
        {"a scan list of 51 members",
         [](Body& b) { return readBlocks(b, Bytes{1, 3} + text("S") + zeros(11) + Bytes{51} + zeros(200), 1244, scanListBlock); },
         false},
        {"a receive group of 65 members",
         [](Body& b) { return readBlocks(b, Bytes{1, 3} + text("G") + Bytes{65} + zeros(200), 1244, groupListBlock); },
         false},
        {"a channel number of 4002",
         [](Body& b) { return readBlocks(b, Bytes{1, 0, 0xA2, 0x0F} + zeros(60), 1244, channelBlock); }, false},
    };
    for (const Case& c : cases) {
        // A new body for each case, so no case reads on from the last.
        body = std::make_unique<Body>();
        BodyReadResult r = c.read(*body);
        EXPECT_EQ(r.ok(), c.ok) << c.what << ": " << r.error;
    }

    body = std::make_unique<Body>();
    // The bytes 0xFF 0x7F are the largest call ID a quick call takes, 32767. Two bytes of 0x00
    // 0x80 as an alarm channel fail above.
    ASSERT_TRUE(readBlocks(*body, Bytes{0, 3, 0xFF, 0x7F, 0, 0}, 1244, quickCallBlock).ok());
    EXPECT_EQ(body->OneKey.Q_Call[1].Call_ID, 32767);
    // Count 1, zone 3, no members. CurWorkCH reads 2 from the bytes after the count, and the empty
    // zone's first member index stays -1.
    ASSERT_TRUE(readBlocks(*body, Bytes{1, 3, 0} + Bytes{2, 0, 3, 0} + text("Z"), 1244, zoneBlock).ok());
    EXPECT_EQ(body->Zones[3].CurWorkCH, 2);
    EXPECT_EQ(body->Zones[3].CH_Index[0], -1);

    // The keys a file does not name hold their start values.
    ASSERT_TRUE(readBlocks(*body, Bytes{0}, 1244, oneKeyBlock).ok());
    const auto& keys = body->OneKey.OneKeys;
    EXPECT_EQ((std::array{keys[0].MenuType, keys[12].MenuType, keys[13].MenuType, keys[17].MenuType}),
              (std::array<std::int16_t, 4>{1, 13, 1, 5}));
    EXPECT_EQ(keys[17].Kind, 1);
}

// An address-book number of width 0 takes one byte and says so once.
TEST_F(K212RxLayout, AnAddressNumberOfNoWidth)
{
    // Two entries, each with a number of width 0. The read goes on past each and records one
    // message per entry, two in all.
    BodyReadResult r = readBlocks(*body, Bytes{2, 0, 0, 0} + text("A") + Bytes{1, 0, 0} + text("B"), 1244,
                                  addressBookBlock);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(body->AddressBook[1].CBName.text(), u"B");
    EXPECT_EQ(r.messages, std::vector<std::string>(2, "File_Get_Byte_Data_Str Error"));
}

// A packed record of 12 bytes: the 3-byte code, the record number, and six
// empty texts.
Bytes packedRecord(int number, std::uint8_t callTypeAndRing = 0)
{
    // The code 0x332211 takes three bytes, low first. The record number takes twenty bits: two
    // bytes and the low four bits of the sixth byte. The high four bits of that byte carry
    // `callTypeAndRing`. For example, 200000 is 0x30D40: bytes 0x40, 0x0D and 0x03.
    return Bytes{0x11, 0x22, 0x33, static_cast<std::uint8_t>(number), static_cast<std::uint8_t>(number >> 8),
                 static_cast<std::uint8_t>(((number >> 16) & 15) | callTypeAndRing)} +
           zeros(6);
}

Bytes store(const Bytes& records, int spare = 1)
{
    Bytes s;
    // The three-byte length counts the spare zero bytes after the records as well. With `spare` 1,
    // `store({})` is the four bytes 1, 0, 0, 0.
    std::size_t length = records.size() + static_cast<std::size_t>(spare);
    for (int i = 0; i < 3; ++i)
        s.push_back(static_cast<std::uint8_t>(length >> (8 * i)));
    return s + records + zeros(static_cast<std::size_t>(spare));
}

TEST_F(K212RxLayout, ContactStoresAndFriends)
{
    struct Case {
        const char* what;
        int version;
        Bytes bytes;  // the flag (from 1242), the contacts, the received contacts
        bool ok;
        std::vector<int> inUse;  // contacts in use
    };
    // A packed record's number n fills contact slot n - 1, so records 3 and 1 use slots 2 and 0.
    // The repeated 3 only fills slot 2 again. Contact numbers run from 1 to 10,000, and received
    // contacts to 200,000.
    const Case cases[] = {
        {"empty stores: a length and the spare byte each", 1241, store({}) + store({}), true, {}},
        {"one record", 1241, store(packedRecord(1)) + store({}), true, {0}},
        {"out of order, a number twice", 1241, store(packedRecord(3) + packedRecord(1) + packedRecord(3)) + store({}),
         true, {0, 2}},
        // The store's length takes 9 bytes of the second record, whose last
        // three stand for an empty received-contact store.
        {"a record that ends past its store", 1241, Bytes{21, 0, 0} + packedRecord(1) + packedRecord(2), true, {0}},
        {"record number 0", 1241, store(packedRecord(0)) + store({}), false, {}},
        {"record number 10,001", 1241, store(packedRecord(10001)) + store({}), false, {}},
        {"received contact 200,000", 1241, store({}) + store(packedRecord(200000)), true, {}},
        {"received contact 200,001", 1241, store({}) + store(packedRecord(200001)), false, {}},
        {"a store longer than the body", 1241, Bytes{0xFF, 0xFF, 0x00}, false, {}},
        {"a record that runs past the body", 1241, store({}) + Bytes{2, 0, 0, 0x11, 0x22}, false, {}},
        {"plain contacts, none", 1242, Bytes{0} + Bytes{0, 0} + store({}), true, {}},
        {"plain contact number 32768", 1242, Bytes{0} + Bytes{1, 0, 0x00, 0x80} + zeros(50) + store({}), false, {}},
    };
    for (const Case& c : cases) {
        body = std::make_unique<Body>();
        BodyReadResult r = readBlocks(*body, c.bytes, c.version, packFlagBlock, contactBlock, rxContactBlock);
        EXPECT_EQ(r.ok(), c.ok) << c.what << ": " << r.error;
        if (!c.ok)
            continue;
        // Only the first four slots are checked, enough for every record number the cases use.
        for (std::size_t i = 0; i < 4; ++i) {
            bool used = std::find(c.inUse.begin(), c.inUse.end(), static_cast<int>(i)) != c.inUse.end();
            EXPECT_EQ(body->Contacts[i].Valid, used ? 1 : 0) << c.what << ", contact " << i;
        }
    }
    body = std::make_unique<Body>();
    // 0x10 and 0x40 in the high bits of the sixth byte read back as Call_Type 1 and Ring 1.
    ASSERT_TRUE(readBlocks(*body, store(packedRecord(1, 0x10 | 0x40)) + store({}), 1241, packFlagBlock, contactBlock,
                           rxContactBlock)
                    .ok());
    const ContactData& c = body->Contacts[0];
    EXPECT_EQ(c.Code, 0x332211);
    EXPECT_EQ(c.Call_Type, 1);
    EXPECT_EQ(c.Ring, 1);
    EXPECT_EQ(c.ID, 1);

    // Friends from 1234 on, each a received contact below 200,000.
    EXPECT_TRUE(readBlocks(*body, {}, 1233, friendBlock).ok());
    // A count of 1, then three bytes 0x030D3F, which is 199,999. 0x030D40 is 200,000; it is
    // refused as a friend, although a received contact may carry that number.
    EXPECT_TRUE(readBlocks(*body, Bytes{1, 0, 0x3F, 0x0D, 0x03}, 1234, friendBlock).ok());  // 199,999
    EXPECT_FALSE(readBlocks(*body, Bytes{1, 0, 0x40, 0x0D, 0x03}, 1234, friendBlock).ok());
}

} // namespace
} // namespace qm::k212rx
