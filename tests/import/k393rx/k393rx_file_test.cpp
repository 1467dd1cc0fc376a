// K393RX data files through File > Open: the model and version checks,
// loads at the first, a middle and the last version, the warning of
// received contacts beyond the first 200,000, and a refused load that
// changes nothing.

#include "import/k393rx/k393rx_family.h"
#include "support/k393rx_files.h"
#include "support/model_file_fixture.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::Bytes;

class K393RxFile : public test::ModelFileTest {
protected:
    K393RxFile() : ModelFileTest("k393.rdt")
    {
        body = test::randomK393Body(7, 0.0);
        test::putSharedRecords(*body, 199'999);
        body->SideKeys[0] = 3;
    }

    bool open(int version = 1053, std::span<const ContactData> beyond = {}, std::int16_t packFlag = 1)
    {
        return openFile(test::k393DataFile(*body, version, packFlag, beyond));
    }

    std::unique_ptr<k393rx::Body> body;
};

TEST_F(K393RxFile, OpensVersionsIntoTheCodePlug)
{
    const std::pair<int, std::int16_t> cases[] = {{1000, 1}, {1028, 0}, {1053, 1}};
    for (const auto& [version, packFlag] : cases) {
        SCOPED_TRACE(testing::Message() << "V" << version << ", packing flag " << packFlag);
        ASSERT_TRUE(open(version, {}, packFlag)) << testing::PrintToString(ui.texts());
        expectSharedRecordsLoaded(199'999);
        EXPECT_EQ(ctx.working->Globe.Option.PF1_S, 3);
    }
}

// A received contact stored from slot 200,000 on is warned of once, after
// any number of them and in any order; the load goes on.
TEST_F(K393RxFile, WarnsOfReceivedContactsBeyondTheFirst200000)
{
    std::vector<ContactData> none;
    std::vector<ContactData> first = test::receivedBeyondKept(1);                     // slot 200,000
    std::vector<ContactData> highThenLow = {test::numberedContact(499'999), test::numberedContact(1)};
    struct Case {
        const char* what;
        std::span<const ContactData> beyond;
        bool warned;
    };
    const Case cases[] = {
        {"up to slot 199,999", none, false},
        {"slot 200,000", first, true},
        {"slot 499,999, then slot 1", highThenLow, true},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(open(1053, c.beyond)) << c.what;
        std::vector<std::string> expected;
        if (c.warned)
            expected.push_back(beyondKeptWarning());
        expected.push_back("Load File OK");
        EXPECT_EQ(ui.texts(), expected) << c.what;
        EXPECT_EQ(ctx.working->RxContacts[199'999].Valid, 1) << c.what;
    }
    EXPECT_EQ(beyondKeptWarning(), "Received contacts beyond the first 200,000 were not imported.");
}

TEST_F(K393RxFile, ModelAndVersionChecks)
{
    const auto& row = k393rx::familyRow;
    EXPECT_EQ(engine::checkFileModel(row, u"K393RX", u"V110"), 0);
    EXPECT_EQ(engine::checkFileModel(row, u"K393RX", u"V103"), 2);
    EXPECT_EQ(engine::checkFileModel(row, u"K414RX", u"V101"), 1);
    const test::VersionCase cases[] = {
        {"V1000", 0}, {"V1006", 0}, {"V1007", 3}, {"V1008", 0}, {"V1053", 0}, {"V1054", 3}, {"X1053", 1},
    };
    expectVersionChecks(row, "V1053", cases);
    // Hardware V110 is a K393RX's.
    body->Head.Version.assign(u"V110");
    EXPECT_TRUE(open());
}

TEST_F(K393RxFile, ARefusedLoadChangesNothing)
{
    ASSERT_TRUE(open());
    ctx.working->Channels[0].Name.assign(u"edited");
    Bytes file = test::k393DataFile(*body, 1053);
    test::addByteAfterLastField(file);
    expectRefused(file, "a byte after the last field");
}

} // namespace
} // namespace qm
