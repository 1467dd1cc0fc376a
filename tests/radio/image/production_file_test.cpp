// The production file: the channel summary, the file's lines, the encode
// of an export under the production window's boxes, and how an export ends
// when the file or the export fails.

#include "codec_fixture.h"

#include "platform/file_io.h"
#include "radio/image/production_file.h"
#include "radio/image/radio_areas.h"
#include "radio/link/transfer_plan.h"
#include "support/numbered_texts.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

namespace qm {
namespace {

using test::NumberedTexts;

std::string fileText(const std::filesystem::path& path)
{
    auto bytes = readFileBytes(path, RadioAddressSpace);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("(no file)");
}

ChannelData channel(int id)
{
    ChannelData ch{};
    ch.ID = static_cast<std::int16_t>(id);
    ch.Valid = 1;
    ch.RX_Fre = 438.5;
    return ch;
}

TEST(AutoTestSummary, TenItemsPerChannel)
{
    NumberedTexts texts;
    AutoTestSummary summary(texts);
    ChannelData ch = channel(7);
    ch.Dup = 1;
    ch.Offset_Fre = 5;
    ch.Power = 2;
    ch.WN = 1;
    ch.RPGA = 3;
    ch.Type = 1;
    ch.Enc_Type = 0;
    summary.addChannel(ch, 0, -1);
    const std::u16string expected[] = {
        u"显示信道ID|7", u"通信信道ID|6", u"接收频率|438.50000", u"发射频率|443.50000", u"解码|T10050",
        u"编码|T10050",  u"功率|T10059",    u"宽窄带|T10062",     u"可选信令|T10066", u"信道类型|T10054",
    };
    ASSERT_EQ(summary.channelCount(), 1);
    EXPECT_TRUE(std::equal(summary.entries().begin(), summary.entries().end(), std::begin(expected), std::end(expected)));
    summary.clear();
    EXPECT_EQ(summary.channelCount(), 0);
}

TEST(AutoTestFile, LinesOfTheFile)
{
    test::TempDir dir;
    NumberedTexts texts;
    AutoTestSummary summary(texts);
    summary.addChannel(channel(1), 0, -1);
    const std::uint8_t map[] = {0, 1, 1};
    const std::uint8_t image[] = {0, 9, 10, 255};
    ASSERT_FALSE(saveAutoTestFile(dir / "a.EPM", summary, map, image, 936));
    // The count line, then the first item in the ANSI code page (936).
    const std::string expected = "1,10\r\n\"\xCF\xD4\xCA\xBE\xD0\xC5\xB5\xC0ID|1\"\r\n";
    const std::string text = fileText(dir / "a.EPM");
    EXPECT_EQ(text.substr(0, expected.size()), expected);
    const std::string numbers = "0\r\n1\r\n1\r\n0\r\n9\r\n10\r\n255\r\n";
    EXPECT_EQ(text.substr(text.size() - numbers.size()), numbers);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1 + 10 + 3 + 4);

    // Characters the ANSI code page lacks are "?"; a count of 0 with no
    // summary lines.
    ASSERT_FALSE(saveAutoTestFile(dir / "b.EPM", summary, {}, {}, 1252));
    const std::string questionMarks = "1,10\r\n\"????ID|1\"\r\n";
    EXPECT_EQ(fileText(dir / "b.EPM").substr(0, questionMarks.size()), questionMarks);
    AutoTestSummary none(texts);
    ASSERT_FALSE(saveAutoTestFile(dir / "c.EPM", none, map, {}, 1252));
    EXPECT_EQ(fileText(dir / "c.EPM"), "0,10\r\n0\r\n1\r\n1\r\n");

    // Readable by its owner alone; a failure leaves the old file whole.
    struct stat st {};
    ASSERT_EQ(::stat((dir / "a.EPM").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_TRUE(saveAutoTestFile(dir / "missing" / "d.EPM", summary, map, image, 936));
    EXPECT_THROW(saveAutoTestFile(dir / "c.EPM", summary, map, image, 1), std::exception);  // no such code page
    EXPECT_EQ(fileText(dir / "c.EPM"), "0,10\r\n0\r\n1\r\n1\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 3);
}

class AutoTestExport : public test::CodecFixture {
protected:
    AutoTestExport()
    {
        ctx.working = makeDataSet();
        for (int i : {0, 5, 4001}) {
            ctx.working->Channels[i] = channel(i + 1);
        }
        marking.productionWindowOpen = true;
        boxes.fill(true);
    }

    void encode() { encodeForAutoTest(ctx, marking, image, map, boxes, test::NameCodePage, summary, ui); }
    bool mapped(std::uint32_t address) const { return map.entries()[address / UnitSize] != 0; }

    ProgramContext ctx;
    BlockMarkingState marking;
    UnitMap map;
    AutoTestBoxes boxes{};
    NumberedTexts texts;
    AutoTestSummary summary{texts};
};

TEST_F(AutoTestExport, TickedBoxesMarkAndSummarize)
{
    ctx.run.transferObjSel = {1, 0};
    marking.flags[18] = 0;
    encode();
    EXPECT_EQ(ctx.run.transferObjSel, (TransferObjSel{0, 1}));  // "Other Data" alone, from now on
    EXPECT_EQ(marking.flags[0], 1);
    EXPECT_EQ(marking.flags[18], 0);
    ASSERT_EQ(summary.channelCount(), 3);
    EXPECT_EQ(summary.entries()[10], u"显示信道ID|6");
    EXPECT_EQ(summary.entries()[21], u"通信信道ID|4001");
    EXPECT_TRUE(mapped(area::Channels.address(5)));
    EXPECT_TRUE(mapped(area::MainSettings.address));
    EXPECT_TRUE(ui.messages.empty());

    // The channel box unticked: the channels are in the image, neither
    // marked nor summarized; the map and summary start anew.
    boxes[0] = false;
    encode();
    EXPECT_EQ(marking.flags[0], 0);
    EXPECT_EQ(summary.channelCount(), 0);
    EXPECT_EQ(image.at(area::Channels.address(5)), 0x43);
    EXPECT_FALSE(mapped(area::Channels.address(5)));
    EXPECT_FALSE(mapped(area::ChannelInUse.address));
    EXPECT_TRUE(mapped(area::MainSettings.address));

    // No box ticked: the image holds the code plug; only the key tables,
    // the position zones and the entries of unused contacts mark, whatever
    // the boxes say.
    boxes.fill(false);
    encode();
    const auto entries = map.entries();
    std::vector<std::uint32_t> marked;
    for (std::uint32_t u = 0; u < entries.size(); ++u)
        if (entries[u])
            marked.push_back(u * UnitSize);
    EXPECT_FALSE(marked.empty());
    for (std::uint32_t a : marked)
        EXPECT_TRUE((a >= area::AesKeyArea.address && a < area::AesKeyInUse.address + 32) ||
                    (a >= area::Arc4KeyArea.address && a < area::Arc4KeyInUse.address + 32) ||
                    (a >= area::PositionZones.base && a < area::PositionZones.base + 1024) ||
                    (a >= area::ContactIndex.base && a < area::ContactIndex.address(ContactCount)) ||
                    (a >= area::ContactInUse.address && a < area::ContactInUse.address + area::ContactInUse.length))
            << std::hex << a;
    EXPECT_EQ(image.at(area::Channels.address(0)), 0x43);
}

TEST_F(AutoTestExport, EveryChannelOfAFullCodePlugIsSummarized)
{
    for (int i = 0; i < ChannelCount; ++i)
        ctx.working->Channels[i] = channel(i + 1);
    encode();
    EXPECT_EQ(summary.channelCount(), ChannelCount);
    EXPECT_EQ(summary.entries().back(), u"信道类型|T10053");
    EXPECT_TRUE(ui.messages.empty());  // no encoder failed
    EXPECT_TRUE(mapped(area::Channels.address(ChannelCount - 1)));
}

TEST_F(AutoTestExport, AnEncoderErrorIsShownAndTheExportGoesOn)
{
    ctx.working->Globe.Option.TOT = 256;
    encode();
    EXPECT_EQ(shown(), std::vector<std::u16string>{u"SetCommDataByOptionError"});
    EXPECT_EQ(summary.channelCount(), 3);
    EXPECT_TRUE(mapped(area::ZoneInUse.address));
}

TEST_F(AutoTestExport, HowAnExportEnds)
{
    test::TempDir dir;
    EXPECT_EQ(exportAutoTestFile(ctx, marking, image, map, boxes, dir / "no" / "such" / "x.EPM", test::NameCodePage,
                                 texts, ui),
              ExportEnd::FileFailed);
    EXPECT_EQ(shown(), std::vector<std::u16string>{u"T99822"});

    // A failure outside the file's own: said with its reason; nothing left
    // behind.
    ui.messages.clear();
    ctx.ansiCodePage = 1;  // no such code page
    EXPECT_EQ(exportAutoTestFile(ctx, marking, image, map, boxes, dir / "x.EPM", test::NameCodePage, texts, ui),
              ExportEnd::Failed);
    ASSERT_FALSE(shown().empty());
    EXPECT_EQ(shown().back().substr(0, 7), u"T99823 ");
    EXPECT_GT(shown().back().size(), 7u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 0);
}

} // namespace
} // namespace qm
