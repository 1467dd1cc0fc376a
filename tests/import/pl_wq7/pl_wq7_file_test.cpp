// PL-WQ7 data files through File > Open: the model and version checks,
// loads at the first, a middle and the last version, and loads that fail
// and change nothing.

#include "import/pl_wq7/pl_wq7_family.h"
#include "support/model_file_fixture.h"
#include "support/pl_wq7_files.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::Bytes;

// Fixture: each test opens files made from body. The constructor fills a random body with the
// shared records checked later at 150,000 and sets roaming channel 2 in use with a name.
class PlWq7File : public test::ModelFileTest {
protected:
    PlWq7File() : ModelFileTest("plwq7.rdt")
    {
        body = test::randomPlWq7Body(7, 0.0);
        test::putSharedRecords(*body, 150'000);
        body->RoamChannels[2].Valid = 1;
        body->RoamChannels[2].RX_Freq = 439.5;
        body->RoamChannels[2].TX_Freq = 431.5;
        body->RoamChannels[2].CC = 3;
        body->RoamChannels[2].Slot = 1;
        body->RoamChannels[2].WCName.assign(u"Roam");
    }

    // Defaults to V1243, the newest version accepted.
    bool open(int version = 1243) { return openFile(test::plWq7DataFile(*body, version)); }

    std::unique_ptr<pl_wq7::Body> body;
};

TEST_F(PlWq7File, OpensEveryKindOfVersionIntoTheCodePlug)
{
    // The first, a middle and the last accepted version.
    for (int version : {1231, 1236, 1243}) {
        SCOPED_TRACE(version);
        ASSERT_TRUE(open(version)) << testing::PrintToString(ui.texts());
        expectSharedRecordsLoaded(150'000);
        const DataSet& w = *ctx.working;
        // Roaming channels come with V1233 on, their names with V1236 on.
        EXPECT_EQ(w.RoamChannels[2].Valid, version > 1232 ? 1 : 0);
        if (version > 1235) {
            EXPECT_EQ(w.RoamChannels[2].WCName.text(), u"Roam");
            EXPECT_DOUBLE_EQ(w.RoamChannels[2].TX_Freq, 431.5);
        }
    }
}

TEST_F(PlWq7File, ModelAndVersionChecks)
{
    const auto& row = pl_wq7::familyRow;
    // A result of 0 is a match. The model may be padded with NULs or spaces and the version text
    // may be V100 or V101. Lower case gives 1 and V103 gives 2.
    EXPECT_EQ(engine::checkFileModel(row, std::u16string(u"PL-WQ7\0\0", 8), u"V101"), 0);
    EXPECT_EQ(engine::checkFileModel(row, u"PL-WQ7  ", u"V100"), 0);
    EXPECT_EQ(engine::checkFileModel(row, u"pl-wq7", u"V101"), 1);
    EXPECT_EQ(engine::checkFileModel(row, u"PL-WQ7", u"V103"), 2);

    // V1231 to V1243 pass. Versions on either side give 3, and a wrong leading letter gives 1.
    const test::VersionCase cases[] = {
        {"V1231", 0}, {"V1243", 0}, {"V1244", 3}, {"V1230", 3}, {"V1220", 3}, {"X1243", 1},
    };
    expectVersionChecks(row, "V1299", cases);
}

TEST_F(PlWq7File, FailedLoadsChangeNothing)
{
    ASSERT_TRUE(open());
    ctx.working->Channels[0].Name.assign(u"edited");
    // Taken after the good load. Each refused load must leave bodies.plWq7 equal to it.
    auto model = bodies.plWq7;

    const test::FileDamage cases[] = {
        {"a byte after the last field", test::addByteAfterLastField},
        {"a body cut short", [](Bytes& f) { test::cutBodyShort(f, 40); }},
    };
    for (const test::FileDamage& c : cases) {
        // Each case damages a fresh valid V1243 file, so the cases do not add up.
        Bytes file = test::plWq7DataFile(*body, 1243);
        c.damage(file);
        expectRefused(file, c.what);
        EXPECT_EQ(bodies.plWq7, model) << c.what;
    }
}

} // namespace
} // namespace qm
