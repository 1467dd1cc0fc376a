// The K414RXMK body: every version reads back what it wrote, every version
// gate adds the bytes it should, and the gates, byte examples and packed
// stores on bytes written by hand, so that the shared writer cannot hide a
// layout error.

#include "files/body_walk.h"
#include "import/k414rxmk/k414rxmk_layout.h"
#include "support/code_plugs.h"
#include "support/k414rxmk_files.h"
#include "support/layout_checks.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::Bytes;
using test::operator+, test::readBlocks, test::text;

std::unique_ptr<k414rxmk::Body> emptyBody() { return test::randomK414mkBody(3, 0.0); }

TEST(K414RxmkBody, EveryVersionReadsBackWhatItWrote)
{
    std::vector<ContactData> beyond = test::receivedBeyondKept(2);
    // One random body for every version: each version writes the fields it has.
    auto written = test::randomK414mkBody(1231, 0.01);
    written->RxContacts[199'999] = test::numberedContact(199'999);
    for (int version = 1231; version <= 1299; ++version) {
        SCOPED_TRACE(testing::Message() << "V" << version);
        Bytes bytes = test::k414mkBody(*written, version, 1, beyond);
        auto read = std::make_unique<k414rxmk::Body>();
        BodyReadResult r = body::readLayout(k414rxmk::bodyLayout, *read, bytes, {version, 1252, {}});
        ASSERT_TRUE(r.ok()) << r.error;
        // The two beyond the kept slots are checked and counted.
        EXPECT_EQ(r.recordsNotKept, 2);
        EXPECT_EQ(test::k414mkBody(*read, version, 1, beyond), bytes);
        EXPECT_EQ(read->RxContacts[199'999].Name.text(), u"Contact 199999");
        EXPECT_TRUE(read->Contacts == written->Contacts);
    }
}

// Each gate adds its bytes at its version, counted by hand for a body with
// one channel, one zone, one roaming channel and one roaming zone in use
// (names empty) and a decode tone text of seven characters.
TEST(K414RxmkBody, EveryGateAddsItsBytes)
{
    auto body = emptyBody();
    test::putGateCountedRecords(*body);
    const test::GateStep steps[] = {
        {1232, 4},           {1233, 2 + 2 + 10},  {1234, 2},         {1235, 1},     {1236, 5 + 2 + 1},
        {1237, 2 + 1},       {1238, 1 + 1},       {1239, 1},         {1240, 23},    {1241, 17},
        {1242, 1 + 4},       {1243, 1},           {1244, 1},         {1245, 6 + 2 + 1}, {1246, 7},
        {1247, 2},           {1248, 2 + 2 + 4},   {1249, 1},         {1250, 1},     {1251, 1 + 2},
        {1252, 1},           {1253, 1},           {1254, 4 + 1},     {1255, 5},     {1256, 1 + 2},
        {1257, 1},           {1258, 1 + 1},       {1259, 1},         {1260, 1},     {1261, 255 * 34},
        {1262, 1},           {1263, 1},           {1264, 1},         {1265, 5},     {1266, 4},
        {1267, 16},          {1268, 5},           {1269, 40},        {1270, 2},     {1271, 255 * 32},
        {1272, 1},           {1273, 1 + 2},       {1274, 1},         {1275, 2},     {1276, 1},
        {1277, 2},           {1278, 1},           {1279, 3},         {1280, 1},     {1281, 1},
        {1282, 2},           {1283, 1},           {1284, 1 + 32 * 7}, {1285, 32 + 36}, {1286, 1 + 4},
        {1287, 1},           {1288, 9},           {1289, 1 + 1 + 4}, {1290, 0},     {1291, 1 + 1},
        {1292, 1 + 1 + 1 + 192}, {1293, 1},       {1294, 1 + 32},    {1295, 1 + 192}, {1296, 1},
        {1297, 40},          {1298, 1},           {1299, 2 + 255 * 11},
    };
    test::expectGateSteps(1231, steps, [&](int version) { return test::k414mkBody(*body, version).size(); });
}

// The head, with the packing byte from V1253 on, and the 5-tone settings
// whose decode tones are six bytes up to V1238 and seven after it.
TEST(K414RxmkBody, HeadAndDecodeTonesOnEitherSideOfTheirGates)
{
    const Bytes head = text("K414RXMK") + Bytes{0x05, 0x00} + text("V102");
    const Bytes tones = Bytes{1, 2, 3, 4} + text("12345") + Bytes{0} + Bytes(11, 9);
    struct Case {
        int version;
        Bytes bytes;
        std::int16_t packFlag;
        std::u16string_view old;  // the six-byte field after the read
    };
    const Case cases[] = {
        {1238, head + tones, 1, u"12345"},
        {1239, head + tones, 1, u"old"},
        {1252, head + tones, 1, u"old"},
        {1253, head + Bytes{0} + tones, 0, u"old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        auto body = emptyBody();
        body->Tone5.Old_UncodeTones.assign(u"old");
        BodyReadResult r = readBlocks(*body, c.bytes, c.version, k414rx::headBlock, k414rx::packFlagBlock,
                                      k414rx::tone5SettingsBlock);
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(r.contactPackFlag, c.packFlag);
        EXPECT_EQ(body->Head.Model.text(), u"K414RXMK");
        EXPECT_EQ(body->Head.Band, 5);
        EXPECT_EQ(body->Tone5.UncodeAck, 1);
        EXPECT_EQ(body->Tone5.UncodeTones.text(), u"12345");
        EXPECT_EQ(body->Tone5.Old_UncodeTones.text(), c.old);
        EXPECT_EQ(body->Tone5.FirstDelayAfterStop, 9);
    }
    // Seven tone bytes without a NUL are the whole field from V1239 on.
    auto body = emptyBody();
    Bytes seven = Bytes{1, 2, 3, 4} + text("1234567") + Bytes(11, 9);
    ASSERT_TRUE(readBlocks(*body, seven, 1239, k414rx::tone5SettingsBlock).ok());
    EXPECT_EQ(body->Tone5.UncodeTones.text(), u"1234567");
    EXPECT_EQ(body->Tone5.EncodeDelay, 9);
}

// One channel entry of V1231 (47 bytes after its index, the name empty),
// and of V1244 and V1245 with the six bytes of V1236 to V1241 and, from
// V1245 on, the fine offset.
TEST(K414RxmkBody, ChannelBytes)
{
    const Bytes entry = Bytes{0x94, 0x86, 0x9C, 0x02} + Bytes(44, 0);
    const Bytes later = {7, 1, 1, 5, 2, 3};  // link_measure .. DigiAprsUpNum, DigiAprsUpDate 5
    struct Case {
        int version;
        Bytes bytes;
        bool ok;
        std::int16_t fineOffset;
    };
    const Case cases[] = {
        {1231, Bytes{1, 0, 0xA1, 0x0F} + entry, true, 0},
        {1244, Bytes{1, 0, 0xA1, 0x0F} + entry + later, true, 0},
        {1245, Bytes{1, 0, 0xA1, 0x0F} + entry + later + Bytes{0xFF, 0x7F}, true, 32767},
        {1245, Bytes{1, 0, 0xA1, 0x0F} + entry + later + Bytes{0x00, 0x80}, false, 0},
        {1231, Bytes{1, 0, 0xA2, 0x0F} + entry, false, 0},  // index 4002
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "V" << c.version << ", " << c.bytes.size() << " bytes");
        auto body = emptyBody();
        body->Channels[4001].Offset_Fre_Ex = 9;
        BodyReadResult r = readBlocks(*body, c.bytes, c.version, k414rxmk::channelBlock);
        ASSERT_EQ(r.ok(), c.ok) << r.error;
        if (!c.ok)
            continue;
        const ChannelData& vfoB = body->Channels[4001];
        EXPECT_EQ(vfoB.Valid, 1);
        EXPECT_DOUBLE_EQ(vfoB.RX_Fre, 438.125);
        EXPECT_EQ(vfoB.Offset_Fre_Ex, c.fineOffset);
        EXPECT_EQ(vfoB.DigiAprsUpDate, c.version > 1241 ? 1 : 0);
        EXPECT_EQ(vfoB.link_measure, c.version > 1236 ? 7 : 0);
        EXPECT_EQ(body->Channels[0].Valid, 0);
        EXPECT_EQ(body->Channels[0].ID, 1);
    }
}

// Radio-ID names of 16 bytes up to V1254 and 26 after; zone hide bytes
// from V1292 on, one per zone listed, in slot order.
TEST(K414RxmkBody, RadioIdNamesAndZoneHideBytes)
{
    const Bytes radioId = Bytes{1, 0, 0x39, 0x30, 0x00} + text("ABCDEFGHIJKLMNOPQRST") + Bytes{0};
    auto body = emptyBody();
    ASSERT_TRUE(readBlocks(*body, radioId, 1255, k414rx::radioIdBlock).ok());
    EXPECT_EQ(body->RadioIDs[0].Code, 12345);
    EXPECT_EQ(body->RadioIDs[0].Name.text(), u"ABCDEFGHIJKLMNOPQRST");
    // Sixteen bytes up to V1254: five are left over.
    EXPECT_EQ(readBlocks(*body, radioId, 1254, k414rx::radioIdBlock).error, "5 bytes follow the last field of the body");

    // Zones 7 and 2, each without members, then the hide bytes of 2 and 7.
    auto zone = [](std::uint8_t slot) { return Bytes{slot, 0, 0, 0, 1, 0} + text("Z") + Bytes{0}; };
    const Bytes zones = Bytes{2} + zone(7) + zone(2);
    ASSERT_TRUE(readBlocks(*body, zones + Bytes{0x22, 0x77}, 1292, k414rx::zoneBlock, k414rxmk::zoneHideBlock).ok());
    EXPECT_EQ(body->Zones[2].ZoneHide, 0x22);
    EXPECT_EQ(body->Zones[7].ZoneHide, 0x77);
    EXPECT_EQ(body->Zones[7].CurWorkCH_Sub, 1);
    ASSERT_TRUE(readBlocks(*body, zones, 1291, k414rx::zoneBlock, k414rxmk::zoneHideBlock).ok());
    EXPECT_EQ(body->Zones[2].ZoneHide, 0);
    EXPECT_EQ(body->Zones[7].ZoneHide, 0);
}

// Packed stores on hand-written records of 12 bytes (six empty texts).
TEST(K414RxmkBody, PackedStores)
{
    auto record = [](std::int32_t id) {
        return Bytes{0x01, 0x00, 0x00, static_cast<std::uint8_t>(id), static_cast<std::uint8_t>(id >> 8),
                     static_cast<std::uint8_t>(id >> 16 & 0x0F)} +
               Bytes(6, 0);
    };
    const Bytes three = record(1) + record(3) + record(2);
    struct Case {
        const char* what;
        Bytes bytes;
        int version;
        bool received;
        bool ok;
        std::vector<std::size_t> stored;
    };
    const Case cases[] = {
        {"three and the spare byte", Bytes{37, 0, 0} + three + Bytes{0}, 1286, false, true, {0, 1, 2}},
        {"without the spare byte", Bytes{36, 0, 0} + three, 1286, false, true, {0, 2}},
        {"P = 0", Bytes{0, 0, 0}, 1286, false, true, {}},
        {"record number 10,001", Bytes{13, 0, 0} + record(10'001) + Bytes{0}, 1286, false, false, {}},
        {"record number 0", Bytes{13, 0, 0} + record(0) + Bytes{0}, 1286, false, false, {}},
        {"received, length of three bytes", Bytes{37, 0, 0} + three + Bytes{0}, 1286, true, true, {0, 1, 2}},
        {"received, length of four bytes", Bytes{37, 0, 0, 0} + three + Bytes{0}, 1287, true, true, {0, 1, 2}},
        {"received, V1286 with four", Bytes{37, 0, 0, 0} + three + Bytes{0}, 1286, true, false, {}},
        {"received, record number 10,001", Bytes{13, 0, 0} + record(10'001) + Bytes{0}, 1286, true, true, {10'000}},
        {"received, record number 500,001", Bytes{13, 0, 0} + record(500'001) + Bytes{0}, 1286, true, false, {}},
        {"received, negative length", Bytes{13, 0, 0, 0x80} + record(1) + Bytes{0}, 1287, true, false, {}},
        {"received, past the body", Bytes{14, 0, 0, 0} + record(1) + Bytes{0}, 1287, true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto body = emptyBody();
        BodyReadResult r = c.received ? readBlocks(*body, c.bytes, c.version, k414rxmk::rxContactBlock)
                                       : readBlocks(*body, c.bytes, c.version, k414rx::contactBlock);
        ASSERT_EQ(r.ok(), c.ok) << r.error;
        if (!c.ok)
            continue;
        std::span<const ContactData> list = c.received ? std::span<const ContactData>(body->RxContacts)
                                                       : std::span<const ContactData>(body->Contacts);
        std::vector<std::size_t> stored;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].Valid == 1)
                stored.push_back(i);
        }
        EXPECT_EQ(stored, c.stored);
        EXPECT_EQ(list[5].ID, 6);
        EXPECT_EQ(list[5].Code, 6);
    }
}

// Friend marks from V1236 on: indexes up to 499,999, those from 200,000 on
// checked only.
TEST(K414RxmkBody, FriendMarks)
{
    const Bytes store = {0, 0, 0};
    struct Case {
        Bytes friends;
        int version;
        bool ok;
    };
    const Case cases[] = {
        {{2, 0, 0x05, 0, 0, 0x1F, 0xA1, 0x07}, 1236, true},  // 5 and 499,999
        {{1, 0, 0x20, 0xA1, 0x07}, 1236, false},             // 500,000
        {{}, 1235, true},
    };
    for (const Case& c : cases) {
        auto body = emptyBody();
        body->RxContacts[5].MyFriend = 0;
        BodyReadResult r = readBlocks(*body, store + c.friends, c.version, k414rxmk::rxContactBlock,
                                      k414rxmk::friendBlock);
        EXPECT_EQ(r.ok(), c.ok) << r.error;
        if (c.ok) {
            EXPECT_EQ(body->RxContacts[5].MyFriend, c.friends.empty() ? 0 : 1);
        }
    }
}

// Sizes in hand-written numbers: the 5-tone extension bytes and the keys
// and auxiliary records at the body's end.
TEST(K414RxmkBody, ExtensionBytesAndTrailingLists)
{
    auto body = emptyBody();
    struct Case {
        int version;
        std::size_t tone5Ext;
        std::size_t trailing;
    };
    const Case cases[] = {
        {1260, 0, 0},
        {1270, 0, 255 * 34},
        {1271, 0, 255 * 66},
        {1283, 1, 255 * 66},
        {1291, 1, 255 * 66},
        {1292, 1, 255 * 66 + 16 * 12},
        {1294, 1, 255 * 66 + 16 * 12},
        {1295, 2, 255 * 66 + 32 * 12},
        {1298, 2, 255 * 66 + 32 * 12},
        {1299, 2, 255 * 66 + 32 * 12 + 255 * 11},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(test::blockSize(*body, c.version, k414rxmk::tone5ExtBlock), c.tone5Ext) << c.version;
        EXPECT_EQ(test::blockSize(*body, c.version, k414rxmk::trailingBlock), c.trailing) << c.version;
    }
}

// What a file older than a field leaves in it.
TEST(K414RxmkBody, ValuesOlderVersionsLack)
{
    auto written = test::randomK414mkBody(5, 0.0);
    written->Option.MeasurePeriod = 9;
    written->OptionEx.StartCurChan1 = 3;
    written->Aprs.DigiUpNum = 4;
    written->Aprs.DigiAprsSlot = {1, 2, 3, 4, 5, 6, 7, 8};
    written->RoamChannels[1].Valid = 1;
    written->RoamChannels[1].CC = 5;
    BandLimits limits;
    limits.RxLowLimits = {400, 136, 0};
    limits.RxHighLimits = {480, 174, 0};
    auto read = [&](int version) {
        auto into = test::randomK414mkBody(6, 0.0);
        BodyReadResult r =
            body::readLayout(k414rxmk::bodyLayout, *into, test::k414mkBody(*written, version), {version, 1252, limits});
        EXPECT_TRUE(r.ok()) << r.error;
        return into;
    };

    auto v1233 = read(1233);
    EXPECT_EQ(v1233->Option.MeasurePeriod, 5);
    EXPECT_EQ(v1233->RoamChannels[1].CC, 16);
    EXPECT_EQ(v1233->RoamChannels[1].Slot, 2);
    auto v1239 = read(1239);
    EXPECT_EQ(v1239->Aprs.DigiUpNum, 1);
    EXPECT_EQ(v1239->Aprs.DigiUpId, 1);
    auto v1240 = read(1240);
    EXPECT_DOUBLE_EQ(v1240->OptionEx.AutoRepFreq0, 136);
    EXPECT_DOUBLE_EQ(v1240->OptionEx.AutoRepFreq1, 174);
    EXPECT_DOUBLE_EQ(v1240->OptionEx.AutoRepFreq2, 400);
    EXPECT_DOUBLE_EQ(v1240->OptionEx.AutoRepFreq3, 480);
    auto v1244 = read(1244);
    EXPECT_EQ(v1244->OptionEx.StartCurChan1, 250);
    EXPECT_EQ(v1244->OptionEx.StartCurChan2, 250);
    EXPECT_EQ(v1244->Aprs.DigiAprsSlot[0], 0);
    auto v1245 = read(1245);
    EXPECT_EQ(v1245->Aprs.DigiAprsSlot[0], 1);
    EXPECT_EQ(v1245->Aprs.DigiAprsSlot[1], 0);
    auto v1246 = read(1246);
    EXPECT_EQ(v1246->Aprs.DigiAprsSlot[7], 8);
    EXPECT_EQ(v1246->OptionEx.StartCurChan1, 3);
    EXPECT_EQ(v1246->Option.MeasurePeriod, 9);
}

} // namespace
} // namespace qm
