// K212RX data files through File > Open: the model and version checks, the
// body read at every version, the import into the code plug, a node the
// import leaves out, and loads that fail and change nothing.

#include "files/body_walk.h"
#include "files/change_detection.h"
#include "files/data_file.h"
#include "import/k212rx/k212rx_family.h"
#include "import/k212rx/k212rx_layout.h"
#include "platform/utf8.h"
#include "program/language.h"
#include "support/k212rx_files.h"
#include "support/model_file_fixture.h"
#include "support/save_and_write.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::Bytes;

TEST(K212RxBody, EveryVersionReadsBackWhatItWrote)
{
    for (int version = 1231; version <= 1244; ++version) {
        for (std::int16_t packFlag : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "V" << version << (packFlag ? " packed" : " plain"));
            auto written = test::randomK212Body(static_cast<std::uint32_t>(version), 0.05);
            // One received contact, a friend from 1234 on.
            std::vector<ContactData> received = {test::numberedContact(0)};
            Bytes bytes = test::k212Body(*written, version, packFlag, {received});
            auto read = std::make_unique<k212rx::Body>();
            BodyReadResult r = body::readLayout(k212rx::bodyLayout, *read, bytes, {version, 1252, {}});
            ASSERT_TRUE(r.ok()) << r.error;
            EXPECT_EQ(r.contactPackFlag, version > 1241 ? packFlag : 1);
            EXPECT_EQ(test::k212Body(*read, version, r.contactPackFlag, {received}), bytes);
            if (version == 1244) {
                EXPECT_TRUE(*read == *written);
            }
        }
    }
}

class K212RxFile : public test::ModelFileTest {
protected:
    K212RxFile() : ModelFileTest("k212.rdt")
    {
        body = test::randomK212Body(7, 0.0);
        for (int i = 0; i < 3; ++i) {
            k212rx::Channel& ch = body->Channels[static_cast<std::size_t>(i)];
            ch.Valid = 1;
            ch.Dup = 0;
            ch.RX_Fre = std::array{435.0, 145.0, 300.0}[static_cast<std::size_t>(i)];
            ch.Name.assign(u"CH");
        }
        body->Contacts[4] = test::numberedContact(4);
        // Ring switches the open keeps to 0 or 1, so the loaded data counts as unchanged.
        body->Option.MsgRing = 1;
        body->Option.CallRing = 0;
    }

    // Opens a K212RX file of the body at the version; true when loaded.
    bool open(int version = 1244, std::string_view tag = {})
    {
        Bytes file = test::k212DataFile(*body, version);
        if (!tag.empty()) {
            std::copy(tag.begin(), tag.end(), file.begin());
            std::copy(tag.begin(), tag.end(), file.end() - 5);
        }
        return openFile(file);
    }

    // Everything a failed open must leave as it was, the K212RX's fields
    // with it.
    struct State {
        LoadState load;
        std::shared_ptr<const k212rx::Body> k212;
    };
    State state() const { return {loadState(), bodies.k212rx}; }
    void expectUnchanged(const State& before, std::string_view what) const
    {
        ModelFileTest::expectUnchanged(before.load, what);
        EXPECT_EQ(bodies.k212rx, before.k212) << what;
    }

    std::unique_ptr<k212rx::Body> body;
};

TEST_F(K212RxFile, OpensIntoTheCodePlug)
{
    body->Head.Band = 7;  // "UHF{400 - 520 MHz} VHF{136 - 174 MHz}": the program's band 4
    body->Zones[0] = {};
    body->Zones[0].Valid = 1;
    body->Zones[0].CHs = 3;
    body->Zones[0].CH_Index[0] = 0;
    body->Zones[0].CH_Index[1] = 1;
    body->Zones[0].CH_Index[2] = 2;
    body->Zones[0].ZoneName.assign(u"Zone");
    ctx.working->Channels[9].Valid = 1;
    ASSERT_TRUE(open()) << testing::PrintToString(ui.texts());
    EXPECT_EQ(ui.texts(), std::vector<std::string>{"Load File OK"});
    const DataSet& w = *ctx.working;
    EXPECT_EQ(ctx.band.BandCode, 4);
    EXPECT_EQ(w.Globe.Head.Band, 4);
    EXPECT_EQ(ctx.band.SelectedBandText, u"UHF{400 - 520 MHz} VHF{136 - 174 MHz}");
    EXPECT_EQ(w.Channels[0].Valid, 1);  // 435 MHz: UHF
    EXPECT_EQ(w.Channels[1].Valid, 1);  // 145 MHz: VHF, the text's second range
    EXPECT_EQ(w.Channels[2].Valid, 0);  // 300 MHz: in neither
    EXPECT_EQ(w.Channels[9].Valid, 0);  // the list is the file's
    EXPECT_DOUBLE_EQ(w.Channels[1].RX_Fre, 145.0);
    EXPECT_EQ(w.Contacts[4].Name.text(), u"Contact 4");
    EXPECT_EQ(w.Contacts[4].Code, 2000004);
    // The zone lost the member the band took out of use.
    EXPECT_EQ(w.Zones[0].CHs, 2);
    EXPECT_EQ(w.Zones[0].ZoneName.text(), u"Zone");
    EXPECT_FALSE(ctx.noFileName);
    EXPECT_FALSE(isDataModified(*ctx.working, *ctx.fileImage)) << firstDifference(*ctx.working, *ctx.fileImage);
    EXPECT_NE(bodies.k212rx, nullptr);
}

// Random values in every field, as the file's encodings hold them: they
// open, and then save and write.
TEST_F(K212RxFile, RandomValuesOpenAndCanBeSavedAndWritten)
{
    body = test::randomK212Body(8, 0.02);
    ASSERT_TRUE(open()) << testing::PrintToString(ui.texts());
    EXPECT_EQ(test::saveAndWriteFailures(ctx, *ctx.working), std::vector<std::string>{});
}

TEST_F(K212RxFile, ModelAndVersionChecks)
{
    const auto& row = k212rx::familyRow;
    EXPECT_EQ(engine::checkFileModel(row, u"K212RXP", u"V101"), 0);
    EXPECT_EQ(engine::checkFileModel(row, u"K212RXP ", u"V100 "), 0);
    EXPECT_EQ(engine::checkFileModel(row, std::u16string(u"K212RXP\0", 8), std::u16string(u"V102", 4)), 0);
    EXPECT_EQ(engine::checkFileModel(row, u"k212rxp", u"V101"), 1);
    EXPECT_EQ(engine::checkFileModel(row, u"K212RXP", u"V103"), 2);

    const test::VersionCase cases[] = {
        {"V1231", 0}, {"V1244", 0}, {"V1245", 3}, {"V1230", 3}, {"V1220", 3}, {"X1244", 1},
    };
    expectVersionChecks(row, "V1244", cases);

    // Through File > Open: a refused version is not read.
    State before = state();
    EXPECT_FALSE(open(1244, "V1245"));
    EXPECT_EQ(ui.texts(), std::vector<std::string>{"IsFileData_Ver_Error!\r\nSoft FileVersion:V1244\r\n"
                                                   "Open FileVersion:V1245"});
    expectUnchanged(before, "V1245");
}

TEST_F(K212RxFile, FailedLoadsChangeNothing)
{
    ASSERT_TRUE(open());
    ctx.working->Channels[0].Name.assign(u"edited");  // an edit not saved yet
    ctx.curFileName = u"k212.rdt";

    struct Case {
        const char* what;
        std::function<void(k212rx::Body&)> change;
        std::function<void(Bytes&)> damage;
        std::string message;  // the start of the one message shown
    };
    const Case cases[] = {
        {"a byte after the last field", {}, test::addByteAfterLastField, "Get_FileData_Ver_Error"},
        {"a body cut short", {}, [](Bytes& f) { test::cutBodyShort(f, 40); }, "Get_FileData_Ver_Error"},
        {"a zone of more members than a zone holds", [](k212rx::Body& b) {
             b.Zones[5].Valid = 1;
             b.Zones[5].CHs = 250;
         }, [](Bytes& f) {
             // the zone's count byte follows its number: raise it to 251
             const std::uint8_t numberAndCount[] = {5, 250};
             auto at = std::search(f.begin(), f.end(), std::begin(numberAndCount), std::end(numberAndCount));
             ASSERT_NE(at, f.end());
             at[1] = 251;
         },
         "Get_FileData_Ver_Error"},
    };
    for (const Case& c : cases) {
        auto saved = std::make_unique<k212rx::Body>(*body);
        if (c.change)
            c.change(*body);
        Bytes file = test::k212DataFile(*body, 1244);
        if (c.damage)
            c.damage(file);
        body = std::move(saved);
        State before = state();
        EXPECT_FALSE(openFile(file)) << c.what;
        ASSERT_EQ(ui.texts().size(), 1u) << c.what;
        EXPECT_EQ(ui.texts()[0].substr(0, c.message.size()), c.message) << c.what;
        expectUnchanged(before, c.what);
        EXPECT_EQ(ctx.working->Channels[0].Name.text(), u"edited") << c.what;
    }
}

// A node the import cannot take is left out, and the load goes on; what
// was left out is said before the load is reported done.
TEST_F(K212RxFile, ANodeTheImportCannotTakeIsLeftOut)
{
    body->Option.TOT = 5;
    body->Flags.KeyVoiceSet = 16;  // beyond the four bits it has in the flag byte
    ASSERT_TRUE(open()) << testing::PrintToString(ui.texts());
    std::string leftOut = toUtf8(getLangText(ctx, langKey(302535))) +
                          "\r\nOption, KeyVoiceSet \"16\": the flag's value does not fit its flag byte";
    EXPECT_EQ(ui.texts(), (std::vector<std::string>{leftOut, "Load File OK"}));
    EXPECT_EQ(ctx.working->Globe.Option.TOT, 5);
    EXPECT_EQ(ctx.working->Channels[0].Name.text(), u"CH");
    EXPECT_FALSE(ctx.noFileName);
    EXPECT_FALSE(isDataModified(*ctx.working, *ctx.fileImage)) << firstDifference(*ctx.working, *ctx.fileImage);
}

// The K212RX fields persist from one load to the next: a start code of no
// tones keeps the tones of the last load.
TEST_F(K212RxFile, TheModelsFieldsCarryFromOneLoadToTheNext)
{
    body->DTMF.EncStart.Length = 3;
    body->DTMF.EncStart.Code.assign(u"123");
    ASSERT_TRUE(open());
    body->DTMF.EncStart.Length = 0;
    body->DTMF.EncStart.Code.assign(u"999");  // not in the file: a length of 0 carries no code
    ctx.working->Globe.DTMF.EncStart.Code.assign(u"000");
    ASSERT_TRUE(open());
    EXPECT_EQ(ctx.working->Globe.DTMF.EncStart.Code.text(), u"123");
    EXPECT_EQ(ctx.working->Globe.DTMF.EncStart.Length, 0);
}

} // namespace
} // namespace qm
