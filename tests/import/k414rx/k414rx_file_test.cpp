// K414RX data files through File > Open: the model and version checks,
// loads at the first and last versions and either side of the packing
// flag, a second load after a first, and loads that fail and change
// nothing, the band included.

#include "import/k414rx/k414rx_family.h"
#include "support/k414rx_files.h"
#include "support/model_file_fixture.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::Bytes;

class K414RxFile : public test::ModelFileTest {
protected:
    K414RxFile() : ModelFileTest("k414.rdt")
    {
        body = test::randomK414Body(7, 0.0);
        test::putSharedRecords(*body, 199'999);
    }

    bool open(int version = 1298, std::int16_t packFlag = 1)
    {
        return openFile(test::k414DataFile(*body, version, packFlag));
    }

    const k414rx::Body& kept() const
    {
        return *bodies.k414rx;
    }

    std::unique_ptr<k414rx::Body> body;
};

TEST_F(K414RxFile, OpensVersionsIntoTheCodePlug)
{
    const std::pair<int, std::int16_t> cases[] = {{1231, 1}, {1252, 1}, {1253, 0}, {1253, 1}, {1298, 1}};
    for (const auto& [version, packFlag] : cases) {
        SCOPED_TRACE(testing::Message() << "V" << version << ", packing flag " << packFlag);
        ASSERT_TRUE(open(version, packFlag)) << testing::PrintToString(ui.texts());
        expectSharedRecordsLoaded(199'999);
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

    const test::VersionCase cases[] = {
        {"V1231", 0}, {"V1264", 0}, {"V1298", 0}, {"V1299", 3}, {"V1230", 3}, {"V1220", 3}, {"X1298", 1},
    };
    expectVersionChecks(row, "V1298", cases);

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
    auto model = bodies.k414rx;
    body->Head.Band = static_cast<std::int16_t>(ctx.band.BandCode == 5 ? 6 : 5);

    const test::FileDamage cases[] = {
        {"a byte after the last field", test::addByteAfterLastField},
        {"a body cut short", [](Bytes& f) { test::cutBodyShort(f, 40); }},
    };
    for (const test::FileDamage& c : cases) {
        Bytes file = test::k414DataFile(*body, 1298);
        c.damage(file);
        expectRefused(file, c.what);
        EXPECT_EQ(bodies.k414rx, model) << c.what;
    }
}

} // namespace
} // namespace qm
