// PL-WQ7 data files through File > Open: the model and version checks,
// loads at the first, a middle and the last version, and loads that fail
// and change nothing.

#include "files/change_detection.h"
#include "files/data_file.h"
#include "import/other_model_bodies.h"
#include "import/pl_wq7/pl_wq7_family.h"
#include "program/new_code_plug.h"
#include "support/code_plugs.h"
#include "support/pl_wq7_files.h"
#include "support/program_folder.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::Bytes;

class PlWq7File : public ::testing::Test {
protected:
    PlWq7File()
    {
        initAllData(ctx);
        ctx.curFileName = u"mine.rdt";
        body = test::randomPlWq7Body(7, 0.0);
        body->Channels[0].Valid = 1;
        body->Channels[0].Dup = 0;
        body->Channels[0].RX_Fre = 435.0;
        body->Channels[0].Name.assign(u"CH");
        body->Contacts[4] = test::numberedContact(4);
        body->RxContacts[150'000] = test::numberedContact(150'000);
        body->RoamChannels[2].Valid = 1;
        body->RoamChannels[2].RX_Freq = 439.5;
        body->RoamChannels[2].TX_Freq = 431.5;
        body->RoamChannels[2].CC = 3;
        body->RoamChannels[2].Slot = 1;
        body->RoamChannels[2].WCName.assign(u"Roam");
        body->Option.MsgRing = 1;
        body->Option.CallRing = 0;
    }

    bool open(int version = 1243)
    {
        test::writeBytes(path, test::plWq7DataFile(*body, version));
        ui.messages.clear();
        return openFileData(ctx, bodies, ui, path, false);
    }

    test::ProgramFolder folder;
    ProgramContext ctx{folder.path(), folder.config()};
    OtherModelBodies bodies;
    test::ScriptedUi ui;
    std::filesystem::path path = folder / "plwq7.rdt";
    std::unique_ptr<pl_wq7::Body> body;
};

TEST_F(PlWq7File, OpensEveryKindOfVersionIntoTheCodePlug)
{
    for (int version : {1231, 1236, 1243}) {
        SCOPED_TRACE(version);
        ASSERT_TRUE(open(version)) << testing::PrintToString(ui.texts());
        EXPECT_EQ(ui.texts(), std::vector<std::string>{"Load File OK"});
        const DataSet& w = *ctx.working;
        EXPECT_EQ(w.Channels[0].Valid, 1);
        EXPECT_EQ(w.Channels[0].Name.text(), u"CH");
        EXPECT_EQ(w.Contacts[4].Name.text(), u"Contact 4");
        EXPECT_EQ(w.RxContacts[150'000].Valid, 1);
        EXPECT_EQ(w.RxContacts[150'000].Name.text(), u"Contact 150000");
        // Roaming channels come with V1233 on, their names with V1236 on.
        EXPECT_EQ(w.RoamChannels[2].Valid, version > 1232 ? 1 : 0);
        if (version > 1235) {
            EXPECT_EQ(w.RoamChannels[2].WCName.text(), u"Roam");
            EXPECT_DOUBLE_EQ(w.RoamChannels[2].TX_Freq, 431.5);
        }
        EXPECT_FALSE(ctx.noFileName);
        EXPECT_FALSE(isDataModified(*ctx.working, *ctx.fileImage)) << firstDifference(*ctx.working, *ctx.fileImage);
    }
}

TEST_F(PlWq7File, ModelAndVersionChecks)
{
    const auto& row = pl_wq7::familyRow;
    EXPECT_EQ(engine::checkFileModel(row, std::u16string(u"PL-WQ7\0\0", 8), u"V101"), 0);
    EXPECT_EQ(engine::checkFileModel(row, u"PL-WQ7  ", u"V100"), 0);
    EXPECT_EQ(engine::checkFileModel(row, u"pl-wq7", u"V101"), 1);
    EXPECT_EQ(engine::checkFileModel(row, u"PL-WQ7", u"V103"), 2);

    auto refused = [](std::string_view tag) {
        return std::vector<std::string>{"IsFileData_Ver_Error!\r\nSoft FileVersion:V1299\r\nOpen FileVersion:" +
                                        std::string(tag)};
    };
    const std::pair<std::string_view, int> cases[] = {
        {"V1231", 0}, {"V1243", 0}, {"V1244", 3}, {"V1230", 3}, {"V1220", 3}, {"X1243", 1},
    };
    for (const auto& [tag, result] : cases) {
        ui.messages.clear();
        EXPECT_EQ(engine::isFileDataVer(row, ui, std::u16string(tag.begin(), tag.end())), result) << tag;
        EXPECT_EQ(ui.texts(), result == 3 ? refused(tag) : std::vector<std::string>{}) << tag;
    }
}

TEST_F(PlWq7File, FailedLoadsChangeNothing)
{
    ASSERT_TRUE(open());
    ctx.working->Channels[0].Name.assign(u"edited");
    auto working = std::make_unique<DataSet>(*ctx.working);
    auto fileImage = std::make_unique<DataSet>(*ctx.fileImage);
    std::shared_ptr<const pl_wq7::Body> model = bodies.plWq7;
    ASSERT_NE(model, nullptr);

    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
    };
    const Case cases[] = {
        {"a byte after the last field", [](Bytes& f) {
             f.insert(f.end() - 5, 0);
             test::setBodyLength(f, f.size() - 14);
         }},
        {"a body cut short", [](Bytes& f) {
             f.erase(f.end() - 45, f.end() - 5);
             test::setBodyLength(f, f.size() - 14);
         }},
    };
    for (const Case& c : cases) {
        Bytes file = test::plWq7DataFile(*body, 1243);
        c.damage(file);
        test::writeBytes(path, file);
        ui.messages.clear();
        EXPECT_FALSE(openFileData(ctx, bodies, ui, path, false)) << c.what;
        ASSERT_EQ(ui.texts().size(), 1u) << c.what;
        EXPECT_TRUE(ui.texts()[0].starts_with("Get_FileData_Ver_Error")) << c.what;
        EXPECT_TRUE(*ctx.working == *working) << c.what;
        EXPECT_TRUE(*ctx.fileImage == *fileImage) << c.what;
        EXPECT_EQ(bodies.plWq7, model) << c.what;
    }
}

} // namespace
} // namespace qm
