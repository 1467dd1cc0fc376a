// Exports: files written whole or not at all, list files and the set
// beside them, the fallback to UTF-8, and the file choices of the windows.

#include "csv/csv_export.h"
#include "csv/csv_file_text.h"
#include "csv/csv_import.h"
#include "csv/file_choice.h"
#include "csv_test_support.h"
#include "platform/file_io.h"
#include "platform/utf8.h"
#include "support/temp_dir.h"

#include <fstream>
#include <optional>

#include <sys/stat.h>

namespace qm::csv::test {
namespace {

// Numbered texts, with one caption that holds an ampersand, blanks and a
// slash.
class CaptionTexts final : public LangTexts {
public:
    // Key 29113 gets a caption with an ampersand, blanks and a slash, and every other key keeps
    // its numbered name, so the list test can see which characters a file name drops from a
    // caption.
    std::u16string text(LangKey key) const override
    {
        return key.number() == 29113 ? u"Scan & List/X" : NumberedTexts::named(key.number());
    }
};

class CsvExport : public CsvTest {
protected:
    // Builds the export source anew on each call from the fixture's context and texts, so a change
    // a test makes to ctx before the call is seen.
    ExportSource source() { return exportSourceOf(ctx, texts); }

    std::string contents(const std::filesystem::path& path)
    {
        // Reads at most MaxCsvFileBytes, and a file that is missing or cannot be read yields
        // "(none)", so a comparison fails with a readable value.
        std::optional<std::vector<std::uint8_t>> bytes = readFileBytes(path, MaxCsvFileBytes);
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("(none)");
    }

    std::vector<std::string> messages() const { return ui.texts(); }

    qm::test::TempDir dir;
};

TEST_F(CsvExport, EveryChosenFileIsWrittenWholeOrReported)
{
    // ids.csv already holds other bytes, so the expectation below shows that an export replaces a
    // file whole rather than appending to it.
    std::ofstream(dir / "ids.csv") << "old";
    std::array<std::u16string, ListKindCount> files{};
    files[KindRadioIds] = (dir / "ids.csv").u16string();
    // This path lies in a folder that does not exist, so the zones fail while the other two kinds
    // can still be written.
    files[KindZones] = (dir / "missing" / "zones.csv").u16string();
    files[KindAesKeys] = (dir / "keys.csv").u16string();
    // Only record index 1 is filled, so the single data line carries record number 2.
    ctx.working->RadioIDs[1].Valid = 1;
    ctx.working->RadioIDs[1].Code = 7;

    EXPECT_FALSE(exportChosenFiles(source(), ui, files));
    EXPECT_EQ(messages(), std::vector<std::string>{"ExportToFileError---2--" + (dir / "missing" / "zones.csv").string()})
        << "no \"Export Complete!\" after a failure";
    EXPECT_EQ(contents(dir / "ids.csv"), "\"T10100\",\"T10101\",\"T10103\"\r\n\"2\",\"7\",\"\"\r\n");
    EXPECT_EQ(contents(dir / "keys.csv"), "\"id\",\"num\",\"aeskey\"\r\n");
    // The two entries are ids.csv and keys.csv; neither the missing folder nor the zones file was
    // created.
    EXPECT_EQ(qm::test::folderContents(dir.path()).size(), 2u) << "no file left behind";

    ui.messages.clear();
    // With no zones path that kind is skipped, and the same two files now end with the success
    // message alone.
    files[KindZones].clear();
    EXPECT_TRUE(exportChosenFiles(source(), ui, files));
    EXPECT_EQ(messages(), std::vector<std::string>{"Export Complete!"});
}

// The key lists hold the encryption keys in clear: they are their owner's
// alone. Every other list gets the rights of the file it replaces, or for a
// new file those the user's umask leaves.
TEST_F(CsvExport, KeyListsAreTheOwnersAlone)
{
    std::array<std::u16string, ListKindCount> files{};
    // A kind without a mode is a new file; a kind with one is first created with that mode, to see
    // whether the export keeps it.
    const std::pair<int, std::optional<mode_t>> written[] = {
        {KindRadioIds, std::nullopt}, {KindZones, 0664}, {KindAesKeys, std::nullopt}, {KindArc4Keys, 0644}};
    for (const auto& [kind, mode] : written) {
        const std::filesystem::path path = dir / (std::to_string(kind) + ".csv");
        files[static_cast<std::size_t>(kind)] = path.u16string();
        if (mode) {
            std::ofstream(path) << "old";
            ASSERT_EQ(::chmod(path.c_str(), *mode), 0);
        }
    }
    // With umask 022, new files get 0666 & ~022 = 0644. The old mask is put back before any ASSERT
    // can end the test with the process mask changed.
    const mode_t mask = ::umask(022);
    const bool exported = exportChosenFiles(source(), ui, files);
    ::umask(mask);
    ASSERT_TRUE(exported);
    // Radio IDs are new and get 0644, and zones keep the 0664 of the file they replace. Both key
    // lists end at 0600, whether they were new or formerly 0644.
    const std::pair<int, mode_t> expected[] = {
        {KindRadioIds, 0644}, {KindZones, 0664}, {KindAesKeys, 0600}, {KindArc4Keys, 0600}};
    for (const auto& [kind, mode] : expected) {
        struct stat st {};
        ASSERT_EQ(::stat(std::filesystem::path(files[static_cast<std::size_t>(kind)]).c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, mode) << "list kind " << kind;
    }
}

TEST_F(CsvExport, AListFileNamesEveryListBesideIt)
{
    CaptionTexts captions;
    ExportSource src = exportSourceOf(ctx, captions);
    // Writes all.LST and, beside it, one CSV file per list, each named after its list's caption.
    ASSERT_TRUE(exportToFileList(src, ui, dir / "all.LST"));
    std::string list = contents(dir / "all.LST");
    // The list starts with the count 23, then has one index,"name" line per list. Index 3 takes
    // the caption "Scan & List/X" with its ampersand, blanks and slash dropped.
    EXPECT_TRUE(list.starts_with("23\r\n0,\"T29110.CSV\"\r\n1,\"T29111.CSV\"\r\n2,\"T29112.CSV\"\r\n3,\"ScanListX.CSV\"\r\n"))
        << list;
    EXPECT_TRUE(list.ends_with("22,\"T291102.CSV\"\r\n")) << list;
    // The 23 lists plus the list file itself.
    EXPECT_EQ(qm::test::folderContents(dir.path()).size(), 24u);
    EXPECT_TRUE(std::filesystem::exists(dir / "ScanListX.CSV"));

    // A list file that cannot be written: nothing of the set.
    ui.messages.clear();
    qm::test::TempDir other;
    EXPECT_FALSE(exportToFileList(src, ui, other / "missing" / "all.LST"));
    EXPECT_EQ(messages(), std::vector<std::string>{"ExportToFileListError"});
    EXPECT_TRUE(qm::test::folderContents(other.path()).empty());
}

TEST_F(CsvExport, ACharacterTheCodePageLacksMakesTheFileUtf8)
{
    // This code page cannot hold the Chinese characters below, which forces the export to fall
    // back to UTF-8.
    ctx.ansiCodePage = 1252;
    ChannelData& ch = ctx.working->Channels[0];
    ch.Valid = 1;
    // The name also holds quotes, so the round trip checks that they are escaped on export and
    // restored on import.
    ch.Name.assign(u"北京 \"1\"");
    std::array<std::u16string, ListKindCount> files{};
    files[KindChannels] = (dir / "ch.csv").u16string();
    ASSERT_TRUE(exportChosenFiles(source(), ui, files));
    EXPECT_TRUE(contents(dir / "ch.csv").starts_with("\xEF\xBB\xBF\"T10000\""));

    // Reading the file back must give the identical name, so the reader takes the byte order mark
    // as UTF-8 even though the code page says otherwise.
    ImportRun run(ctx, texts, ui);
    ASSERT_EQ(importChosenFiles(run, files), RunResult::Completed);
    EXPECT_EQ(run.copies().Channels[0].Name.text(), u"北京 \"1\"");
}

TEST_F(CsvExport, TheListButtonAsksFirst)
{
    // A null entry is a dialog the user cancelled: no question is asked and nothing is exported,
    // but the filter that was offered is still recorded.
    ui.files = {std::nullopt};
    EXPECT_FALSE(askExportListFile(source(), ui));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(ui.filters, std::vector<std::u16string>{u"T29104 (*.LST *.lst)"});

    ui.files = {dir / "all.LST"};
    // Declining the question T29131 after choosing a file leaves nothing written, not even the
    // list file.
    ui.answers = {Answer::No};
    EXPECT_FALSE(askExportListFile(source(), ui));
    EXPECT_EQ(messages(), std::vector<std::string>{"T29131"});
    EXPECT_FALSE(std::filesystem::exists(dir / "all.LST"));

    ui.messages.clear();
    ui.files = {dir / "all.LST"};
    ui.answers = {Answer::Yes};
    EXPECT_TRUE(askExportListFile(source(), ui));
    EXPECT_EQ(messages(), (std::vector<std::string>{"T29131", "Export Complete!"}));
    EXPECT_TRUE(std::filesystem::exists(dir / "T29110.CSV"));
}

TEST_F(CsvExport, FileChoicesOfTheWindows)
{
    // old.csv exists and new.csv does not, so only choosing old.csv raises a question.
    std::ofstream(dir / "old.csv") << "x";
    struct Case {
        std::filesystem::path chosen;
        std::optional<Answer> answer;
        std::optional<std::u16string> box;
    };
    // A new file is taken without a question. An existing one asks: Yes keeps its path, and No
    // yields an empty string rather than nullopt.
    const Case cases[] = {
        {dir / "new.csv", std::nullopt, (dir / "new.csv").u16string()},
        {dir / "old.csv", Answer::Yes, (dir / "old.csv").u16string()},
        {dir / "old.csv", Answer::No, u""},  // the kind is not exported
    };
    for (const Case& c : cases) {
        ui.messages.clear();
        ui.files = {c.chosen};
        if (c.answer)
            ui.answers = {*c.answer};
        EXPECT_EQ(chooseExportFile(ui, texts, KindZones), c.box);
        EXPECT_EQ(ui.messages.size(), c.answer ? 1u : 0u);
    }
    ui.files = {std::nullopt};
    // Cancelling the dialog gives nullopt, which differs from the empty string that No gives.
    EXPECT_EQ(chooseExportFile(ui, texts, KindZones), std::nullopt);

    ui.filters.clear();
    ui.files = {dir / "a.csv", dir / "b.cgi", dir / "c.cgi"};
    EXPECT_EQ(chooseImportFile(ui, texts, KindZones), (dir / "a.csv").u16string());
    EXPECT_EQ(chooseImportFile(ui, texts, KindContacts), (dir / "b.cgi").u16string());
    EXPECT_EQ(chooseImportFile(ui, texts, KindIdDatabase), (dir / "c.cgi").u16string());
    // One filter per call: zones offer CSV only, while contacts and the ID database also offer the
    // .cgi download.
    EXPECT_EQ(ui.filters, (std::vector<std::u16string>{u"T29112 (*.CSV *.csv)",
                                                       u"T29115 (*.CSV *.csv);;Down Contact List (*.cgi)",
                                                       u"T29125 (*.CSV *.csv);;Down Contact List (*.cgi)"}));
}

} // namespace
} // namespace qm::csv::test
