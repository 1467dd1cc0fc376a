// PLWQ7S data files through File > Open: whole files at versions on either
// side of the later gates, the reader's message of an address-book number
// of 0 shown once per load, and loads that fail and change nothing, the
// band included.

#include "files/change_detection.h"
#include "files/data_file.h"
#include "import/other_model_bodies.h"
#include "import/plwq7s/plwq7s_family.h"
#include "program/new_code_plug.h"
#include "support/code_plugs.h"
#include "support/plwq7s_files.h"
#include "support/program_folder.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <functional>

namespace qm {
namespace {

using test::Bytes;

class Plwq7sFile : public ::testing::Test {
protected:
    Plwq7sFile()
    {
        initAllData(ctx);
        ctx.curFileName = u"mine.rdt";
        body = test::randomPlwq7sBody(7, 0.0);
        body->Channels[0].Valid = 1;
        body->Channels[0].Dup = 0;
        body->Channels[0].RX_Fre = 435.0;
        body->Channels[0].Name.assign(u"CH");
        body->Channels[0].rec_only = 1;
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
        body->TxAlias.SctTxTalkAliasEn = 1;
    }

    bool open(int version = 1274, std::int16_t packFlag = 1)
    {
        test::writeBytes(path, test::plwq7sDataFile(*body, version, packFlag));
        ui.messages.clear();
        return openFileData(ctx, bodies, ui, path, false);
    }

    test::ProgramFolder folder;
    ProgramContext ctx{folder.path(), folder.config()};
    OtherModelBodies bodies;
    test::ScriptedUi ui;
    std::filesystem::path path = folder / "plwq7s.rdt";
    std::unique_ptr<plwq7s::Body> body;
};

TEST_F(Plwq7sFile, OpensVersionsIntoTheCodePlug)
{
    const std::pair<int, std::int16_t> cases[] = {{1231, 1}, {1253, 0}, {1253, 1}, {1269, 1}, {1274, 1}, {1274, 0}};
    for (const auto& [version, packFlag] : cases) {
        SCOPED_TRACE(testing::Message() << "V" << version << ", packing flag " << packFlag);
        ASSERT_TRUE(open(version, packFlag)) << testing::PrintToString(ui.texts());
        EXPECT_EQ(ui.texts(), std::vector<std::string>{"Load File OK"});
        const DataSet& w = *ctx.working;
        EXPECT_EQ(w.Channels[0].Name.text(), u"CH");
        EXPECT_DOUBLE_EQ(w.Channels[0].RX_Fre, 435.0);
        EXPECT_EQ(w.Zones[3].ZoneName.text(), u"Zone");
        EXPECT_EQ(w.Contacts[4].Name.text(), u"Contact 4");
        EXPECT_EQ(w.RxContacts[199'999].Name.text(), u"Contact 199999");
        EXPECT_EQ(w.RxContacts[199'999].MyFriend, version > 1235 ? 1 : 0);
        EXPECT_EQ(w.Globe.Option.MsgRing, 1);
        EXPECT_EQ(w.TxAlias.SctTxTalkAliasEn, version > 1253 ? 1 : 0);
        EXPECT_FALSE(ctx.noFileName);
        EXPECT_FALSE(isDataModified(*ctx.working, *ctx.fileImage)) << firstDifference(*ctx.working, *ctx.fileImage);
        const auto& kept = *bodies.plwq7s;
        EXPECT_EQ(kept.Channels[0].rec_only, version > 1272 ? 1 : 0);
    }
}

TEST_F(Plwq7sFile, AnAddressBookNumberOf0IsShownOncePerLoad)
{
    for (std::size_t i : {1u, 2u, 5u}) {
        body->AddressBook[i].Valid = 1;
        body->AddressBook[i].Num = 0;
        body->AddressBook[i].CBName.assign(u"Book");
    }
    for (int load = 0; load < 2; ++load) {
        ASSERT_TRUE(open()) << testing::PrintToString(ui.texts());
        EXPECT_EQ(ui.texts(), (std::vector<std::string>{"File_Get_Byte_Data_Str Error", "Load File OK"}));
    }
}

TEST_F(Plwq7sFile, FailedLoadsChangeNothing)
{
    ASSERT_TRUE(open());
    ctx.working->Channels[0].Name.assign(u"edited");
    auto working = std::make_unique<DataSet>(*ctx.working);
    auto fileImage = std::make_unique<DataSet>(*ctx.fileImage);
    std::shared_ptr<const plwq7s::Body> model = bodies.plwq7s;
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
        {"a body cut short inside the keys",
         [](Bytes& f) {
             f.erase(f.end() - 250, f.end() - 5);
             test::setBodyLength(f, f.size() - 14);
         }},
    };
    for (const Case& c : cases) {
        Bytes file = test::plwq7sDataFile(*body, 1274);
        c.damage(file);
        test::writeBytes(path, file);
        ui.messages.clear();
        EXPECT_FALSE(openFileData(ctx, bodies, ui, path, false)) << c.what;
        ASSERT_EQ(ui.texts().size(), 1u) << c.what;
        EXPECT_TRUE(ui.texts()[0].starts_with("Get_FileData_Ver_Error")) << c.what;
        EXPECT_TRUE(*ctx.working == *working) << c.what;
        EXPECT_TRUE(*ctx.fileImage == *fileImage) << c.what;
        EXPECT_EQ(bodies.plwq7s, model) << c.what;
        EXPECT_EQ(ctx.band.BandCode, band) << c.what;
        EXPECT_EQ(ctx.curFileName, u"mine.rdt") << c.what;
    }
}

} // namespace
} // namespace qm
