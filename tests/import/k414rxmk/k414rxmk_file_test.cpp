// K414RXMK data files through File > Open: loads at the versions either
// side of the later gates, the warning of received contacts beyond the
// first 200,000, and loads that fail and change nothing, the band
// included.

#include "import/k414rxmk/k414rxmk_family.h"
#include "support/k414rxmk_files.h"
#include "support/model_file_fixture.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::Bytes;

class K414RxmkFile : public test::ModelFileTest {
protected:
    K414RxmkFile() : ModelFileTest("k414mk.rdt")
    {
        body = test::randomK414mkBody(7, 0.0);
        test::putSharedRecords(*body, 199'999);
        body->Zones[3].Valid = 1;
        body->Zones[3].CHs = 1;
        body->Zones[3].CH_Index[0] = 0;
        body->Zones[3].ZoneName.assign(u"Zone");
        body->RxContacts[199'999].Call_Type = 0;  // a private call: a friend
        body->RxContacts[199'999].MyFriend = 1;
    }

    bool open(int version = 1299, std::int16_t packFlag = 1, std::span<const ContactData> beyond = {})
    {
        return openFile(test::k414mkDataFile(*body, version, packFlag, beyond));
    }

    std::unique_ptr<k414rxmk::Body> body;
};

TEST_F(K414RxmkFile, OpensVersionsIntoTheCodePlug)
{
    const std::pair<int, std::int16_t> cases[] = {{1231, 1}, {1253, 0}, {1253, 1}, {1271, 1},
                                                  {1287, 1}, {1292, 0}, {1295, 1}, {1299, 1}};
    for (const auto& [version, packFlag] : cases) {
        SCOPED_TRACE(testing::Message() << "V" << version << ", packing flag " << packFlag);
        ASSERT_TRUE(open(version, packFlag)) << testing::PrintToString(ui.texts());
        expectSharedRecordsLoaded(199'999);
        const DataSet& w = *ctx.working;
        EXPECT_EQ(w.Zones[3].ZoneName.text(), u"Zone");
        EXPECT_EQ(w.RxContacts[199'999].MyFriend, version > 1235 ? 1 : 0);
    }
}

// A received contact stored from slot 200,000 on is warned of once, in any
// order and with friend marks; the load goes on with the first 200,000.
TEST_F(K414RxmkFile, WarnsOfReceivedContactsBeyondTheFirst200000)
{
    std::vector<ContactData> none;
    std::vector<ContactData> first = test::receivedBeyondKept(1);  // slot 200,000
    first[0].MyFriend = 1;
    std::vector<ContactData> highThenLow = {test::numberedContact(499'999), test::numberedContact(1)};
    struct Case {
        const char* what;
        int version;
        std::span<const ContactData> beyond;
        bool warned;
    };
    const Case cases[] = {
        {"up to slot 199,999", 1299, none, false},
        {"slot 200,000, a friend", 1299, first, true},
        {"slot 499,999, then slot 1, three-byte store length", 1286, highThenLow, true},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(open(c.version, 1, c.beyond)) << c.what << testing::PrintToString(ui.texts());
        std::vector<std::string> expected;
        if (c.warned)
            expected.push_back(beyondKeptWarning());
        expected.push_back("Load File OK");
        EXPECT_EQ(ui.texts(), expected) << c.what;
        EXPECT_EQ(ctx.working->RxContacts[199'999].Valid, 1) << c.what;
    }
}

TEST_F(K414RxmkFile, FailedLoadsChangeNothing)
{
    ASSERT_TRUE(open());
    ctx.working->Channels[0].Name.assign(u"edited");
    auto model = bodies.k414rxmk;
    body->Head.Band = static_cast<std::int16_t>(ctx.band.BandCode == 5 ? 6 : 5);

    const test::FileDamage cases[] = {
        {"a byte after the last field", test::addByteAfterLastField},
        {"a body cut short inside the ARC4 keys", [](Bytes& f) { test::cutBodyShort(f, 40); }},
    };
    for (const test::FileDamage& c : cases) {
        Bytes file = test::k414mkDataFile(*body, 1299);
        c.damage(file);
        expectRefused(file, c.what);
        EXPECT_EQ(bodies.k414rxmk, model) << c.what;
    }
}

} // namespace
} // namespace qm
