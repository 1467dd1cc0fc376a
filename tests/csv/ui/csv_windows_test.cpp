// The import window "Frm_Import", the export window "Frm_Export" and the
// conflict window "Frm_Conflict": a row per list kind, the file choice of
// each row, the runs of the start and list buttons, the conflicts of a
// run, and pictures in English and German to look at
// (<window>_<language>.png in the build folder's screenshots).

#include "common/help_tip_requests.h"
#include "csv/relink/import_conflicts.h"
#include "csv/relink/import_seams.h"
#include "csv/ui/conflict_window.h"
#include "csv/ui/export_window.h"
#include "csv/ui/import_window.h"
#include "platform/utf8.h"
#include "program/language.h"
#include "program/program_context.h"
#include "program/program_lang_texts.h"
#include "support/modal_dialogs.h"
#include "support/program_folder.h"
#include "support/qt_application.h"
#include "support/scripted_ui.h"
#include "support/widget_controls.h"
#include "support/window_check.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <fstream>

namespace qm::csv {
namespace {

// Records the form name of each form tip request and ignores the other kinds. Tests read
// forms.back() right after building a window to see which form it asked help for.
class RecordedTips final : public HelpTipRequests {
public:
    void showFormTip(std::u16string_view formName) override { forms.emplace_back(formName); }
    void showKeyTip(std::u16string_view) override {}
    void showTabTip(int) override {}
    void showControlTip(std::span<const std::u16string>) override {}
    std::vector<std::u16string> forms;
};

using test::child;

// Members initialise in declaration order. dir comes before ctx because ctx is built from dir's
// path and config, and app comes first so Qt exists before any widget.
class CsvWindows : public ::testing::Test {
protected:
    // Looks up a language text for the current ctx language and converts it for comparison with
    // widget texts.
    QString text(LangKey key) const { return QString::fromStdU16String(getLangText(ctx, key)); }

    // The kind captions and the window's own texts, every one shown whole.
    void expectCaptions(QWidget& window, const char* kindButton, LangKey caption, LangKey list, const char* start,
                        LangKey startCaption)
    {
        EXPECT_EQ(window.windowTitle(), text(caption));
        for (int kind = 0; kind < ListKindCount; ++kind) {
            // Kinds 0 to 19 take tags 29110 + kind, and later kinds take 291100 + kind - 20. For
            // example, kind 22 uses tag 291102.
            LangKey key = kind < 20 ? LangKey::fromTag(29110 + kind) : LangKey::fromTag(291100 + kind - 20);
            EXPECT_EQ(child<QPushButton>(window, QStringLiteral("%1_%2").arg(QLatin1String(kindButton)).arg(kind)).text(),
                      text(key));
            // Every file box of a fresh window starts empty.
            EXPECT_TRUE(child<QLineEdit>(window, QStringLiteral("TextBox1_%1").arg(kind)).text().isEmpty());
        }
        EXPECT_EQ(child<QPushButton>(window, QStringLiteral("Command_List")).text(), text(list));
        EXPECT_EQ(child<QPushButton>(window, QString::fromLatin1(start)).text(), text(startCaption));
        EXPECT_EQ(child<QPushButton>(window, QStringLiteral("Command_Close")).text(), text(langKey(29103)));
        qm::test::expectRealTextsShownWhole(window);
    }

    // Writes a two-column CSV: a header from texts 10100 and 10101, then one row "1,<idCell>",
    // with CRLF endings. Binary mode keeps the line ends as written.
    std::filesystem::path radioIdFile(std::string_view name, std::string_view idCell)
    {
        std::filesystem::path path = dir / name;
        std::ofstream(path, std::ios::binary) << toUtf8(getLangText(ctx, langKey(10100))) << ","
                                              << toUtf8(getLangText(ctx, langKey(10101))) << "\r\n1," << idCell << "\r\n";
        return path;
    }

    QApplication& app = qm::test::qtApplication();
    qm::test::ProgramFolder dir;
    ProgramContext ctx{dir.path(), dir.config()};
    qm::test::ScriptedUi ui;
    RecordedTips tips;
};

TEST_F(CsvWindows, ImportWindowShowsARowPerKind)
{
    // Language indexes 1 and 4 are the two languages whose screenshots are saved as english and
    // German.
    for (int langIndex : {1, 4}) {
        ctx.settings.language = languageOfIndex(langIndex);
        ImportWindow window(ctx, ui, tips, {}, {});
        EXPECT_EQ(tips.forms.back(), u"Frm_Import");
        expectCaptions(window, "CommandButton1", langKey(29100), langKey(29101), "Command_Import", langKey(29102));
        qm::test::saveScreenshot(window, QStringLiteral("Frm_Import_%1").arg(langIndex == 1 ? "english" : "German"));
    }
}

TEST_F(CsvWindows, ExportWindowShowsARowPerKind)
{
    for (int langIndex : {1, 4}) {
        ctx.settings.language = languageOfIndex(langIndex);
        ExportWindow window(ctx, ui, tips);
        EXPECT_EQ(tips.forms.back(), u"Frm_Export");
        expectCaptions(window, "Command1", langKey(29130), langKey(29131), "Command_Export", langKey(29132));
        qm::test::saveScreenshot(window, QStringLiteral("Frm_Export_%1").arg(langIndex == 1 ? "english" : "German"));
    }
}

TEST_F(CsvWindows, ImportClosesAfterACompletedRunOnly)
{
    int refreshed = 0;
    int ended = 0;
    QPushButton* startButton = nullptr;
    // Runs when a run ends and checks that the start button is disabled at that moment, so a
    // second run cannot begin.
    auto end = [&](ImportRun&) {
        ++ended;
        EXPECT_FALSE(startButton->isEnabled()) << "no second run while one runs";
    };
    ImportWindow window(ctx, ui, tips, ImportSeams{{}, end}, [&] { ++refreshed; });
    window.show();
    auto& button = child<QPushButton>(window, QStringLiteral("CommandButton1_1"));
    auto& box = child<QLineEdit>(window, QStringLiteral("TextBox1_1"));
    auto& start = child<QPushButton>(window, QStringLiteral("Command_Import"));
    startButton = &start;

    // ui.files scripts the file chooser, so the kind button puts this path into its box.
    ui.files = {radioIdFile("bad.csv", "4294967296")};
    button.click();
    EXPECT_EQ(box.text().toStdU16String(), (dir / "bad.csv").u16string());
    start.click();
    // The bad ID cell stops the run. The window stays open, start is enabled again, and neither
    // the refresh callback nor listImported is triggered.
    EXPECT_TRUE(window.isVisible()) << "a stopped run leaves the window open";
    EXPECT_TRUE(start.isEnabled());
    EXPECT_EQ(refreshed, 0);
    EXPECT_FALSE(window.listImported());

    // Cleared so the next check sees only the second run's messages.
    ui.messages.clear();
    box.setText(QString::fromStdU16String(radioIdFile("good.csv", "1234").u16string()));
    start.click();
    EXPECT_EQ(ui.texts(), std::vector<std::string>{"Import Complete!"});
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(refreshed, 1);
    EXPECT_TRUE(window.listImported());
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(CsvWindows, ExportChoosesFilesAndClosesWhenEverythingWasWritten)
{
    ExportWindow window(ctx, ui, tips);
    window.show();
    auto& box = child<QLineEdit>(window, QStringLiteral("TextBox1_2"));
    // An existing file makes the chooser ask about replacing it. The scripted No leaves the box
    // empty.
    std::ofstream(dir / "zones.csv") << "old";
    ui.files = {dir / "zones.csv"};
    ui.answers = {Answer::No};
    child<QPushButton>(window, QStringLiteral("Command1_2")).click();
    EXPECT_TRUE(box.text().isEmpty()) << "not replacing an existing file leaves the kind out";

    // nullopt acts as a cancelled chooser.
    ui.files = {std::nullopt};
    child<QPushButton>(window, QStringLiteral("Command_List")).click();
    EXPECT_TRUE(window.isVisible()) << "a cancelled list file";

    // A path inside a folder that does not exist, so the write fails and the window stays open.
    box.setText(QString::fromStdU16String((dir / "missing" / "zones.csv").u16string()));
    ui.messages.clear();
    child<QPushButton>(window, QStringLiteral("Command_Export")).click();
    EXPECT_TRUE(window.isVisible()) << "a file that could not be written";

    box.setText(QString::fromStdU16String((dir / "zones.csv").u16string()));
    ui.messages.clear();
    child<QPushButton>(window, QStringLiteral("Command_Export")).click();
    EXPECT_EQ(ui.texts(), std::vector<std::string>{"Export Complete!"});
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST_F(CsvWindows, ConflictWindowListsTheConflictsAsPlainText)
{
    for (int langIndex : {1, 4}) {
        ctx.settings.language = languageOfIndex(langIndex);
        const ProgramLangTexts texts(ctx);
        // One name holds markup, so the grid check shows conflict texts are displayed as plain
        // text.
        const std::vector<std::u16string> conflicts = {
            getConflictEntryText(texts, DuplicateName, KindChannels, 2, 0, u"<b>A</b>"),
            getConflictEntryText(texts, DuplicateId, KindContacts, 3, 0, u"2620001"),
        };
        ConflictWindow window(ctx, tips, conflicts);
        EXPECT_EQ(tips.forms.back(), u"Frm_Conflict");
        EXPECT_EQ(window.windowTitle(), text(langKey(29210)));
        auto& grid = child<QTableWidget>(window, QStringLiteral("MSHFlexGrid1"));
        EXPECT_EQ(grid.horizontalHeaderItem(0)->text(), text(langKey(29211)));
        ASSERT_EQ(grid.rowCount(), 2);
        EXPECT_EQ(grid.item(0, 0)->text(), QString::fromStdU16String(conflicts[0])) << "names shown as plain text";
        EXPECT_EQ(child<QPushButton>(window, QStringLiteral("CommandClose")).text(), text(langKey(90002)));
        qm::test::expectRealTextsShownWhole(window);
        qm::test::saveScreenshot(window, QStringLiteral("Frm_Conflict_%1").arg(langIndex == 1 ? "english" : "German"));
    }
}

TEST_F(CsvWindows, AStoppedRunStillOffersItsConflicts)
{
    ImportWindow window(ctx, ui, tips, importSeams(), {});
    window.show();
    auto path = dir / "ids.csv";
    // Three columns with the name "A" twice. The scripted answers No, then Yes, drive the two
    // questions the run raises.
    std::ofstream(path, std::ios::binary) << toUtf8(getLangText(ctx, langKey(10100))) << ","
                                          << toUtf8(getLangText(ctx, langKey(10101))) << ","
                                          << toUtf8(getLangText(ctx, langKey(10103))) << "\r\n1,1,A\r\n2,2,A\r\n";
    child<QLineEdit>(window, QStringLiteral("TextBox1_1")).setText(QString::fromStdU16String(path.u16string()));
    ui.answers = {Answer::No, Answer::Yes};
    std::vector<QString> shown;
    // Runs when a ConflictWindow appears: it collects the grid rows and closes the window so the
    // import can continue.
    qm::test::whenShown<ConflictWindow>([&](ConflictWindow& conflicts) {
        auto& grid = child<QTableWidget>(conflicts, QStringLiteral("MSHFlexGrid1"));
        for (int row = 0; row < grid.rowCount(); ++row)
            shown.push_back(grid.item(row, 0)->text());
        child<QPushButton>(conflicts, QStringLiteral("CommandClose")).click();
    });
    child<QPushButton>(window, QStringLiteral("Command_Import")).click();
    // The first message text is streamed into the failure output to show what stopped the run.
    ASSERT_EQ(ui.messages.size(), 2u) << ui.texts().front();
    EXPECT_EQ(ui.messages[1].text, getLangText(ctx, langKey(99011)));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].startsWith(text(langKey(99008)))) << shown[0].toStdString();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.listImported());
}

} // namespace
} // namespace qm::csv
