// K393RX data files through File > Open: the model and version checks,
// loads at the first, a middle and the last version, the warning of
// received contacts beyond the first 200,000, and a refused load that
// changes nothing.

#include "files/change_detection.h"
#include "files/data_file.h"
#include "import/k393rx/k393rx_family.h"
#include "import/other_model_bodies.h"
#include "program/language.h"
#include "program/new_code_plug.h"
#include "support/code_plugs.h"
#include "support/k393rx_files.h"
#include "support/program_folder.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::Bytes;

class K393RxFile : public ::testing::Test {
protected:
    // Starts from the program's initial data and sets values that each load must carry over:
    // channel 0 "CH" at 435.0, contact 4, received contact 199,999 (the last slot kept), MsgRing 1
    // and side key 0 set to 3, which should arrive as PF1_S.
    K393RxFile()
    {
        initAllData(ctx);
        ctx.curFileName = u"mine.rdt";
        body = test::randomK393Body(7, 0.0);
        body->Channels[0].Valid = 1;
        body->Channels[0].Dup = 0;
        body->Channels[0].RX_Fre = 435.0;
        body->Channels[0].Name.assign(u"CH");
        body->Contacts[4] = test::numberedContact(4);
        body->RxContacts[199'999] = test::numberedContact(199'999);
        body->Option.MsgRing = 1;
        body->Option.CallRing = 0;
        body->SideKeys[0] = 3;
    }

    // Writes the body as a data file of the given version, packing flag and received contacts
    // beyond those kept, clears the messages so texts() holds only this load's, and returns what
    // openFileData returns.
    bool open(int version = 1053, std::span<const ContactData> beyond = {}, std::int16_t packFlag = 1)
    {
        test::writeBytes(path, test::k393DataFile(*body, version, packFlag, beyond));
        ui.messages.clear();
        return openFileData(ctx, bodies, ui, path, false);
    }

    std::string warning() const
    {
        // The language text for key 302536 is narrowed char by char so it can be compared with
        // ui.texts().
        std::u16string text = getLangText(ctx, langKey(302536));
        return std::string(text.begin(), text.end());
    }

    test::ProgramFolder folder;
    ProgramContext ctx{folder.path(), folder.config()};
    OtherModelBodies bodies;
    test::ScriptedUi ui;
    std::filesystem::path path = folder / "k393.rdt";
    std::unique_ptr<k393rx::Body> body;
};

TEST_F(K393RxFile, OpensVersionsIntoTheCodePlug)
{
    // The first, a middle and the last version, the middle one with packing flag 0.
    const std::pair<int, std::int16_t> cases[] = {{1000, 1}, {1028, 0}, {1053, 1}};
    for (const auto& [version, packFlag] : cases) {
        SCOPED_TRACE(testing::Message() << "V" << version << ", packing flag " << packFlag);
        ASSERT_TRUE(open(version, {}, packFlag)) << testing::PrintToString(ui.texts());
        EXPECT_EQ(ui.texts(), std::vector<std::string>{"Load File OK"});
        const DataSet& w = *ctx.working;
        EXPECT_EQ(w.Channels[0].Name.text(), u"CH");
        EXPECT_EQ(w.Contacts[4].Name.text(), u"Contact 4");
        EXPECT_EQ(w.RxContacts[199'999].Name.text(), u"Contact 199999");
        EXPECT_EQ(w.Globe.Option.MsgRing, 1);
        EXPECT_EQ(w.Globe.Option.PF1_S, 3);
        EXPECT_FALSE(ctx.noFileName);
        // After a load the working data equals the file image, so nothing shows as modified;
        // firstDifference names a mismatch.
        EXPECT_FALSE(isDataModified(*ctx.working, *ctx.fileImage)) << firstDifference(*ctx.working, *ctx.fileImage);
    }
}

// A received contact stored from slot 200,000 on is warned of once, after
// any number of them and in any order; the load goes on.
TEST_F(K393RxFile, WarnsOfReceivedContactsBeyondTheFirst200000)
{
    std::vector<ContactData> none;
    std::vector<ContactData> first = test::receivedBeyondKept(1);                     // slot 200,000
    // The higher slot comes first, so the warning must not depend on the order of the records.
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
        // The warning comes once and before "Load File OK".
        if (c.warned)
            expected.push_back(warning());
        expected.push_back("Load File OK");
        EXPECT_EQ(ui.texts(), expected) << c.what;
        // The load goes on: slot 199,999 is still filled.
        EXPECT_EQ(ctx.working->RxContacts[199'999].Valid, 1) << c.what;
    }
    EXPECT_EQ(warning(), "Received contacts beyond the first 200,000 were not imported.");
}

TEST_F(K393RxFile, ModelAndVersionChecks)
{
    const auto& row = k393rx::familyRow;
    // Same model and V110 gives 0, same model and V103 gives 2, and another model gives 1.
    EXPECT_EQ(engine::checkFileModel(row, u"K393RX", u"V110"), 0);
    EXPECT_EQ(engine::checkFileModel(row, u"K393RX", u"V103"), 2);
    EXPECT_EQ(engine::checkFileModel(row, u"K414RX", u"V101"), 1);
    const std::pair<std::string_view, int> cases[] = {
        {"V1000", 0}, {"V1006", 0}, {"V1007", 3}, {"V1008", 0}, {"V1053", 0}, {"V1054", 3}, {"X1053", 1},
    };
    for (const auto& [tag, result] : cases) {
        ui.messages.clear();
        EXPECT_EQ(engine::isFileDataVer(row, ui, std::u16string(tag.begin(), tag.end())), result) << tag;
        // Only a result of 3 shows a message, and it names V1053 as the software's version and the
        // file's own tag.
        if (result == 3) {
            EXPECT_EQ(ui.texts(), std::vector<std::string>{"IsFileData_Ver_Error!\r\nSoft FileVersion:V1053\r\n"
                                                           "Open FileVersion:" +
                                                           std::string(tag)});
        }
    }
    // Hardware V110 is a K393RX's.
    body->Head.Version.assign(u"V110");
    EXPECT_TRUE(open());
}

TEST_F(K393RxFile, ARefusedLoadChangesNothing)
{
    ASSERT_TRUE(open());
    ctx.working->Channels[0].Name.assign(u"edited");
    auto working = std::make_unique<DataSet>(*ctx.working);
    auto fileImage = std::make_unique<DataSet>(*ctx.fileImage);
    Bytes file = test::k393DataFile(*body, 1053);
    // One zero byte goes in five bytes before the end, and the stored body length is set to the
    // new size less 14; the load is then refused with a Get_FileData_Ver_Error message.
    file.insert(file.end() - 5, 0);
    test::setBodyLength(file, file.size() - 14);
    test::writeBytes(path, file);
    ui.messages.clear();
    EXPECT_FALSE(openFileData(ctx, bodies, ui, path, false));
    ASSERT_EQ(ui.texts().size(), 1u);
    EXPECT_TRUE(ui.texts()[0].starts_with("Get_FileData_Ver_Error"));
    // Both sets are compared with copies taken before the refused load, including the "edited"
    // name, so a refusal leaves the working data and the file image as they were.
    EXPECT_TRUE(*ctx.working == *working);
    EXPECT_TRUE(*ctx.fileImage == *fileImage);
}

} // namespace
} // namespace qm
