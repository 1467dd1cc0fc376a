// The WQ900 body: every version reads back what it wrote, every version
// gate adds the bytes it should, and the gates, byte examples, checks and
// packed stores on bytes written by hand, so that the shared writer cannot
// hide a layout error.

#include "files/body_walk.h"
#include "import/wq900/wq900_layout.h"
#include "support/code_plugs.h"
#include "support/layout_checks.h"
#include "support/wq900_files.h"

#include <gtest/gtest.h>

#include <functional>

namespace qm {
namespace {

using test::Bytes;
using test::operator+, test::readBlocks, test::text;
using wq900::Body;

// Every read below starts from this body, so a field that a case's bytes do not reach keeps the
// value this call gave it; tests compare against those start values, as with the one-touch keys
// and channel slot 0.
std::unique_ptr<Body> emptyBody() { return test::randomWq900Body(3, 0.0); }

// Every version from 1000 to 1028 except 1007, 28 in all, the same range the gates file lists.
const int Versions[] = {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1008, 1009, 1010, 1011, 1012, 1013, 1014, 1015,
                        1016, 1017, 1018, 1019, 1020, 1021, 1022, 1023, 1024, 1025, 1026, 1027, 1028};

TEST(Wq900Body, EveryVersionReadsBackWhatItWrote)
{
    // One random body for every version: each version writes the fields it has.
    auto written = test::randomWq900Body(1000, 0.01);
    // The last of the 300,000 received slots gets a numbered contact, so the round trip covers the
    // highest index; its name is checked after each read.
    written->RxContacts[299'999] = test::numberedContact(299'999);
    // Slot 4001, read below as VFO B, is made valid with ChOpt10 set to 9; ChOpt10 is carried only
    // from V1013 on, so reads at V1012 and below must give 0.
    written->Channels[4001].Valid = 1;
    written->Channels[4001].ChOpt10 = 9;
    for (int version : Versions) {
        SCOPED_TRACE(testing::Message() << "V" << version);
        // The writer is the fixture's, shared with the reader's layout, so a gate placed wrongly
        // in both passes here; the gates file checks the gates against the format on their own.
        Bytes bytes = test::wq900Body(*written, version);
        auto read = std::make_unique<Body>();
        BodyReadResult r = body::readLayout(wq900::bodyLayout, *read, bytes, {version, 1252, {}});
        ASSERT_TRUE(r.ok()) << r.error;
        // Every slot is kept.
        EXPECT_EQ(r.recordsNotKept, 0);
        // Writing the read body again must give the same bytes, so no field is dropped or shifted
        // at this version.
        EXPECT_EQ(test::wq900Body(*read, version), bytes);
        EXPECT_EQ(read->RxContacts[299'999].Name.text(), u"Contact 299999");
        EXPECT_EQ(read->Channels[4001].ChOpt10, version > 1012 ? 9 : 0);
        // The contact, side-key and one-touch-key arrays are compared whole, since they do not
        // depend on any gate.
        EXPECT_TRUE(read->Contacts == written->Contacts);
        EXPECT_TRUE(read->SideKeys == written->SideKeys);
        EXPECT_TRUE(read->OneKey == written->OneKey);
    }
}

// Each gate adds its bytes at its version, counted by hand for a body with
// one channel in use.
TEST(Wq900Body, EveryGateAddsItsBytes)
{
    // With one channel in use, each channel gate adds its bytes once, not once per channel.
    auto body = emptyBody();
    body->Channels[0].Valid = 1;
    // A gate listed as N in the gates file adds its bytes at N+1: the key list gated at 1004 adds
    // 255 × 34 at 1005. Because 1007 is not written, the step to 1008 holds two gates: OptExt6 (1)
    // and OptExt7-8 (2). The step to 1011 holds OptExt14-17 (4) and 32 more bytes for each of the
    // 255 keys as entries widen from 34 to 66. No gate sits at 1011, hence 0 at 1012.
    const test::GateStep steps[] = {
        {1001, 4},  {1002, 5},  {1003, 5},  {1004, 1},     {1005, 255 * 34}, {1006, 1},  {1008, 1 + 2},
        {1009, 4},  {1010, 1},  {1011, 4 + 255 * 32},      {1012, 0},        {1013, 1},  {1014, 40},
        {1015, 2},  {1016, 3 + 1}, {1017, 1}, {1018, 1},   {1019, 1},        {1020, 1},  {1021, 1},
        {1022, 1},  {1023, 1},  {1024, 3},  {1025, 1},     {1026, 1},        {1027, 4},  {1028, 1},
    };
    // The size of the whole body is taken from the shared writer at each listed version.
    test::expectGateSteps(1000, steps, [&](int version) { return test::wq900Body(*body, version).size(); });
}

// One channel entry: 59 bytes after its index up to V1002 (the name empty),
// then the later bytes in the order ChOpt1, 2, 4, 3, 5, 6, 10, 7, 8, 9, 11,
// 12; the fine offset is unsigned and fails from 32,768 on.
TEST(Wq900Body, ChannelBytes)
{
    // The bytes are read low byte first: 0x00DD40A0 is 14,500,000, which the read gives as 145.0.
    const Bytes frequency = {0xA0, 0x40, 0xDD, 0x00};  // 145 MHz
    // Each entry is the frequency, 42 zero bytes, an empty name, seven single-byte fields, the
    // two-byte fine offset, two more single-byte fields and then the version's later bytes.
    auto entry = [&](Bytes fineOffset, Bytes later) {
        return frequency + Bytes(42, 0) + Bytes{0} /*name*/ + Bytes{0, 1, 2, 3, 7, 5, 6} + fineOffset +
               Bytes{8, 9} + later;
    };
    // Each later byte is 100 plus its ChOpt number, in file order, so ChOpt10 is the seventh byte
    // and reads as 110.
    const Bytes opts = {101, 102, 104, 103, 105, 106, 110, 107, 108, 109, 111, 112};
    auto first = [&](std::size_t n) { return Bytes(opts.begin(), opts.begin() + static_cast<std::ptrdiff_t>(n)); };
    struct Case {
        int version;
        Bytes bytes;
        bool ok;
        std::int16_t fineOffset;
        std::uint8_t chOpt10;
    };
    // The index bytes A1 0F give 4001 (low byte first). Fine offset 01 7F is 0x7F01 = 32,513, and
    // 01 80 is 0x8001 = 32,769, which is refused. V1010 carries six later bytes, V1013 seven and
    // V1028 twelve, so eleven at V1028 fails.
    const Case cases[] = {
        {1002, Bytes{1, 0, 0xA1, 0x0F} + entry({0xFF, 0x7F}, {}), true, 32'767, 0},
        {1002, Bytes{1, 0, 0xA1, 0x0F} + entry({0x01, 0x7F}, {}), true, 32'513, 0},
        {1002, Bytes{1, 0, 0xA1, 0x0F} + entry({0x01, 0x80}, {}), false, 0, 0},
        {1010, Bytes{1, 0, 0xA1, 0x0F} + entry({0, 0}, first(6)), true, 0, 0},
        {1013, Bytes{1, 0, 0xA1, 0x0F} + entry({0, 0}, first(7)), true, 0, 110},
        {1028, Bytes{1, 0, 0xA1, 0x0F} + entry({0, 0}, first(12)), true, 0, 110},
        {1028, Bytes{1, 0, 0xA1, 0x0F} + entry({0, 0}, first(11)), false, 0, 0},
        {1002, Bytes{1, 0, 0xA2, 0x0F} + entry({0, 0}, {}), false, 0, 0},  // index 4002
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "V" << c.version << ", " << c.bytes.size() << " bytes");
        auto body = emptyBody();
        // The 44 set here is expected back as 0 at V1010, so a read also resets ChOpt10 when the
        // version does not carry it.
        body->Channels[4001].ChOpt10 = 44;
        BodyReadResult r = readBlocks(*body, c.bytes, c.version, wq900::channelBlock);
        ASSERT_EQ(r.ok(), c.ok) << r.error;
        if (!c.ok)
            continue;
        const wq900::Channel& vfoB = body->Channels[4001];
        EXPECT_EQ(vfoB.Valid, 1);
        EXPECT_DOUBLE_EQ(vfoB.RX_Fre, 145.0);
        EXPECT_EQ(vfoB.link_measure, 1);
        EXPECT_EQ(vfoB.simplex, 2);
        EXPECT_EQ(vfoB.AprsUpDate, 3);
        // The input field byte 7 is compared against 1.
        EXPECT_EQ(vfoB.DigiAprsUpDate, 1);  // 7 is stored as 1
        EXPECT_EQ(vfoB.AprsUpKind, 5);
        EXPECT_EQ(vfoB.DigiAprsUpNum, 6);
        EXPECT_EQ(vfoB.Offset_Fre_Ex, c.fineOffset);
        EXPECT_EQ(vfoB.CurRoamZone, 8);
        EXPECT_EQ(vfoB.Response, 9);
        EXPECT_EQ(vfoB.ChOpt10, c.chOpt10);
        // Slot 0 is not touched by a read naming slot 4001, so it keeps the start values of the
        // body.
        EXPECT_EQ(body->Channels[0].Valid, 0);
        EXPECT_EQ(body->Channels[0].ID, 1);
    }
}

// The byte examples, each read by its own block from bytes written by hand.
TEST(Wq900Body, ByteExamples)
{
    struct Case {
        const char* what;
        std::function<BodyReadResult(Body&, const Bytes&)> read;
        Bytes bytes;
        // The read must fail exactly when this is null, and succeed with the predicate true
        // otherwise.
        std::function<bool(const Body&)> holds;  // nullptr: the read fails
    };
    // Binds one block, read at V1028.
    auto with = [](const auto& block) {
        return [block](Body& b, const Bytes& bytes) { return readBlocks(b, bytes, 1028, block); };
    };
    // Zero bytes around the field under test, so that it lands where its block places it.
    const Bytes alertHead = Bytes(6, 0);
    const Bytes alertRest = Bytes(3, 0) + Bytes{0, 0} + Bytes(9, 0);
    const Bytes optionTexts = Bytes(28, 0) + Bytes{0, 0} + Bytes(9, 0) + Bytes{0} + Bytes(6, 0);
    // Worked values, low byte first: 01 E2 40 is 123,456; FF FF FF FF is -1 as CallCode but FF FF
    // is 65,535 as CallList; 0x2A30 = 10,800 reads as 108.0 MHz; 0x0186A0 = 100,000 reads as 1.0;
    // 0x2710 = 10,000 reads as 1000.0. Key 24 is refused, since keys run from 0 to 23.
    const Case cases[] = {
        {"model text with three NULs", with(wq900::headBlock), text("WQ900") + Bytes{0, 0, 0, 5, 0} + text("V102"),
         [](const Body& b) { return b.Head.Model.text() == u"WQ900" && b.Head.Band == 5; }},
        {"F0 03 DE 00 as a VFO scan frequency", with(wq900::optionRestBlock),
         optionTexts + Bytes{0xF0, 0x03, 0xDE, 0x00} + Bytes(12 + 26, 0),
         [](const Body& b) { return b.Option.VfoScanFreq0 == 145.5F; }},
        {"40 E2 01 as a radio ID", with(wq900::radioIdBlock), Bytes{1, 0, 0x40, 0xE2, 0x01, 'A', 0},
         [](const Body& b) { return b.RadioIDs[0].Code == 123'456; }},
        {"01 7F as AnaChan", with(wq900::alarmBlock), alertHead + Bytes{0x01, 0x7F} + alertRest + Bytes{0, 0, 0, 0, 0},
         [](const Body& b) { return b.Alarm.AnaChan == 32'513; }},
        {"01 80 as AnaChan", with(wq900::alarmBlock), alertHead + Bytes{0x01, 0x80} + alertRest + Bytes(5, 0),
         nullptr},
        {"FF FF FF FF as CallCode", with(wq900::alarmBlock), alertHead + Bytes{0, 0} + alertRest +
                                                                  Bytes{1, 0xFF, 0xFF, 0xFF, 0xFF},
         [](const Body& b) { return b.Alarm.CallTarget.Code == -1; }},
        {"FF FF as CallList", with(wq900::oneKeyBlock), Bytes{1, 23, 1, 2, 1, 0xFF, 0xFF, 0, 0},
         [](const Body& b) { return b.OneKey.OneKeys[23].CallList == 65'535; }},
        {"one-touch key 24", with(wq900::oneKeyBlock), Bytes{1, 24, 1, 2, 1, 0, 0, 0, 0}, nullptr},
        {"30 2A as an FM frequency", with(wq900::fmBlock), Bytes{1, 100, 0, 0x30, 0x2A},
         [](const Body& b) { return b.FM[100].RxFre == 108.0; }},
        {"A0 86 01 as a repeater offset", with(wq900::autoRepFreqBlock), Bytes{1, 249, 0xA0, 0x86, 0x01},
         [](const Body& b) { return b.AutoRepFreqs[249] == 1.0; }},
        {"an address-book number of 5 digits", with(wq900::addressBookBlock), Bytes{1, 127, 5} + text("12345Bob") + Bytes{0},
         [](const Body& b) { return b.AddressBook[127].CallID.text() == u"12345" && b.AddressBook[127].CBName.text() == u"Bob"; }},
        {"10 27 as a 2-tone decode tone", with(wq900::tone2DecodeBlock), Bytes{1, 15, 0x10, 0x27, 0, 0, 0, 0},
         [](const Body& b) { return b.Tone2Decode[15].FirstTone == 1000.0 && b.Tone2Decode[0].ID == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto body = emptyBody();
        BodyReadResult r = c.read(*body, c.bytes);
        ASSERT_EQ(r.ok(), c.holds != nullptr) << r.error;
        if (c.holds) {
            EXPECT_TRUE(c.holds(*body));
        }
    }
}

// The 24 one-touch keys a file does not name hold their start values.
TEST(Wq900Body, OneTouchKeysTheFileDoesNotName)
{
    auto body = emptyBody();
    // A single zero byte: the block names no keys, so every key keeps the start value the body
    // gave it.
    ASSERT_TRUE(readBlocks(*body, Bytes{0}, 1028, wq900::oneKeyBlock).ok());
    const auto& keys = body->OneKey.OneKeys;
    // The start values differ from key to key, so one key checked alone would not show a key list
    // written over them.
    EXPECT_EQ((std::array{keys[0].MenuType, keys[12].MenuType, keys[13].MenuType, keys[23].MenuType}),
              (std::array<std::int16_t, 4>{1, 13, 1, 11}));
    EXPECT_EQ(keys[23].Kind, 1);
    EXPECT_EQ(keys[23].CallAttr, 1);
    EXPECT_EQ(keys[23].CallList, 0);
}

// The option extension from AutoRepeaterB to CurRoamZone, then the later
// bytes each version carries, bkpic at the 18th of them; the talker alias
// with five more bytes from V1002 on; the key list from V1005 on, 34 bytes
// an entry up to V1010 and 66 after.
TEST(Wq900Body, OptionExtensionTalkerAliasAndKeyList)
{
    // AutoRepeaterB is 7; A0 86 01 00 is 100,000, which reads as AutoRepFreq0 1.0; the last byte
    // gives CurRoamZone 3.
    const Bytes optionHead = Bytes{7} + Bytes{0xA0, 0x86, 0x01, 0x00} + Bytes(12, 0) + Bytes(17, 0) + Bytes{3};
    // A name of all 27 bytes: a byte too many before it shifts what follows.
    const Bytes alias = Bytes{1, 2, 3, 4} + text("ABCDEFGHIJKLMNOPQRSTUVWXYZ0");
    // 255 entries of width bytes plus two: width 32 gives the 34-byte entries, width 64 the
    // 66-byte ones.
    auto keyList = [](std::size_t width) {
        Bytes keys;
        for (int k = 0; k < 255; ++k)
            keys = keys + Bytes(width, 'K') + Bytes{1, 2};
        return keys;
    };
    // At V1028 there are 35 later bytes: 17 up to OptExt17, then bkpic at index 17, then 17 more
    // up to OptExt34.
    Bytes all35(35, 0);
    all35[17] = 0x5A;  // bkpic
    // At V1017 there are 21 later bytes: 17 plus OptExt18-21, still without bkpic, which starts at
    // V1018.
    Bytes v1017(21, 0);
    struct Case {
        int version;
        Bytes later;
        Bytes trailing;
        bool ok;
        std::uint8_t bkpic;
    };
    // Rejected rows: a V1001 body with the five talker-alias bytes; a fifth later byte at V1005,
    // where OptExt5 is not yet carried; 64-byte keys at V1010; and one byte after the key list.
    const Case cases[] = {
        {1000, {}, {}, true, 0},
        {1001, Bytes(4, 0), {}, true, 0},
        {1001, Bytes(4, 0), Bytes(5, 0), false, 0},
        {1002, Bytes(4, 0), Bytes(5, 0), true, 0},
        {1004, Bytes(4, 0), Bytes(5, 0), true, 0},
        {1005, Bytes(4, 0), Bytes(5, 0) + keyList(32), true, 0},
        {1005, Bytes(5, 0), Bytes(5, 0) + keyList(32), false, 0},
        {1010, Bytes(4 + 1 + 1 + 2 + 4 + 1, 0), Bytes(5, 0) + keyList(32), true, 0},
        {1010, Bytes(4 + 1 + 1 + 2 + 4 + 1, 0), Bytes(5, 0) + keyList(64), false, 0},
        {1011, Bytes(17, 0), Bytes(5, 0) + keyList(64), true, 0},
        {1017, v1017, Bytes(5, 0) + keyList(64), true, 0},
        {1028, all35, Bytes(5, 0) + keyList(64), true, 0x5A},
        {1028, all35, Bytes(5, 0) + keyList(64) + Bytes{0}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "V" << c.version << ", " << c.later.size() << " later bytes");
        auto body = emptyBody();
        Bytes bytes = optionHead + c.later + alias + c.trailing;
        BodyReadResult r =
            readBlocks(*body, bytes, c.version, wq900::optionExBlock, wq900::txAliasBlock, wq900::trailingBlock);
        ASSERT_EQ(r.ok(), c.ok) << r.error;
        if (!c.ok)
            continue;
        EXPECT_EQ(body->OptionEx.AutoRepeaterB, 7);
        EXPECT_DOUBLE_EQ(body->OptionEx.AutoRepFreq0, 1.0);
        EXPECT_EQ(body->OptionEx.CurRoamZone, 3);
        EXPECT_EQ(body->OptionEx.StandbyBackPic(), c.bkpic);
        EXPECT_EQ(body->TxAlias.SctTalkAliasForm, 4);
        EXPECT_EQ(body->TxAlias.ExTxTalkAliasName.text(), u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0");
    }
}

// The further APRS settings: 33 bytes, 40 more from V1014 on.
TEST(Wq900Body, FurtherAprsSettings)
{
    // Eight two-byte channel numbers, 1 to 8; the last is read as DigiUpChan[7] = 8.
    const Bytes upChannels = {1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0, 8, 0};
    // 7 + 16 + 1 + 8 + 1 = 33 bytes; 40 E2 01 is 123,456 as DigiUpId.
    const Bytes head = Bytes{1, 1, 2, 3, 0x40, 0xE2, 0x01} + upChannels + Bytes{9} + Bytes{11, 12, 13, 14, 15, 16, 17, 18} +
                       Bytes{19};
    struct Case {
        int version;
        Bytes bytes;
        bool ok;
    };
    // The extra 40 bytes are accepted at V1014 and refused at V1013, and V1014 without them fails,
    // so the gate is checked from both sides.
    const Case cases[] = {
        {1013, head, true},
        {1013, head + Bytes(40, 0), false},
        {1014, head + Bytes(40, 0), true},
        {1014, head, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "V" << c.version << ", " << c.bytes.size() << " bytes");
        auto body = emptyBody();
        BodyReadResult r = readBlocks(*body, c.bytes, c.version, wq900::aprsFurtherBlock);
        ASSERT_EQ(r.ok(), c.ok) << r.error;
        if (!c.ok)
            continue;
        EXPECT_EQ(body->Aprs.DigiUpId, 123'456);
        EXPECT_EQ(body->Aprs.DigiUpChan[7], 8);
        EXPECT_EQ(body->Aprs.AprsRoamSet, 9);
        EXPECT_EQ(body->Aprs.DigiAprsSlot[7], 18);
        EXPECT_EQ(body->Aprs.AprsBsEnWait, 19);
    }
}

// Packed received contacts in all 300,000 slots, friend marks up to
// 299,999, and the checks of indexes and member counts.
TEST(Wq900Body, IndexesAndMembersAreChecked)
{
    // The record number goes in the low 20 bits of three bytes; 300,000 is 0x493E0 and fits.
    auto record = [](std::int32_t id) {
        return Bytes{0x01, 0x00, 0x00, static_cast<std::uint8_t>(id), static_cast<std::uint8_t>(id >> 8),
                     static_cast<std::uint8_t>(id >> 16 & 0x0F)} +
               Bytes(6, 0);
    };
    auto members = [](std::size_t n, std::size_t width) { return Bytes(n * width, 0); };
    struct Case {
        const char* what;
        std::function<BodyReadResult(Body&, const Bytes&)> read;
        Bytes bytes;
        bool ok;
    };
    auto with = [](const auto&... blocks) {
        return [blocks...](Body& b, const Bytes& bytes) { return readBlocks(b, bytes, 1028, blocks...); };
    };
    // Received records are numbered from 1: 0 and 300,001 are refused. Friend bytes DF 93 04 are
    // 299,999 and E0 93 04 is 300,000, refused. The member limits tried are 250 for a zone, 64 for
    // a roaming zone, and under 51 and 65 for scan and group lists.
    const Case cases[] = {
        {"received record 300,000", with(wq900::rxContactBlock), Bytes{13, 0, 0} + record(300'000) + Bytes{0}, true},
        {"received record 300,001", with(wq900::rxContactBlock), Bytes{13, 0, 0} + record(300'001) + Bytes{0}, false},
        {"received record 0", with(wq900::rxContactBlock), Bytes{13, 0, 0} + record(0) + Bytes{0}, false},
        {"friend 299,999", with(wq900::rxContactBlock, wq900::friendBlock), Bytes{0, 0, 0, 1, 0, 0xDF, 0x93, 0x04},
         true},
        {"friend 300,000", with(wq900::rxContactBlock, wq900::friendBlock), Bytes{0, 0, 0, 1, 0, 0xE0, 0x93, 0x04},
         false},
        {"zone of 250 members", with(wq900::zoneBlock), Bytes{1, 249, 250} + members(250, 2) + Bytes{0, 0, 1, 0, 0},
         true},
        {"zone of 251 members", with(wq900::zoneBlock), Bytes{1, 249, 251} + members(251, 2) + Bytes{0, 0, 1, 0, 0},
         false},
        {"scan list of 51 members", with(wq900::scanListBlock),
         Bytes{1, 0, 0} + Bytes(11, 0) + Bytes{51} + members(51, 3), false},
        {"scan list 250", with(wq900::scanListBlock), Bytes{1, 250, 0} + Bytes(11, 0) + Bytes{0}, false},
        {"group list of 65 members", with(wq900::groupListBlock), Bytes{1, 0, 0, 65} + members(65, 2), false},
        {"roaming channel 250", with(wq900::roamChannelBlock), Bytes{1, 0, 250, 0} + Bytes(10, 0) + Bytes{0}, false},
        {"roaming zone 63 of 64 members", with(wq900::roamZoneBlock), Bytes{1, 0, 63, 0, 0, 64} + members(64, 1),
         true},
        {"roaming zone 64", with(wq900::roamZoneBlock), Bytes{1, 0, 64, 0, 0, 0}, false},
        {"roaming zone of 65 members", with(wq900::roamZoneBlock), Bytes{1, 0, 0, 0, 0, 65} + members(65, 1), false},
        {"code pair 32", with(wq900::codePairBlock), Bytes{1, 32, 0, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto body = emptyBody();
        BodyReadResult r = c.read(*body, c.bytes);
        // EXPECT rather than ASSERT, so every case is reported even after one fails.
        EXPECT_EQ(r.ok(), c.ok) << r.error;
    }
    auto body = emptyBody();
    // Record 300,000 lands in slot 299,999, the last one, as numbers are one more than slots.
    ASSERT_TRUE(readBlocks(*body, Bytes{13, 0, 0} + record(300'000) + Bytes{0}, 1028, wq900::rxContactBlock).ok());
    EXPECT_EQ(body->RxContacts[299'999].Valid, 1);
}

// A body that ends right after the key list is read whole; one byte more
// fails, as does one byte less.
TEST(Wq900Body, TheBodyEndsAfterTheKeyList)
{
    auto body = test::randomWq900Body(11, 0.001);
    Bytes bytes = test::wq900Body(*body, 1028);
    auto read = std::make_unique<Body>();
    EXPECT_TRUE(body::readLayout(wq900::bodyLayout, *read, bytes, {1028, 1252, {}}).ok());
    // The error counts the bytes left after the last field, here the one added zero.
    EXPECT_EQ(body::readLayout(wq900::bodyLayout, *read, bytes + Bytes{0}, {1028, 1252, {}}).error,
              "1 bytes follow the last field of the body");
    // Removing the last byte leaves the key list short, which must also fail.
    bytes.pop_back();
    EXPECT_FALSE(body::readLayout(wq900::bodyLayout, *read, bytes, {1028, 1252, {}}).ok());
}

} // namespace
} // namespace qm
