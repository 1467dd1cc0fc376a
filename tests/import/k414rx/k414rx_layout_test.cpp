// The K414RX body: every version reads back what it wrote, every version
// gate adds the bytes it should, sizes and byte examples counted by hand,
// and the values older versions lack.

#include "files/body_walk.h"
#include "import/k414rx/k414rx_layout.h"
#include "import/tree/node_text.h"
#include "support/code_plugs.h"
#include "support/k414rx_files.h"
#include "support/layout_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace qm {
namespace {

using test::Bytes;

BodyReadResult readBody(k414rx::Body& into, const Bytes& bytes, int version, const BandLimits& limits = {})
{
    return body::readLayout(k414rx::bodyLayout, into, bytes, {version, 1252, limits});
}

// A body with nothing in use but what a test puts in.
std::unique_ptr<k414rx::Body> emptyBody() { return test::randomK414Body(3, 0.0); }

TEST(K414RxBody, EveryVersionReadsBackWhatItWrote)
{
    // One random body for every version: each version writes the fields it has.
    auto written = test::randomK414Body(1231, 0.01);
    written->RxContacts[199'999] = test::numberedContact(199'999);
    for (int version = 1231; version <= 1298; ++version) {
        SCOPED_TRACE(testing::Message() << "V" << version);
        Bytes bytes = test::k414Body(*written, version);
        auto read = std::make_unique<k414rx::Body>();
        BodyReadResult r = readBody(*read, bytes, version);
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(test::k414Body(*read, version), bytes);
        EXPECT_EQ(read->RxContacts[199'999].Name.text(), u"Contact 199999");
        EXPECT_TRUE(read->Contacts == written->Contacts);
    }
}

// Each gate adds its bytes at its version, counted by hand for a body with
// one channel, one zone, one roaming channel and one roaming zone in use
// (names empty) and a decode tone text of seven characters.
TEST(K414RxBody, EveryGateAddsItsBytes)
{
    auto body = emptyBody();
    test::putGateCountedRecords(*body);
    const test::GateStep steps[] = {
        {1232, 4},          {1233, 2 + 2 + 10},  {1234, 2},     {1235, 1},     {1236, 5 + 2 + 1},
        {1237, 2 + 1},      {1238, 1 + 1},       {1239, 1},     {1240, 23},    {1241, 17},
        {1242, 1 + 4},      {1243, 1},           {1244, 1},     {1245, 6 + 2 + 1}, {1246, 7},
        {1247, 2},          {1248, 2 + 2 + 4},   {1249, 1},     {1250, 1},     {1251, 2 + 1},
        {1252, 1},          {1253, 1},           {1254, 4 + 1}, {1255, 5},     {1256, 2 + 1},
        {1257, 1},          {1258, 1 + 1},       {1259, 1},     {1260, 1},     {1261, 255 * 34},
        {1262, 1},          {1263, 1},           {1264, 1},     {1265, 5},     {1266, 4},
        {1267, 16},         {1268, 5},           {1269, 40},    {1270, 2},     {1271, 255 * 32},
        {1272, 1},          {1273, 2 + 1},       {1274, 1},     {1275, 2},     {1276, 1},
        {1277, 2},          {1278, 1},           {1279, 3},     {1280, 1},     {1281, 1},
        {1282, 2},          {1283, 1},           {1284, 1 + 32 * 7}, {1285, 32 + 36}, {1286, 1 + 4},
        {1287, 9},          {1288, 4 + 1 + 1},   {1289, 1},     {1290, 1},     {1291, 1 + 1 + 1 + 192},
        {1292, 1},          {1293, 1 + 32},      {1294, 1 + 192}, {1295, 40}, {1296, 1},
        {1297, 255 * 11 + 2}, {1298, 1},
    };
    test::expectGateSteps(1231, steps, [&](int version) { return test::k414Body(*body, version).size(); });
}

// Sizes in hand-written numbers, so that the writer cannot hide a layout
// error. The option texts are empty (one byte each); the one channel's
// name "ABC" takes four bytes.
TEST(K414RxBody, SectionSizes)
{
    auto body = emptyBody();
    body->Option.Start_Char.assign(u"");
    body->Option.Start_Char2.assign(u"");
    body->Option.Password_Char.assign(u"");
    body->Channels[0].Valid = 1;
    body->Channels[0].Name.assign(u"ABC");
    using k414rx::optionBlock, k414rx::alarmBlock, k414rx::channelBlock, k414rx::trailingBlock;
    struct Case {
        std::size_t bytes;
        std::size_t expected;
        const char* what;
    };
    const Case cases[] = {
        {test::blockSize(*body, 1231, optionBlock), 105 + 3, "first option section, V1231"},
        {test::blockSize(*body, 1238, optionBlock), 118 + 3, "first option section, V1238"},
        {test::blockSize(*body, 1298, optionBlock), 118 + 3, "first option section, V1298"},
        {test::blockSize(*body, 1231, alarmBlock), 27, "alert, V1231"},
        {test::blockSize(*body, 1298, alarmBlock), 27, "alert, V1298"},
        {test::blockSize(*body, 1231, channelBlock), 2 + 49 + 4, "channel count and entry, V1231"},
        {test::blockSize(*body, 1236, channelBlock), 2 + 49 + 4, "channel count and entry, V1236"},
        {test::blockSize(*body, 1297, channelBlock), 2 + 75 + 4, "channel count and entry, V1297"},
        {test::blockSize(*body, 1298, channelBlock), 2 + 75 + 4, "channel count and entry, V1298"},
        {test::blockSize(*body, 1260, trailingBlock), 0, "trailing lists, V1260"},
        {test::blockSize(*body, 1298, trailingBlock), 20'019, "trailing lists, V1298"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.bytes, c.expected) << c.what;
}

// A field read from bytes, as its node shows it; empty when the read fails.
template <class R>
std::optional<std::u16string> fieldText(std::span<const body::Field<R>> fields, std::string_view name,
                                        const Bytes& bytes)
{
    auto f = std::find_if(fields.begin(), fields.end(), [&](const auto& field) { return field.name == name; });
    EXPECT_NE(f, fields.end()) << name;
    FileBody in(bytes, 1252);
    in.setVersion(1298);
    R record{};
    try {
        f->get(in, record);
    } catch (const FileBodyError&) {
        return std::nullopt;
    }
    std::u16string text;
    forEachField(record, [&](std::string_view field, const auto& v) {
        if constexpr (std::is_arithmetic_v<std::remove_cvref_t<decltype(v)>> || requires { v.raw(); }) {
            if (field == name)
                appendNodeText(text, v);
        }
    });
    return text;
}

TEST(K414RxBody, ByteExamples)
{
    using Text = std::optional<std::u16string>;
    EXPECT_EQ(fieldText<ChannelData>(k414rx::channelFields, "RX_Fre", {0x10, 0x19, 0x9D, 0x02}), Text(u"438.5"));
    // Single precision: 438.12345 MHz shows as 438.1234.
    EXPECT_EQ(fieldText<OptionData>(body::optionFields, "VfoScanFreq0", {0xF9, 0x85, 0x9C, 0x02}),
              Text(u"438.1234"));
    EXPECT_EQ(fieldText<APRSData>(body::aprsFields, "AprsTxFreq", {0x58, 0x52, 0xDC, 0x00}), Text(u"144.39"));
    EXPECT_EQ(fieldText<AlarmData>(body::alarmFields, "AnaChan", {0xFF, 0x7F}), Text(u"32767"));
    EXPECT_EQ(fieldText<AlarmData>(body::alarmFields, "AnaChan", {0x00, 0x80}), std::nullopt);
    // The fine offset is unsigned in these files: FF FF cannot be read.
    EXPECT_EQ(fieldText<ChannelData>(k414rx::channelFields, "Offset_Fre_Ex", {0xFF, 0xFF}), std::nullopt);

    // An FM entry and a repeater offset entry, each the only one of its list.
    auto body = emptyBody();
    ASSERT_TRUE(body::readLayout(std::make_tuple(k414rx::fmBlock), *body, {1, 0x05, 0x01, 0x2E, 0x22}, {1298, 1252, {}})
                    .ok());
    EXPECT_EQ(body->FM[5].Valid, 1);
    EXPECT_EQ(body->FM[5].Scan, 1);
    EXPECT_DOUBLE_EQ(body->FM[5].RxFre, 87.5);
    ASSERT_TRUE(body::readLayout(std::make_tuple(k414rx::autoRepFreqBlock), *body, {1, 0x0C, 0x20, 0xA1, 0x07},
                                 {1298, 1252, {}})
                    .ok());
    EXPECT_DOUBLE_EQ(body->AutoRepFreqs[12], 5.0);
}

// What a file older than a field leaves in it.
TEST(K414RxBody, ValuesOlderVersionsLack)
{
    auto written = test::randomK414Body(5, 0.0);
    written->Option.MeasurePeriod = 9;
    written->OptionEx.StartCurChan1 = 3;
    written->Tone5.UncodeTones.assign(u"12345");
    written->TxAlias.ExTxTalkAliasName.assign(u"Me");
    written->RoamChannels[1].Valid = 1;
    written->RoamChannels[1].CC = 5;
    BandLimits limits;
    limits.RxLowLimits = {400, 136, 0};
    limits.RxHighLimits = {480, 174, 0};

    auto read = test::randomK414Body(6, 0.0);
    ASSERT_TRUE(readBody(*read, test::k414Body(*written, 1233), 1233, limits).ok());
    EXPECT_EQ(read->Option.MeasurePeriod, 5);
    EXPECT_EQ(read->OptionEx.StartCurChan1, 250);
    EXPECT_EQ(read->OptionEx.StartCurChan2, 250);
    EXPECT_EQ(read->Aprs.DigiUpNum, 1);
    EXPECT_EQ(read->Aprs.DigiUpId, 1);
    EXPECT_EQ(read->RoamChannels[1].Valid, 1);
    EXPECT_EQ(read->RoamChannels[1].CC, 16);
    EXPECT_EQ(read->RoamChannels[1].Slot, 2);
    // The decode tones of the old six-byte field.
    EXPECT_EQ(read->Tone5.UncodeTones.text(), u"12345");
    // An absent name is a NUL and blanks.
    EXPECT_EQ(read->TxAlias.ExTxTalkAliasName.raw(), std::u16string(1, u'\0') + std::u16string(26, u' '));
    // The ranges of the band in force: the second slot's, then the first's.
    EXPECT_DOUBLE_EQ(read->OptionEx.AutoRepFreq0, 136);
    EXPECT_DOUBLE_EQ(read->OptionEx.AutoRepFreq1, 174);
    EXPECT_DOUBLE_EQ(read->OptionEx.AutoRepFreq2, 400);
    EXPECT_DOUBLE_EQ(read->OptionEx.AutoRepFreq3, 480);

    ASSERT_TRUE(readBody(*read, test::k414Body(*written, 1298), 1298, limits).ok());
    EXPECT_EQ(read->Option.MeasurePeriod, 9);
    EXPECT_EQ(read->OptionEx.StartCurChan1, 3);
    EXPECT_EQ(read->TxAlias.ExTxTalkAliasName.text(), u"Me");
    EXPECT_EQ(read->RoamChannels[1].CC, 5);
}

} // namespace
} // namespace qm
