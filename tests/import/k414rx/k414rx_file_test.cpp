// K414RX data files through File > Open: the model and version checks,
// loads at the first and last versions and either side of the packing
// flag, a second load after a first, and loads that fail and change
// nothing, the band included.

#include "files/change_detection.h"
#include "files/data_file.h"
#include "import/k414rx/k414rx_family.h"
#include "import/other_model_bodies.h"
#include "program/new_code_plug.h"
#include "support/code_plugs.h"
#include "support/k414rx_files.h"
#include "support/program_folder.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <functional>

namespace qm {
namespace {

using test::Bytes;

class K414RxFile : public ::testing::Test {
protected:
    K414RxFile()
    {
        initAllData(ctx);
        ctx.curFileName = u"mine.rdt";
        body = test::randomK414Body(7, 0.0);
        body->Channels[0].Valid = 1;
        body->Channels[0].Dup = 0;
        body->Channels[0].RX_Fre = 435.0;
        body->Channels[0].Name.assign(u"CH");
        body->Contacts[4] = test::numberedContact(4);
        body->RxContacts[199'999] = test::numberedContact(199'999);
        body->Option.MsgRing = 1;
        body->Option.CallRing = 0;
    }

    bool open(int version = 1298, std::int16_t packFlag = 1)
    {
        test::writeBytes(path, test::k414DataFile(*body, version, packFlag));
        ui.messages.clear();
        return openFileData(ctx, bodies, ui, path, false);
    }

    const k414rx::Body& kept() const
    {
        return *bodies.k414rx;
    }

    test::ProgramFolder folder;
    ProgramContext ctx{folder.path(), folder.config()};
    OtherModelBodies bodies;
    test::ScriptedUi ui;
    std::filesystem::path path = folder / "k414.rdt";
    std::unique_ptr<k414rx::Body> body;
};

TEST_F(K414RxFile, OpensVersionsIntoTheCodePlug)
{
    const std::pair<int, std::int16_t> cases[] = {{1231, 1}, {1252, 1}, {1253, 0}, {1253, 1}, {1298, 1}};
    for (const auto& [version, packFlag] : cases) {
        SCOPED_TRACE(testing::Message() << "V" << version << ", packing flag " << packFlag);
        ASSERT_TRUE(open(version, packFlag)) << testing::PrintToString(ui.texts());
        EXPECT_EQ(ui.texts(), std::vector<std::string>{"Load File OK"});
        const DataSet& w = *ctx.working;
        EXPECT_EQ(w.Channels[0].Valid, 1);
        EXPECT_EQ(w.Channels[0].Name.text(), u"CH");
        EXPECT_EQ(w.Contacts[4].Name.text(), u"Contact 4");
        EXPECT_EQ(w.RxContacts[199'999].Name.text(), u"Contact 199999");
        EXPECT_EQ(w.Globe.Option.MsgRing, 1);
        EXPECT_FALSE(ctx.noFileName);
        EXPECT_FALSE(isDataModified(*ctx.working, *ctx.fileImage)) << firstDifference(*ctx.working, *ctx.fileImage);
    }
}

// What a file does not carry, the next load of the family keeps: the code
// of a start code without tones, the text of a DTMF ID code not listed.
TEST_F(K414RxFile, ASecondLoadKeepsWhatItsFileLacks)
{
    body->Tone5.InfoStart.ToneCount = 3;
    body->Tone5.InfoStart.Tones.assign(u"123");
    body->DTMF.EncInfo[2].Length = 2;
    body->DTMF.EncInfo[2].Code.assign(u"45");
    ASSERT_TRUE(open());
    body->Tone5.InfoStart.ToneCount = 0;
    body->Tone5.InfoStart.Tones.assign(u"");
    body->DTMF.EncInfo[2].Length = 0;
    body->DTMF.EncInfo[2].Code.assign(u"");
    ASSERT_TRUE(open());
    EXPECT_EQ(kept().Tone5.InfoStart.ToneCount, 0);
    EXPECT_EQ(kept().Tone5.InfoStart.Tones.text(), u"123");
    EXPECT_EQ(kept().DTMF.EncInfo[2].Length, 0);
    EXPECT_EQ(kept().DTMF.EncInfo[2].Code.text(), u"45");
}

TEST_F(K414RxFile, ModelAndVersionChecks)
{
    const auto& row = k414rx::familyRow;
    EXPECT_EQ(engine::checkFileModel(row, std::u16string(u"K414RX\0\0", 8), u"V101"), 0);
    EXPECT_EQ(engine::checkFileModel(row, u"K414RX", u"V110"), 2);
    EXPECT_EQ(engine::checkFileModel(row, u"K393RX", u"V101"), 1);

    auto refused = [](std::string_view tag) {
        return std::vector<std::string>{"IsFileData_Ver_Error!\r\nSoft FileVersion:V1298\r\nOpen FileVersion:" +
                                        std::string(tag)};
    };
    const std::pair<std::string_view, int> cases[] = {
        {"V1231", 0}, {"V1264", 0}, {"V1298", 0}, {"V1299", 3}, {"V1230", 3}, {"V1220", 3}, {"X1298", 1},
    };
    for (const auto& [tag, result] : cases) {
        ui.messages.clear();
        EXPECT_EQ(engine::isFileDataVer(row, ui, std::u16string(tag.begin(), tag.end())), result) << tag;
        EXPECT_EQ(ui.texts(), result == 3 ? refused(tag) : std::vector<std::string>{}) << tag;
    }

    // A K414RX file of hardware V110 is no file any reader takes.
    body->Head.Version.assign(u"V110");
    EXPECT_FALSE(open());
    EXPECT_EQ(ui.texts().size(), 1u);
    EXPECT_TRUE(ctx.noFileName);
}

TEST_F(K414RxFile, FailedLoadsChangeNothing)
{
    ASSERT_TRUE(open());
    ctx.working->Channels[0].Name.assign(u"edited");
    auto working = std::make_unique<DataSet>(*ctx.working);
    auto fileImage = std::make_unique<DataSet>(*ctx.fileImage);
    std::shared_ptr<const k414rx::Body> model = bodies.k414rx;
    ASSERT_NE(model, nullptr);
    std::int16_t band = ctx.band.BandCode;
    body->Head.Band = static_cast<std::int16_t>(band == 5 ? 6 : 5);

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
        Bytes file = test::k414DataFile(*body, 1298);
        c.damage(file);
        test::writeBytes(path, file);
        ui.messages.clear();
        EXPECT_FALSE(openFileData(ctx, bodies, ui, path, false)) << c.what;
        ASSERT_EQ(ui.texts().size(), 1u) << c.what;
        EXPECT_TRUE(ui.texts()[0].starts_with("Get_FileData_Ver_Error")) << c.what;
        EXPECT_TRUE(*ctx.working == *working) << c.what;
        EXPECT_TRUE(*ctx.fileImage == *fileImage) << c.what;
        EXPECT_EQ(bodies.k414rx, model) << c.what;
        EXPECT_EQ(ctx.band.BandCode, band) << c.what;
    }
}

} // namespace
} // namespace qm
