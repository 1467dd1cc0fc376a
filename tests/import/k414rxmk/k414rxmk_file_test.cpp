// K414RXMK data files through File > Open: loads at the versions either
// side of the later gates, the warning of received contacts beyond the
// first 200,000, and loads that fail and change nothing, the band
// included.

#include "files/change_detection.h"
#include "files/data_file.h"
#include "import/k414rxmk/k414rxmk_family.h"
#include "import/other_model_bodies.h"
#include "program/language.h"
#include "program/new_code_plug.h"
#include "support/code_plugs.h"
#include "support/k414rxmk_files.h"
#include "support/program_folder.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <functional>

namespace qm {
namespace {

using test::Bytes;

class K414RxmkFile : public ::testing::Test {
protected:
    K414RxmkFile()
    {
        initAllData(ctx);
        ctx.curFileName = u"mine.rdt";
        body = test::randomK414mkBody(7, 0.0);
        body->Channels[0].Valid = 1;
        body->Channels[0].Dup = 0;
        body->Channels[0].RX_Fre = 435.0;
        body->Channels[0].Name.assign(u"CH");
        body->Zones[3].Valid = 1;
        body->Zones[3].CHs = 1;
        body->Zones[3].CH_Index[0] = 0;
        body->Zones[3].ZoneName.assign(u"Zone");
        body->Contacts[4] = test::numberedContact(4);
        body->RxContacts[199'999] = test::numberedContact(199'999);
        body->RxContacts[199'999].Call_Type = 0;  // a private call: a friend
        body->RxContacts[199'999].MyFriend = 1;
        body->Option.MsgRing = 1;
        body->Option.CallRing = 0;
    }

    bool open(int version = 1299, std::int16_t packFlag = 1, std::span<const ContactData> beyond = {})
    {
        test::writeBytes(path, test::k414mkDataFile(*body, version, packFlag, beyond));
        ui.messages.clear();
        return openFileData(ctx, bodies, ui, path, false);
    }

    std::string warning() const
    {
        std::u16string text = getLangText(ctx, langKey(302536));
        return std::string(text.begin(), text.end());
    }

    test::ProgramFolder folder;
    ProgramContext ctx{folder.path(), folder.config()};
    OtherModelBodies bodies;
    test::ScriptedUi ui;
    std::filesystem::path path = folder / "k414mk.rdt";
    std::unique_ptr<k414rxmk::Body> body;
};

TEST_F(K414RxmkFile, OpensVersionsIntoTheCodePlug)
{
    const std::pair<int, std::int16_t> cases[] = {{1231, 1}, {1253, 0}, {1253, 1}, {1271, 1},
                                                  {1287, 1}, {1292, 0}, {1295, 1}, {1299, 1}};
    for (const auto& [version, packFlag] : cases) {
        SCOPED_TRACE(testing::Message() << "V" << version << ", packing flag " << packFlag);
        ASSERT_TRUE(open(version, packFlag)) << testing::PrintToString(ui.texts());
        EXPECT_EQ(ui.texts(), std::vector<std::string>{"Load File OK"});
        const DataSet& w = *ctx.working;
        EXPECT_EQ(w.Channels[0].Name.text(), u"CH");
        EXPECT_EQ(w.Zones[3].ZoneName.text(), u"Zone");
        EXPECT_EQ(w.Contacts[4].Name.text(), u"Contact 4");
        EXPECT_EQ(w.RxContacts[199'999].Name.text(), u"Contact 199999");
        EXPECT_EQ(w.RxContacts[199'999].MyFriend, version > 1235 ? 1 : 0);
        EXPECT_EQ(w.Globe.Option.MsgRing, 1);
        EXPECT_FALSE(ctx.noFileName);
        EXPECT_FALSE(isDataModified(*ctx.working, *ctx.fileImage)) << firstDifference(*ctx.working, *ctx.fileImage);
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
            expected.push_back(warning());
        expected.push_back("Load File OK");
        EXPECT_EQ(ui.texts(), expected) << c.what;
        EXPECT_EQ(ctx.working->RxContacts[199'999].Valid, 1) << c.what;
    }
}

TEST_F(K414RxmkFile, FailedLoadsChangeNothing)
{
    ASSERT_TRUE(open());
    ctx.working->Channels[0].Name.assign(u"edited");
    auto working = std::make_unique<DataSet>(*ctx.working);
    auto fileImage = std::make_unique<DataSet>(*ctx.fileImage);
    std::shared_ptr<const k414rxmk::Body> model = bodies.k414rxmk;
    ASSERT_NE(model, nullptr);
    std::int16_t band = ctx.band.BandCode;
    body->Head.Band = static_cast<std::int16_t>(band == 5 ? 6 : 5);

    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
    };
    const Case cases[] = {
        {"a byte after the last field",
         [](Bytes& f) {
             f.insert(f.end() - 5, 0);
             test::setBodyLength(f, f.size() - 14);
         }},
        {"a body cut short inside the ARC4 keys",
         [](Bytes& f) {
             f.erase(f.end() - 45, f.end() - 5);
             test::setBodyLength(f, f.size() - 14);
         }},
    };
    for (const Case& c : cases) {
        Bytes file = test::k414mkDataFile(*body, 1299);
        c.damage(file);
        test::writeBytes(path, file);
        ui.messages.clear();
        EXPECT_FALSE(openFileData(ctx, bodies, ui, path, false)) << c.what;
        ASSERT_EQ(ui.texts().size(), 1u) << c.what;
        EXPECT_TRUE(ui.texts()[0].starts_with("Get_FileData_Ver_Error")) << c.what;
        EXPECT_TRUE(*ctx.working == *working) << c.what;
        EXPECT_TRUE(*ctx.fileImage == *fileImage) << c.what;
        EXPECT_EQ(bodies.k414rxmk, model) << c.what;
        EXPECT_EQ(ctx.band.BandCode, band) << c.what;
        EXPECT_EQ(ctx.curFileName, u"mine.rdt") << c.what;
    }
}

} // namespace
} // namespace qm
