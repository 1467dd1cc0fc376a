// WQ900 data files through File > Open: the model and version checks,
// loads at versions either side of the later gates, Response taken from
// ChOpt10, the warning of received contacts from slot 200,000 on, and a
// refused load that changes nothing.

#include "import/wq900/wq900_family.h"
#include "support/model_file_fixture.h"
#include "support/wq900_files.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::Bytes;

class Wq900File : public test::ModelFileTest {
protected:
    Wq900File() : ModelFileTest("wq900.rdt")
    {
        body = test::randomWq900Body(7, 0.0);
        test::putSharedRecords(*body, 199'999);
        body->Channels[0].Response = 4;
        body->Channels[0].ChOpt10 = 1;
        body->SideKeys[0] = 3;
    }

    bool open(int version = 1028, std::int16_t packFlag = 1)
    {
        return openFile(test::wq900DataFile(*body, version, packFlag));
    }

    std::unique_ptr<wq900::Body> body;
};

// Both Response nodes are imported: the channel's Response is ChOpt10's,
// which files up to V1012 do not carry.
TEST_F(Wq900File, OpensVersionsIntoTheCodePlug)
{
    const std::pair<int, std::int16_t> cases[] = {{1000, 1}, {1005, 0}, {1011, 1}, {1014, 0}, {1028, 1}};
    for (const auto& [version, packFlag] : cases) {
        SCOPED_TRACE(testing::Message() << "V" << version << ", packing flag " << packFlag);
        ASSERT_TRUE(open(version, packFlag)) << testing::PrintToString(ui.texts());
        expectSharedRecordsLoaded(199'999);
        const DataSet& w = *ctx.working;
        EXPECT_EQ(w.Channels[0].Response, version > 1012 ? 1 : 0);
        EXPECT_EQ(w.Globe.Option.PF1_S, 3);
    }
}

// A received contact in use from slot 200,000 on is warned of once, after
// any number of them; the load goes on with the first 200,000.
TEST_F(Wq900File, WarnsOfReceivedContactsFromSlot200000On)
{
    struct Case {
        const char* what;
        std::vector<int> slots;
        bool warned;
    };
    const Case cases[] = {
        {"up to slot 199,999", {}, false},
        {"slot 200,000", {200'000}, true},
        {"slots 299,999 and 250,000", {299'999, 250'000}, true},
    };
    for (const Case& c : cases) {
        for (int slot = RxContactCount; slot < wq900::ReceivedContactCount; ++slot)
            body->RxContacts[static_cast<std::size_t>(slot)].Valid = 0;
        for (int slot : c.slots)
            body->RxContacts[static_cast<std::size_t>(slot)] = test::receivedBeyondKept(1)[0];
        for (int slot : c.slots)
            body->RxContacts[static_cast<std::size_t>(slot)].ID = slot + 1;
        ASSERT_TRUE(open()) << c.what;
        std::vector<std::string> expected;
        if (c.warned)
            expected.push_back(beyondKeptWarning());
        expected.push_back("Load File OK");
        EXPECT_EQ(ui.texts(), expected) << c.what;
        EXPECT_EQ(ctx.working->RxContacts[199'999].Valid, 1) << c.what;
    }
    EXPECT_EQ(beyondKeptWarning(), "Received contacts beyond the first 200,000 were not imported.");
}

TEST_F(Wq900File, ModelAndVersionChecks)
{
    const auto& row = wq900::familyRow;
    EXPECT_EQ(engine::checkFileModel(row, u"WQ900", u"V100"), 0);
    EXPECT_EQ(engine::checkFileModel(row, u"WQ900", u"V110"), 2);
    EXPECT_EQ(engine::checkFileModel(row, u"K393RX", u"V101"), 1);
    const test::VersionCase cases[] = {
        {"V1000", 0}, {"V1006", 0}, {"V1007", 3}, {"V1008", 0}, {"V1028", 0}, {"V1029", 3}, {"X1028", 1},
    };
    expectVersionChecks(row, "V1028", cases);
}

// One byte more at the end of the body: the load is refused and the code
// plug, the snapshot and the model's body fields stay as they were.
TEST_F(Wq900File, ARefusedLoadChangesNothing)
{
    ASSERT_TRUE(open());
    ctx.working->Channels[0].Name.assign(u"edited");
    auto modelBody = bodies.wq900;
    Bytes file = test::wq900DataFile(*body, 1028);
    test::addByteAfterLastField(file);
    expectRefused(file, "a byte after the last field");
    EXPECT_EQ(bodies.wq900, modelBody);
}

} // namespace
} // namespace qm
