// WQ900 data files through File > Open: the model and version checks,
// loads at versions either side of the later gates, Response taken from
// ChOpt10, the warning of received contacts from slot 200,000 on, and a
// refused load that changes nothing.

#include "files/change_detection.h"
#include "files/data_file.h"
#include "import/other_model_bodies.h"
#include "import/wq900/wq900_family.h"
#include "program/language.h"
#include "program/new_code_plug.h"
#include "support/code_plugs.h"
#include "support/program_folder.h"
#include "support/scripted_ui.h"
#include "support/wq900_files.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::Bytes;

class Wq900File : public ::testing::Test {
protected:
    Wq900File()
    {
        initAllData(ctx);
        ctx.curFileName = u"mine.rdt";
        body = test::randomWq900Body(7, 0.0);
        wq900::Channel& ch = body->Channels[0];
        ch.Valid = 1;
        ch.Dup = 0;
        ch.RX_Fre = 435.0;
        ch.Name.assign(u"CH");
        ch.Response = 4;
        ch.ChOpt10 = 1;
        body->Contacts[4] = test::numberedContact(4);
        body->RxContacts[199'999] = test::numberedContact(199'999);
        body->Option.MsgRing = 1;
        body->Option.CallRing = 0;
        body->SideKeys[0] = 3;
    }

    bool open(int version = 1028, std::int16_t packFlag = 1)
    {
        test::writeBytes(path, test::wq900DataFile(*body, version, packFlag));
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
    std::filesystem::path path = folder / "wq900.rdt";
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
        EXPECT_EQ(ui.texts(), std::vector<std::string>{"Load File OK"});
        const DataSet& w = *ctx.working;
        EXPECT_EQ(w.Channels[0].Name.text(), u"CH");
        EXPECT_EQ(w.Channels[0].Response, version > 1012 ? 1 : 0);
        EXPECT_EQ(w.Contacts[4].Name.text(), u"Contact 4");
        EXPECT_EQ(w.RxContacts[199'999].Name.text(), u"Contact 199999");
        EXPECT_EQ(w.Globe.Option.MsgRing, 1);
        EXPECT_EQ(w.Globe.Option.PF1_S, 3);
        EXPECT_FALSE(ctx.noFileName);
        EXPECT_FALSE(isDataModified(*ctx.working, *ctx.fileImage)) << firstDifference(*ctx.working, *ctx.fileImage);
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
            expected.push_back(warning());
        expected.push_back("Load File OK");
        EXPECT_EQ(ui.texts(), expected) << c.what;
        EXPECT_EQ(ctx.working->RxContacts[199'999].Valid, 1) << c.what;
    }
    EXPECT_EQ(warning(), "Received contacts beyond the first 200,000 were not imported.");
}

TEST_F(Wq900File, ModelAndVersionChecks)
{
    const auto& row = wq900::familyRow;
    EXPECT_EQ(engine::checkFileModel(row, u"WQ900", u"V100"), 0);
    EXPECT_EQ(engine::checkFileModel(row, u"WQ900", u"V110"), 2);
    EXPECT_EQ(engine::checkFileModel(row, u"K393RX", u"V101"), 1);
    const std::pair<std::string_view, int> cases[] = {
        {"V1000", 0}, {"V1006", 0}, {"V1007", 3}, {"V1008", 0}, {"V1028", 0}, {"V1029", 3}, {"X1028", 1},
    };
    for (const auto& [tag, result] : cases) {
        ui.messages.clear();
        EXPECT_EQ(engine::isFileDataVer(row, ui, std::u16string(tag.begin(), tag.end())), result) << tag;
        if (result == 3) {
            EXPECT_EQ(ui.texts(), std::vector<std::string>{"IsFileData_Ver_Error!\r\nSoft FileVersion:V1028\r\n"
                                                           "Open FileVersion:" +
                                                           std::string(tag)});
        }
    }
}

// One byte more at the end of the body: the load is refused and the code
// plug, the snapshot and the model's body fields stay as they were.
TEST_F(Wq900File, ARefusedLoadChangesNothing)
{
    ASSERT_TRUE(open());
    ctx.working->Channels[0].Name.assign(u"edited");
    auto working = std::make_unique<DataSet>(*ctx.working);
    auto fileImage = std::make_unique<DataSet>(*ctx.fileImage);
    std::shared_ptr<const wq900::Body> modelBody = bodies.wq900;
    ASSERT_NE(modelBody, nullptr);
    Bytes file = test::wq900DataFile(*body, 1028);
    file.insert(file.end() - 5, 0);
    test::setBodyLength(file, file.size() - 14);
    test::writeBytes(path, file);
    ui.messages.clear();
    EXPECT_FALSE(openFileData(ctx, bodies, ui, path, false));
    ASSERT_EQ(ui.texts().size(), 1u);
    EXPECT_TRUE(ui.texts()[0].starts_with("Get_FileData_Ver_Error"));
    EXPECT_TRUE(*ctx.working == *working);
    EXPECT_TRUE(*ctx.fileImage == *fileImage);
    EXPECT_EQ(bodies.wq900, modelBody);
}

} // namespace
} // namespace qm
