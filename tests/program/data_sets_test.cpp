// The snapshot and the copy back between the working and the file-image
// data sets.

#include "program/new_code_plug.h"
#include "program/data_sets.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

class DataSets : public ::testing::Test {
protected:
    test::TempDir folder, config;
    // Declared after both folders, so their paths exist when the context is built from them.
    ProgramContext ctx{folder.path(), config.path()};
};

// Imported data brings its own header, but the snapshot stamps both sets with the program's own
// model and version. The band becomes the one selected in ctx.band, 33 here, rather than the
// imported 5.
TEST_F(DataSets, SnapshotStampsBothHeadersWithTheOwnLayoutAndTheCurrentBand)
{
    // Data imported from another model carries that model's header.
    FileHead& head = ctx.working->Globe.Head;
    head.Model.assign(u"K212RXP");
    head.Version.assign(u"V102");
    head.Band = 5;
    // The test stops here if 33 cannot be selected, since the loop below would otherwise compare
    // against a band that was never set.
    ASSERT_TRUE(selectBand(ctx.band, 33));

    getCurAllData(ctx);

    for (const DataSet* d : {ctx.working.get(), ctx.fileImage.get()}) {
        // raw() keeps the padding of the field, so the expected model carries its trailing blanks.
        EXPECT_EQ(d->Globe.Head.Model.raw(), u"K414T   ");
        EXPECT_EQ(d->Globe.Head.Version.raw(), u"V101");
        EXPECT_EQ(d->Globe.Head.Band, 33);
    }
}

// The snapshot copies whole arrays, not only records in use. A channel with Valid = 0, the last
// receive contact, an SMS of the first list, both VFO slots and key 254 all reach the file image.
TEST_F(DataSets, SnapshotCopiesEveryRecordInUseOrNot)
{
    DataSet& w = *ctx.working;
    w.Channels[VfoA].RX_Fre = 145.5;
    w.Channels[VfoB].Name.assign(u"VFO B");
    w.Channels[17].Valid = 0;
    w.Channels[17].Name.assign(u"unused");
    w.RxContacts[RxContactCount - 1].Code = 4242;
    w.Sms[0][3].Context.assign(u"first list");
    w.Aprs.AprsAltUnit = 1;
    // The extended options are set and read back through accessors, so the check covers their
    // storage rather than a raw field.
    w.OptionEx.setAutoRepFreqB(2, 430.0);
    w.Arc4Keys[254].KeyText.assign(u"0123456789");

    getCurAllData(ctx);

    const DataSet& f = *ctx.fileImage;
    EXPECT_EQ(f.Channels[VfoA].RX_Fre, 145.5);
    EXPECT_EQ(f.Channels[VfoB].Name.text(), u"VFO B");
    EXPECT_EQ(f.Channels[17].Name.text(), u"unused");
    EXPECT_EQ(f.RxContacts[RxContactCount - 1].Code, 4242);
    EXPECT_EQ(f.Sms[0][3].Context.text(), u"first list");
    EXPECT_EQ(f.Aprs.AprsAltUnit, 1);
    EXPECT_EQ(f.OptionEx.autoRepFreqB(2), 430.0);
    EXPECT_EQ(f.Arc4Keys[254].KeyText.text(), u"0123456789");
}

// Position zones are left out of both copies. getCurAllData keeps the file image's 12, and
// setCurAllData keeps the working set's 45.
TEST_F(DataSets, PositionZonesStayWithTheirOwnSet)
{
    ctx.working->PositionZones[3].LatiDegree = 45;
    ctx.fileImage->PositionZones[3].LatiDegree = 12;

    getCurAllData(ctx);
    EXPECT_EQ(ctx.fileImage->PositionZones[3].LatiDegree, 12);

    ASSERT_TRUE(setCurAllData(ctx));
    EXPECT_EQ(ctx.working->PositionZones[3].LatiDegree, 45);
}

// The copy back derives context state from the file image header: model name, band code, band text
// from bandTextByCode, the limits for that text, and ctx.highunit from the APRS altitude unit. The
// keys copied into the working set have KeySet cleared to 0, while the file image keeps 1.
TEST_F(DataSets, CopyBackDerivesModelBandAndAltitudeUnitAndClearsEnteredKeys)
{
    DataSet& f = *ctx.fileImage;
    f.Globe.Head.Model.assign(u"K414RX");
    f.Globe.Head.Band = 33;
    f.Aprs.AprsAltUnit = 1;
    f.Channels[5].Name.assign(u"loaded");
    // Every key is marked set, so the loops below show that only the working copies are cleared.
    for (auto& k : f.AesKeys)
        k.KeySet = 1;
    for (auto& k : f.Arc4Keys)
        k.KeySet = 1;

    ASSERT_TRUE(setCurAllData(ctx));

    EXPECT_EQ(ctx.band.ModelName, u"K414RX");
    EXPECT_EQ(ctx.band.BandCode, 33);
    EXPECT_EQ(ctx.band.BandText, bandTextByCode(33));
    BandLimits expected;
    // The band limits are compared with what getBandFreRange gives for the same band text; only
    // the receive low limit is checked.
    ASSERT_TRUE(getBandFreRange(bandTextByCode(33), expected));
    EXPECT_EQ(ctx.band.Limits.RxLowLimits, expected.RxLowLimits);
    EXPECT_EQ(ctx.highunit, 1);
    EXPECT_EQ(ctx.working->Channels[5].Name.text(), u"loaded");
    for (int i = 0; i < AesKeyCount; ++i) {
        EXPECT_EQ(ctx.working->AesKeys[i].KeySet, 0);
        EXPECT_EQ(ctx.fileImage->AesKeys[i].KeySet, 1);
    }
    for (int i = 0; i < Arc4KeyCount; ++i) {
        EXPECT_EQ(ctx.working->Arc4Keys[i].KeySet, 0);
        EXPECT_EQ(ctx.fileImage->Arc4Keys[i].KeySet, 1);
    }
}

// Band 200 is outside the band table. setCurAllData returns false, and band state and the working
// channel stay as they were, although the file image holds another model and channel name.
TEST_F(DataSets, BandCodeOutsideTheTableRefusesTheCopyAndChangesNothing)
{
    ctx.working->Channels[0].Name.assign(u"kept");
    BandState before = ctx.band;
    ctx.fileImage->Globe.Head.Band = 200;
    ctx.fileImage->Globe.Head.Model.assign(u"OTHER");
    ctx.fileImage->Channels[0].Name.assign(u"from file");

    EXPECT_FALSE(setCurAllData(ctx));

    EXPECT_EQ(ctx.band.BandCode, before.BandCode);
    EXPECT_EQ(ctx.band.BandText, before.BandText);
    EXPECT_EQ(ctx.band.ModelName, before.ModelName);
    EXPECT_EQ(ctx.working->Channels[0].Name.text(), u"kept");
}

// A new file image is refused for a band outside the table with both sets
// as they were, and otherwise replaces the old one and reaches the working
// set.
TEST_F(DataSets, ANewFileImageIsTakenOnlyWithABandOfTheTable)
{
    ctx.working->Channels[0].Name.assign(u"kept");
    const DataSet* oldImage = ctx.fileImage.get();
    // image is a full copy of the current file image with channel 0 renamed; refused is the same
    // copy with band 200.
    auto image = makeDataSet();
    *image = *ctx.fileImage;
    image->Channels[0].Name.assign(u"from file");
    auto refused = makeDataSet();
    *refused = *image;
    refused->Globe.Head.Band = 200;

    // On refusal the context still holds the old image object and the working set keeps its
    // channel name.
    EXPECT_FALSE(takeFileImage(ctx, std::move(refused)));
    EXPECT_EQ(ctx.fileImage.get(), oldImage);
    EXPECT_EQ(ctx.working->Channels[0].Name.text(), u"kept");

    const DataSet* taken = image.get();
    // An accepted image becomes ctx.fileImage itself, the same object, and its channel name
    // reaches the working set.
    ASSERT_TRUE(takeFileImage(ctx, std::move(image)));
    EXPECT_EQ(ctx.fileImage.get(), taken);
    EXPECT_EQ(ctx.working->Channels[0].Name.text(), u"from file");
}

TEST_F(DataSets, LegacyBlockBytesAreOwnedByEachSet)
{
    // LegacyBlobBytes is a vector inside each set, so the snapshot copies the bytes. Changing a
    // working byte afterwards leaves the file image at {1, 2, 3}.
    ctx.working->LegacyBlobBytes = {1, 2, 3};
    ctx.working->LegacyBlobs[0] = LegacyBlobData{1, 0, 0, 3};
    getCurAllData(ctx);

    ctx.working->LegacyBlobBytes[1] = 99;
    EXPECT_EQ(ctx.fileImage->LegacyBlobBytes, (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST_F(DataSets, DefaultCodePlugEndsWithEqualSets)
{
    // After initAllData both sets compare equal in the globals, channels, contacts, extended
    // options and AES keys.
    initAllData(ctx);
    const DataSet& w = *ctx.working;
    const DataSet& f = *ctx.fileImage;
    EXPECT_EQ(w.Globe, f.Globe);
    EXPECT_EQ(w.Channels, f.Channels);
    EXPECT_EQ(w.RxContacts, f.RxContacts);
    EXPECT_EQ(w.OptionEx, f.OptionEx);
    EXPECT_EQ(w.AesKeys, f.AesKeys);
}

} // namespace
} // namespace qm
