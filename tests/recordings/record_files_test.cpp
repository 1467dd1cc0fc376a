/*
 * Checks where recordings lie on the radio's drive, how their times, durations and call ids are
 * shown, what names exported copies get, that a copy replaces its destination only once complete,
 * and how probe files identify the drive. entry builds a RecordInfo from date, time and kind;
 * writeFile and readFile write and read whole files.
 */
#include "recordings/record_files.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace qm {
namespace {

namespace fs = std::filesystem;

RecordInfo entry(int y, std::uint8_t mo, std::uint8_t d, std::uint8_t h, std::uint8_t mi, std::uint8_t s,
                 std::uint8_t kind)
{
    RecordInfo e;
    e.year = y;
    e.month = mo;
    e.day = d;
    e.hour = h;
    e.minute = mi;
    e.second = s;
    e.kind = kind;
    return e;
}

void writeFile(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(RecordPaths, PathOnTheDrive)
{
    RecordInfo rxInFolder3 = entry(2024, 3, 9, 1, 2, 3, AnaRx);
    rxInFolder3.rxFolder = u'3';
    RecordInfo txInFolderB = entry(2024, 3, 9, 1, 2, 3, DigiTx);
    txInFolderB.txFolder = u'B';
    struct Case {
        RecordInfo e;
        const char* path;
    };
    // Folder: last two year digits, month and day as base-36 characters, then R for DigiRx, T for
    // AnaTx, the record's rx or tx folder when set, nothing for LocalRec; file: hhmmss.
    // Out-of-range parts wrap: month 36 gives 0, hour 123 gives 23, second 199 gives 99, and kind
    // 9 adds nothing.
    const Case cases[] = {
        {entry(2024, 10, 20, 10, 30, 15, DigiRx), "/media/radio/24AKR/103015.mp3"},
        {entry(2023, 1, 5, 8, 7, 6, LocalRec), "/media/radio/2315/080706.mp3"},
        {rxInFolder3, "/media/radio/24393/010203.mp3"},
        {entry(2024, 3, 9, 1, 2, 3, AnaTx), "/media/radio/2439T/010203.mp3"},
        {txInFolderB, "/media/radio/2439B/010203.mp3"},
        {entry(2099, 12, 31, 123, 159, 199, 9), "/media/radio/99CV/235999.mp3"},
        {entry(2000, 36, 9, 0, 0, 0, 9), "/media/radio/0009/000000.mp3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(recordPath("/media/radio", c.e), fs::path(c.path));
}

TEST(RecordTexts, DisplayTexts)
{
    const std::pair<std::int32_t, std::u16string> durations[] = {
        {59, u"0:00:59"}, {3600, u"1:00:00"}, {3725, u"1:02:05"}, {60 * 3600, u"0:00:00"}, {0, u"0:00:00"}};
    for (const auto& [seconds, text] : durations)
        EXPECT_EQ(showDuration(seconds), text) << seconds;
    // Hour 103 is shown as 03.
    EXPECT_EQ(showDateTime(entry(2024, 1, 2, 103, 4, 5, 0)), u"2024-01-02 03:04:05");
    // The call id is shown for DigiRx and left empty for AnaTx.
    EXPECT_EQ(showCallId(123, DigiRx), u"123");
    EXPECT_EQ(showCallId(123, AnaTx), u"");
    EXPECT_EQ(base36Char(9), u'9');
    EXPECT_EQ(base36Char(12), u'C');
    EXPECT_EQ(base36Char(35), u'Z');
    EXPECT_EQ(base36Char(36), u'0');
}

TEST(RecordExport, NamesOfTheCopies)
{
    // Names are date and time plus RX, TX or nothing for LocalRec; a repeated name gets _2, then
    // _3, with AnaRx and DigiRx sharing RX.
    const RecordInfo list[] = {
        entry(2024, 5, 6, 7, 8, 9, AnaRx),    entry(2024, 5, 6, 7, 8, 9, DigiTx),
        entry(2024, 5, 6, 7, 8, 9, DigiRx),   entry(2024, 5, 6, 7, 8, 9, LocalRec),
        entry(2024, 5, 6, 7, 8, 9, AnaRx),
    };
    EXPECT_EQ(exportNames(list), (std::vector<std::u16string>{
                                     u"2024-05-06_07-08-09_RX.mp3", u"2024-05-06_07-08-09_TX.mp3",
                                     u"2024-05-06_07-08-09_RX_2.mp3", u"2024-05-06_07-08-09.mp3",
                                     u"2024-05-06_07-08-09_RX_3.mp3"}));
}

TEST(RecordExport, CopyReplacesTheDestinationOnlyWhenComplete)
{
    test::TempDir dir;
    writeFile(dir / "radio/a.mp3", "new sound");
    writeFile(dir / "out/a.mp3", "old");
    EXPECT_TRUE(copyRecordFile(dir / "radio/a.mp3", dir / "out/a.mp3"));
    EXPECT_EQ(readFile(dir / "out/a.mp3"), "new sound");

    // A failed copy leaves the existing destination as it was.
    EXPECT_FALSE(copyRecordFile(dir / "radio/missing.mp3", dir / "out/a.mp3"));
    EXPECT_EQ(readFile(dir / "out/a.mp3"), "new sound");
    EXPECT_FALSE(copyRecordFile(dir / "radio/a.mp3", dir / "no folder/a.mp3"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "out"), fs::directory_iterator{}), 1) << "no leftovers";
}

TEST(RadioDrive, ProbesNameTheDrive)
{
    test::TempDir dir;
    const std::u16string text = u"Ab12Cd34Ef56Gh78";
    // Sixteen letters or digits split into four groups of four, each naming a probe file
    // SRNMB/<n><group>.mp3 with n from 1 to 4.
    const auto probes = probePaths(text);
    ASSERT_TRUE(probes);
    EXPECT_EQ((*probes)[0], fs::path("SRNMB/1Ab12.mp3"));
    EXPECT_EQ((*probes)[3], fs::path("SRNMB/4Gh78.mp3"));
    for (const char16_t* bad : {u"Ab12Cd34Ef56Gh7", u"Ab12Cd34Ef56Gh7/", u"../12Cd34Ef56Gh7", u""})
        EXPECT_FALSE(probePaths(bad)) << "only 16 letters or digits name probe files";

    const auto withProbes = [&](const char* drive, int count) {
        for (int i = 0; i < count; ++i)
            writeFile(dir / drive / (*probes)[static_cast<std::size_t>(i)], "x");
        return dir / drive;
    };
    // A drive with three of the four probes is not enough, and folders named like the probes do
    // not count.
    const fs::path three = withProbes("three", 3);
    const fs::path first = withProbes("first", 4);
    const fs::path second = withProbes("second", 4);
    const fs::path folders = dir / "folders";
    for (const fs::path& probe : *probes)
        fs::create_directories(folders / probe);

    // Both first and second carry all four probes; the first in list order is returned.
    EXPECT_EQ(findRadioDrive({three, folders, first, second}, probes), first);
    EXPECT_EQ(findRadioDrive({three, folders}, probes), std::nullopt);
    // Without probe paths no drive is found.
    EXPECT_EQ(findRadioDrive({first}, std::nullopt), std::nullopt);
}

} // namespace
} // namespace qm
