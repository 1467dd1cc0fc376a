// The default channel template, its file Default.ini and the channels made
// from it.

#include "codeplug/packed_form.h"
#include "program/default_channel.h"
#include "program/new_code_plug.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace qm {
namespace {

// Each test gets two fresh temporary folders and a ProgramContext over them, so Default.ini is
// only ever read from and written to this test's own config folder and no test sees another's
// file.
class DefaultChannel : public ::testing::Test {
protected:
    test::TempDir folder, config;
    // Members are initialised in declaration order, so folder and config already exist when ctx
    // takes their paths.
    ProgramContext ctx{folder.path(), config.path()};
    std::filesystem::path file() const { return config / DefaultChannelFile; }

    // Replaces the file with exactly the given bytes, in binary mode, so a test can set up a short
    // record or one followed by extra bytes.
    void writeFile(const std::vector<std::uint8_t>& bytes)
    {
        std::ofstream out(file(), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // The template initDefaultChannel builds from a value-initialised record for this context's
    // band limits, used as a starting point for hand-made file contents.
    ChannelData builtIn() const
    {
        ChannelData ch{};
        initDefaultChannel(ch, ctx.band.Limits);
        return ch;
    }
};

TEST_F(DefaultChannel, BuiltInTemplateWithoutAFile)
{
    // No Default.ini exists in the fresh config folder, so loading must fall back to the built-in
    // template checked below.
    loadDefaultChannel(ctx);
    const ChannelData& t = ctx.defaultChannel;
    EXPECT_DOUBLE_EQ(t.RX_Fre, 440.0);
    EXPECT_EQ(t.Name.text(), u"Channel 1");
    EXPECT_EQ(t.Valid, 1);
    EXPECT_EQ(t.Type, 1);
    EXPECT_EQ(t.ScanList, 255);
}

TEST_F(DefaultChannel, SavedTemplateComesBackFromTheFile)
{
    loadDefaultChannel(ctx);
    ctx.defaultChannel.RX_Fre = 145.5;
    ctx.defaultChannel.Power = 0;
    ctx.defaultChannel.Name.assign(u"Simplex");
    ctx.defaultChannel.TalkAliasEn = 1;
    ASSERT_TRUE(saveDefaultChannel(ctx));
    // The saved record is 142 bytes; the short-file test below cuts one byte off the same packed
    // form to get 141.
    EXPECT_EQ(std::filesystem::file_size(file()), 142u);

    // A second context over the same folders starts with nothing in memory, so matching values can
    // only have come back from the file.
    ProgramContext other(folder.path(), config.path());
    loadDefaultChannel(other);
    EXPECT_EQ(other.defaultChannel, ctx.defaultChannel);
}

TEST_F(DefaultChannel, SavingKeepsBytesAfterTheRecord)
{
    // 150 bytes of 0xAB are eight more than one record; saving must overwrite only the first 142,
    // so the size stays 150 and the last byte keeps its 0xAB.
    std::vector<std::uint8_t> bytes(150, 0xAB);
    writeFile(bytes);
    loadDefaultChannel(ctx);
    ASSERT_TRUE(saveDefaultChannel(ctx));
    std::ifstream in(file(), std::ios::binary);
    std::vector<char> back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(back.size(), 150u);
    EXPECT_EQ(static_cast<std::uint8_t>(back[149]), 0xAB);
}

TEST_F(DefaultChannel, ShortOrUnreadableFileFallsBackToTheBuiltInTemplate)
{
    ChannelData saved = builtIn();
    saved.RX_Fre = 145.5;
    auto full = packRecord(saved, ctx.ansiCodePage);

    // The file holds 145.5 but is one byte short, so loading rejects it whole; setting 1.0
    // beforehand shows that loading replaces the template rather than leaving it as it was.
    writeFile({full.begin(), full.begin() + 141});  // one byte short
    ctx.defaultChannel.RX_Fre = 1.0;
    loadDefaultChannel(ctx);
    EXPECT_DOUBLE_EQ(ctx.defaultChannel.RX_Fre, 440.0);

    std::filesystem::remove(file());
    // A directory at the file's path makes opening it as a file fail, which loading treats like a
    // missing file and saving reports by returning false.
    std::filesystem::create_directory(file());  // exists but cannot be read as a file
    ctx.defaultChannel.RX_Fre = 1.0;
    loadDefaultChannel(ctx);
    EXPECT_DOUBLE_EQ(ctx.defaultChannel.RX_Fre, 440.0);
    EXPECT_FALSE(saveDefaultChannel(ctx));
}

TEST_F(DefaultChannel, NewChannelTakesTheBandMiddleAndAFreeName)
{
    initAllData(ctx);
    // getDefaultChannel takes the receive frequency from the band, not from the template, while
    // other fields such as Power still come from the template.
    ctx.defaultChannel.RX_Fre = 145.5;  // a saved template's frequency is not used
    ctx.defaultChannel.Power = 0;

    // Channel ID 12 lives in slot 11; initAllData fills slots 0 and 1 as Channel 1 and Channel 2,
    // so the first free name is Channel 3.
    ChannelData ch = getDefaultChannel(ctx, 12);
    EXPECT_EQ(ch.ID, 12);
    EXPECT_EQ(ch.Valid, 0);
    EXPECT_DOUBLE_EQ(ch.RX_Fre, 440.0);
    EXPECT_EQ(ch.Power, 0);
    EXPECT_EQ(ch.Name.text(), u"Channel 3");  // channels 1 and 2 are in use

    // A channel already in the target slot does not block its own name.
    auto& slot11 = ctx.working->Channels[11];
    slot11.Valid = 1;
    slot11.Name.assign(u"Channel 3");
    // For ID 12 the name in slot 11 is skipped as its own slot, giving Channel 3 again; for ID 13
    // that same name counts as taken, so the next free one is Channel 4.
    EXPECT_EQ(getDefaultChannel(ctx, 12).Name.text(), u"Channel 3");
    EXPECT_EQ(getDefaultChannel(ctx, 13).Name.text(), u"Channel 4");
}

TEST_F(DefaultChannel, PlacedChannelIsNamedByItsRowEvenWhenTaken)
{
    initAllData(ctx);
    // Slot 0 now holds the name Channel 5, yet the channel placed at row 5 (slot 4) is still named
    // after its row, since placing does not look for a free name.
    ctx.working->Channels[0].Name.assign(u"Channel 5");
    placeDefaultChannel(ctx, 5, 433.5, 1, 5.0);
    const ChannelData& ch = ctx.working->Channels[4];
    EXPECT_EQ(ch.Name.text(), u"Channel 5");
    EXPECT_EQ(ch.ID, 5);
    EXPECT_EQ(ch.Valid, 1);
    EXPECT_EQ(ch.Dup, 1);
    EXPECT_DOUBLE_EQ(ch.RX_Fre, 433.5);
    EXPECT_DOUBLE_EQ(ch.Offset_Fre, 5.0);
}

} // namespace
} // namespace qm
