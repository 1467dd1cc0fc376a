// The PL-WQ7 body: every version reads back what it wrote, every version
// gate adds the bytes it should, and the values older versions lack.

#include "files/body_walk.h"
#include "import/pl_wq7/pl_wq7_layout.h"
#include "support/code_plugs.h"
#include "support/layout_checks.h"
#include "support/pl_wq7_files.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::Bytes;

BodyReadResult readBody(pl_wq7::Body& into, const Bytes& bytes, int version, const BandLimits& limits = {})
{
    return body::readLayout(pl_wq7::bodyLayout, into, bytes, {version, 1252, limits});
}

TEST(PlWq7Body, EveryVersionReadsBackWhatItWrote)
{
    for (int version = 1231; version <= 1243; ++version) {
        SCOPED_TRACE(testing::Message() << "V" << version);
        auto written = test::randomPlWq7Body(static_cast<std::uint32_t>(version), 0.02);
        // Received contacts beyond the 10,000 a contact list holds.
        written->RxContacts[10'000] = test::numberedContact(10'000);
        written->RxContacts[159'999] = test::numberedContact(159'999);
        Bytes bytes = test::plWq7Body(*written, version);
        auto read = std::make_unique<pl_wq7::Body>();
        BodyReadResult r = readBody(*read, bytes, version);
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(test::plWq7Body(*read, version), bytes);
        EXPECT_EQ(read->RxContacts[159'999].Name.text(), u"Contact 159999");
        EXPECT_EQ(read->RxContacts[10'000].Valid, 1);
        EXPECT_EQ(read->Contacts == written->Contacts, true);
    }
}

// Each gate adds its bytes at its version, counted by hand for a body with
// one channel, one roaming channel (no name) and one repeater offset.
TEST(PlWq7Body, EveryGateAddsItsBytes)
{
    auto body = test::randomPlWq7Body(3, 0.0);
    body->Channels[0].Valid = 1;
    body->RoamChannels[0].Valid = 1;
    body->RoamChannels[0].WCName.assign(u"");
    body->AutoRepFreqs[0].RepFreq = 5;
    const test::GateStep steps[] = {
        {1232, 4, "four Bluetooth bytes"},
        {1233, 2 + 2 + 10, "APRS power and preamble, roaming count and one roaming channel"},
        {1234, 2, "roaming CC and slot"},
        {1235, 1, "MeasurePeriod"},
        {1236, 5 + 2 + 1, "five options, the friend count, the roaming name"},
        {1237, 2 + 2 + 16, "the flag bytes, link_measure and simplex, four repeater ranges"},
        {1238, 1, "ResetEn"},
        {1239, 1 + 8, "TimeTotForbid, the repeater offset's tones"},
        {1240, 1, "the first extra option"},
        {1241, 2 + 33, "the channel's APRS bytes, the digital APRS block"},
        {1242, 2, "two extra options"},
        {1243, 1, "the last extra option"},
    };
    test::expectGateSteps(1231, steps, [&](int version) { return test::plWq7Body(*body, version).size(); });
}

TEST(PlWq7Body, ValuesOlderVersionsLack)
{
    auto written = test::randomPlWq7Body(5, 0.0);
    written->Option.MeasurePeriod = 9;
    written->Option.BlueToothOn = 1;
    written->Option.LockFlags = 0xC5;
    written->Closing.ResetEn = 1;
    written->DigiAprs.LatiDegree = 7;
    BandLimits limits;
    limits.RxLowLimits = {400, 136, 0};
    limits.RxHighLimits = {480, 174, 0};

    auto read = test::randomPlWq7Body(6, 0.0);
    ASSERT_TRUE(readBody(*read, test::plWq7Body(*written, 1231), 1231, limits).ok());
    EXPECT_EQ(read->Option.MeasurePeriod, 5);
    EXPECT_EQ(read->Option.BlueToothOn, 0);
    EXPECT_EQ(read->Option.LockFlags, 0);
    EXPECT_EQ(read->Closing.ResetEn, 0);
    EXPECT_EQ(read->DigiAprs.LatiDegree, 23);
    EXPECT_EQ(read->DigiAprs.LongtiDegree, 113);
    EXPECT_EQ(read->DigiAprs.DigiUpId, 1);
    EXPECT_EQ(read->DigiAprs.DigiUpChan[7], 4002);
    // The ranges of the band in force: the second slot's, then the first's.
    EXPECT_DOUBLE_EQ(read->OptionEx.AutoRepFreq0, 136);
    EXPECT_DOUBLE_EQ(read->OptionEx.AutoRepFreq1, 174);
    EXPECT_DOUBLE_EQ(read->OptionEx.AutoRepFreq2, 400);
    EXPECT_DOUBLE_EQ(read->OptionEx.AutoRepFreq3, 480);

    ASSERT_TRUE(readBody(*read, test::plWq7Body(*written, 1235), 1235, limits).ok());
    EXPECT_EQ(read->Option.MeasurePeriod, 9);
    EXPECT_EQ(read->Option.BlueToothOn, 1);
    EXPECT_EQ(read->Option.LockFlags, 0);
    ASSERT_TRUE(readBody(*read, test::plWq7Body(*written, 1243), 1243, limits).ok());
    EXPECT_EQ(read->Option.LockFlags, 0xC5);
    EXPECT_EQ(read->Closing.ResetEn, 1);
    EXPECT_EQ(read->DigiAprs.LatiDegree, 7);
}

// A V1232 body has no roaming list: one in the file is a byte too many.
TEST(PlWq7Body, AV1232BodyEndsWithTheAprsText)
{
    auto body = test::randomPlWq7Body(8, 0.0);
    body->RoamChannels[0].Valid = 1;
    Bytes v1233 = test::plWq7Body(*body, 1233);
    auto read = std::make_unique<pl_wq7::Body>();
    read->RoamChannels[1].Valid = 1;
    EXPECT_FALSE(readBody(*read, v1233, 1232).ok());
    ASSERT_TRUE(readBody(*read, test::plWq7Body(*body, 1232), 1232).ok());
    EXPECT_EQ(read->RoamChannels[0].Valid, 0);
    EXPECT_EQ(read->RoamChannels[1].Valid, 0);
    EXPECT_EQ(read->Aprs.AprsTxPower, 0);
}

} // namespace
} // namespace qm
