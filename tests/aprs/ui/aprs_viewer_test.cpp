// The APRS records window on the offscreen platform: as the user sees it
// with records loaded (a picture, frm_x_aprs_<language>.png in the build
// folder's screenshots), opened from Tools > APRS, and its file buttons:
// a load that fails or is cancelled leaves the records shown as they were,
// save and export go through a complete new file or report 99113.

#include "aprs/ui/aprs_viewer.h"

#include "aprs/aprs_record_file.h"
#include "app/file_commands.h"
#include "app/help_tips.h"
#include "app/program_state.h"
#include "app/ui/main_commands.h"
#include "app/ui/main_window.h"
#include "program/language.h"
#include "program/program_context.h"
#include "program/program_lang_texts.h"
#include "recordings/aprs/aprs_log_decode.h"
#include "support/modal_dialogs.h"
#include "support/program_folder.h"
#include "support/qt_application.h"
#include "support/recorded_tips.h"
#include "support/scripted_ui.h"
#include "support/widget_controls.h"
#include "support/window_check.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::button;

// Reads the text of one cell from the table view named MSHFlexGrid1_ plus the grid index; in these
// tests grid 0 shows the message report, grid 1 the position report and grid 2 the weather record.
QString cell(const QWidget& w, int grid, int row, int column)
{
    auto* view = w.findChild<QTableView*>(QStringLiteral("MSHFlexGrid1_%1").arg(grid));
    return view->model()->index(row, column).data().toString();
}

// Every viewer here gets this decoder, which passes the fixed value 1252 to decodeAprsLog whatever
// ctx.ansiCodePage holds, so what the grids show does not follow the context's setting.
AprsLogDecoder decoder()
{
    return [](const AprsRadioLog& log) { return decodeAprsLog(log, 1252); };
}

// Before each test the fixture builds a store of two reports and one weather record and writes it
// to records.dat; tests load it by queuing that path in ui.files and clicking cmdLoad, and keep
// records to compare the viewer's store with.
class AprsViewerWindow : public ::testing::Test {
protected:
    AprsViewerWindow()
    {
        records = std::make_unique<AprsStore>();
        records->reportCount = 2;
        AprsReportData& m = records->reports[0];
        m.ReportType = MessageReport;
        m.CallSign.assign(u"BG5ABC");
        m.Ssid = 9;
        m.ReceivedAt.assign(u"2025-3-14 15:9:26");
        // The markup stays plain text: the first test expects message column 13 to show it
        // character for character.
        m.InfoText.assign(u"<b>QSL?</b>");
        AprsReportData& p = records->reports[1];
        p.ReportType = PositionReport;
        p.CallSign.assign(u"N0CALL");
        // This symbol pair is what the first test expects shown as Car in position column 7.
        p.SymbolTable = '/';
        p.SymbolCode = '>';
        p.Distance = 1500;
        // A speed text of 25 is expected as 46.3Km/h in position column 15 (25 × 1.852 = 46.3).
        p.SpeedText.assign(u"25");
        p.AltitudeText.assign(u"035000");
        p.LatitudeText.assign(u"2230.50N");
        p.LongitudeText.assign(u"11403.20E");
        records->weatherCount = 1;
        records->weather[0].CallSign.assign(u"WX1");
        records->weather[0].Temperature.assign(u"077");
        // A false result means the file was written; the load tests compare viewer.store() with
        // *records, so a failed write here would fail them as well.
        EXPECT_FALSE(saveAprsRecordFile(recordFile(), *records, ctx.ansiCodePage));
    }

    std::filesystem::path recordFile() const { return dir.config() / "records.dat"; }

    QApplication& app = test::qtApplication();
    test::ProgramFolder dir;
    // Members are built in declaration order: state needs dir's paths, ctx refers into state and
    // texts reads ctx, so reordering these fields would use them before they exist.
    ProgramState state{dir.path(), dir.config()};
    ProgramContext& ctx = state.ctx;
    ProgramLangTexts texts{ctx};
    test::RecordedTips tips;
    // Each file button click takes the entry pushed onto ui.files before it as the dialog's
    // answer, an empty optional standing for a cancelled dialog; shown messages collect in
    // ui.messages.
    test::ScriptedUi ui;
    std::unique_ptr<AprsStore> records;
};

TEST_F(AprsViewerWindow, ShowsLoadedRecordsWithTheirTextsWhole)
{
    // A new viewer is built after each language switch, so its captions and grid headers come from
    // that language.
    for (int langIndex : {1, 4}) {
        ctx.settings.language = languageOfIndex(langIndex);
        texts.forget();
        AprsViewer viewer(ctx, texts, ui, tips, decoder());
        EXPECT_TRUE(button(viewer, "cmdCommand1").isEnabled());
        ui.files.push_back(recordFile());
        button(viewer, "cmdLoad").click();
        // Call sign and Ssid are joined with a dash: BG5ABC and 9 give BG5ABC-9.
        EXPECT_EQ(cell(viewer, 0, 0, 1), QStringLiteral("BG5ABC-9"));
        EXPECT_EQ(cell(viewer, 0, 0, 13), QStringLiteral("<b>QSL?</b>"));
        EXPECT_EQ(cell(viewer, 1, 0, 7), QStringLiteral("Car"));
        EXPECT_EQ(cell(viewer, 1, 0, 15), QStringLiteral("46.3Km/h"));
        EXPECT_EQ(cell(viewer, 2, 0, 7), QStringLiteral("077"));
        test::expectRealTextsShownWhole(viewer);
        const QString language = langIndex == 1 ? QStringLiteral("english") : QStringLiteral("German");
        test::saveScreenshot(viewer, QStringLiteral("frm_x_aprs_%1").arg(language));
        viewer.findChild<QTabWidget*>()->setCurrentIndex(1);
        test::expectRealTextsShownWhole(viewer);
        test::saveScreenshot(viewer, QStringLiteral("frm_x_aprs_reports_%1").arg(language));
    }
    EXPECT_TRUE(ui.messages.empty()) << "a load shows no message";
}

TEST_F(AprsViewerWindow, AFailedOrCancelledLoadLeavesTheRecordsShown)
{
    AprsViewer viewer(ctx, texts, ui, tips, decoder());
    ui.files.push_back(recordFile());
    // A good load first, so each failing load below starts from a store equal to *records.
    button(viewer, "cmdLoad").click();
    const std::filesystem::path shortFile = dir.config() / "short.dat";
    std::filesystem::copy_file(recordFile(), shortFile);
    std::filesystem::resize_file(shortFile, AprsRecordFileBytes - 1);
    // Three answers to the file dialog: the file one byte short of AprsRecordFileBytes, a file
    // that does not exist, and a cancel; each, the cancel too, shows exactly one message, 99113,
    // and keeps store and grid as they were.
    for (std::optional<std::filesystem::path> chosen :
         {std::optional(shortFile), std::optional(dir.config() / "missing.dat"),
          std::optional<std::filesystem::path>()}) {
        ui.messages.clear();
        ui.files.push_back(chosen);
        button(viewer, "cmdLoad").click();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, texts.text(langKey(99113)));
        EXPECT_EQ(viewer.store(), *records);
        EXPECT_EQ(cell(viewer, 0, 0, 1), QStringLiteral("BG5ABC-9"));
    }
}

TEST_F(AprsViewerWindow, SaveAndExportWriteWholeFilesOrSayTheyFailed)
{
    AprsViewer viewer(ctx, texts, ui, tips, decoder());
    ui.files.push_back(recordFile());
    button(viewer, "cmdLoad").click();

    // Saving to a new path shows message 31051 once and leaves a file of exactly
    // AprsRecordFileBytes bytes.
    const auto saved = dir.config() / "saved.dat";
    ui.files.push_back(saved);
    button(viewer, "cmdSave").click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, texts.text(langKey(31051)));
    EXPECT_EQ(std::filesystem::file_size(saved), AprsRecordFileBytes);

    // A path inside a folder that does not exist, so both save and export (cmdCommand2) fail and
    // report 99113.
    const auto nowhere = dir.config() / "no such folder" / "x";
    for (const char* name : {"cmdSave", "cmdCommand2"}) {
        ui.messages.clear();
        ui.files.push_back(nowhere);
        button(viewer, name).click();
        ASSERT_EQ(ui.messages.size(), 1u) << name;
        EXPECT_EQ(ui.messages[0].text, texts.text(langKey(99113)));
    }
    ui.messages.clear();
    // Unlike a cancelled load, a cancelled export shows no message at all.
    ui.files.push_back(std::nullopt);
    button(viewer, "cmdCommand2").click();
    EXPECT_TRUE(ui.messages.empty()) << "a cancelled export says nothing";
    const auto csv = dir.config() / "records.csv";
    ui.files.push_back(csv);
    button(viewer, "cmdCommand2").click();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(std::filesystem::exists(csv));
}

TEST_F(AprsViewerWindow, ToolsAprsOpensItEmpty)
{
    HelpTips appTips{ctx};
    MainWindow window(ctx, ui, appTips);
    auto files = std::make_shared<FileCommands>(ctx, state.otherModels, ui, FileCommandHooks{});
    connectDialogCommands(window, state, ui, appTips, files);
    ASSERT_TRUE(window.hasCommand("MnuToolAprs"));
    bool shown = false;
    // The callback runs when the viewer appears and closes it with cmdQuit from inside; grid 0
    // still numbers its first row 1 though the store holds no reports, and shown proves the
    // callback ran.
    test::whenShown<AprsViewer>([&shown](AprsViewer& viewer) {
        shown = true;
        EXPECT_EQ(viewer.store().reportCount, 0);
        EXPECT_EQ(cell(viewer, 0, 0, 0), QStringLiteral("1"));
        button(viewer, "cmdQuit").click();
    });
    window.runCommand("MnuToolAprs");
    EXPECT_TRUE(shown);
}

} // namespace
} // namespace qm
