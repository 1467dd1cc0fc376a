// The main window's commands that open the small dialogs, and what the
// window does after them.

#include "app/file_commands.h"
#include "app/help_tips.h"
#include "app/program_state.h"
#include "app/radio_commands.h"
#include "app/ui/about_dialog.h"
#include "app/ui/annex_dialog.h"
#include "app/ui/font_dialog.h"
#include "app/ui/language_dialog.h"
#include "app/ui/list_grids.h"
#include "app/ui/main_commands.h"
#include "app/ui/main_window.h"
#include "app/ui/model_dialog.h"
#include "app/ui/page_tree_view.h"
#include "csv/ui/export_window.h"
#include "editors/options/ui/options_form.h"
#include "platform/utf8.h"
#include "program/language.h"
#include "program/new_code_plug.h"
#include "radio/link/qt/serial_link.h"
#include "radio/link/ui/frm_show_log.h"
#include "recordings/ui/frm_record.h"
#include "support/program_folder.h"
#include "support/modal_dialogs.h"
#include "support/qt_application.h"
#include "support/radio_code_plug.h"
#include "support/scripted_transfer_windows.h"
#include "support/scripted_ui.h"
#include "support/simulated_radio.h"
#include "support/window_check.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <algorithm>

namespace qm {
namespace {

using test::whenShown;

// Finds a control of the given type by object name. A missing name records a failure that names
// it.
template <class Control>
Control& child(const QWidget& window, const char* name)
{
    auto* control = window.findChild<Control*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return *control;
}

class MainCommands : public ::testing::Test {
protected:
    // The data is set up before the window is built, and the result of loading the tips switches
    // the quick help on or off. The file commands refill the grids and caption through their two
    // hooks, then the dialog commands are connected to the menu entries.
    MainCommands()
    {
        initAllData(ctx);
        ctx.run.helpTipsOn = tips.loadHelpTips();
        window = std::make_unique<MainWindow>(ctx, ui, tips);
        files = std::make_shared<FileCommands>(ctx, state.otherModels, ui,
                                               FileCommandHooks{[this] { window->grids().showListByData(); },
                                                                [this] { window->grids().showCaption(); }});
        connectDialogCommands(*window, state, ui, tips, files);
    }

    // Runs a menu command by triggering the action with that object name.
    void run(const char* entry) { window->findChild<QAction*>(QString::fromLatin1(entry))->trigger(); }

    // Members are built in declaration order: the application comes before any widget, and ctx
    // binds to the state's context, so it must follow state.
    QApplication& app = test::qtApplication();
    test::ProgramFolder dir;
    ProgramState state{dir.path(), dir.config()};
    ProgramContext& ctx = state.ctx;
    test::ScriptedUi ui;
    HelpTips tips{ctx};
    std::unique_ptr<MainWindow> window;
    std::shared_ptr<FileCommands> files;
};

TEST_F(MainCommands, OptionsRebuildThePageTreeAfterOkOnly)
{
    ASSERT_EQ(window->tree().node("N29"), nullptr) << "APRS switched off";
    // The switch is set directly, and the page tree picks it up only when it is rebuilt.
    ctx.settings.extendedOptions[ExtAprs] = 1;  // as if stored, but not by the dialog
    whenShown<AnnexDialog>([](AnnexDialog& d) { child<QPushButton>(d, "CommandCancel").click(); });
    run("MnuToolAnnex");
    EXPECT_EQ(window->tree().node("N29"), nullptr) << "Cancel: no rebuild";

    // Cancel leaves the tree as it was, while OK rebuilds it and the APRS node N29 appears.
    whenShown<AnnexDialog>([](AnnexDialog& d) { child<QPushButton>(d, "CommandOK").click(); });
    run("MnuToolAnnex");
    EXPECT_NE(window->tree().node("N29"), nullptr);
}

TEST_F(MainCommands, FontAppliesToTheWindowWhenChosen)
{
    QString chosen;
    whenShown<FontDialog>([&](FontDialog& d) {
        auto& fonts = child<QComboBox>(d, "Combo1");
        // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the
        // test emits it as a user's pick would.
        fonts.setCurrentIndex(fonts.count() - 1);
        emit fonts.activated(fonts.count() - 1);
        chosen = fonts.currentText();
        child<QPushButton>(d, "CommandOK").click();
    });
    run("MnuToolFont");
    EXPECT_EQ(window->font().family(), chosen);
    // The chosen family is both applied to the window and stored in the user settings.
    EXPECT_EQ(ctx.settings.user.softFont, chosen.toStdU16String());

    // Cancel keeps the font chosen before.
    whenShown<FontDialog>([](FontDialog& d) { child<QPushButton>(d, "CommandCancel").click(); });
    run("MnuToolFont");
    EXPECT_EQ(window->font().family(), chosen);
}

TEST_F(MainCommands, LanguageReloadsTheWindowsTextsAndTips)
{
    whenShown<LanguageDialog>([](LanguageDialog& d) {
        // Row 4 of the language list is the Russian file. After OK the menus take their texts from
        // it, and the quick-help pane shows the root tip of the Russian tips.
        child<QComboBox>(d, "Combo1").setCurrentIndex(4);
        child<QPushButton>(d, "CommandOK").click();
    });
    run("MnuSetLanguage");
    EXPECT_EQ(ctx.settings.language.langFile, "Russian.ini");
    EXPECT_EQ(window->findChild<QMenu*>("mnuFile")->title().toStdU16String(), getLangText(ctx, langKey(1000)));
    EXPECT_TRUE(ctx.run.helpTipsOn);
    EXPECT_EQ(window->findChild<QTextEdit*>("Text_QH")->toPlainText().toStdU16String(), tips.nodes()[0].value);
    EXPECT_EQ(tips.nodes()[0].value.find(u"Выберите"), 0u) << "the Russian tips";

    // No help-tip file for the language: the tips and their menu entry go.
    std::filesystem::remove(dir / "Help" / "english.HPT");
    whenShown<LanguageDialog>([](LanguageDialog& d) {
        child<QComboBox>(d, "Combo1").setCurrentIndex(0);
        child<QPushButton>(d, "CommandOK").click();
    });
    run("MnuSetLanguage");
    EXPECT_FALSE(ctx.run.helpTipsOn);
    EXPECT_FALSE(window->findChild<QAction*>("MnuViewQuickHelp")->isVisible());
}

TEST_F(MainCommands, ModelInformationReplacesTheDataWithTheNewBand)
{
    ctx.working->Channels[5].Valid = 1;
    // Modified data makes the model change ask first, and the one scripted Ok answers that single
    // message.
    ASSERT_TRUE(files->isDataModified());
    ui.answers = {Answer::Ok};
    whenShown<ModelDialog>([](ModelDialog& d) {
        child<QComboBox>(d, "Combo1_0").setCurrentIndex(1);
        child<QPushButton>(d, "CommandOK").click();
    });
    run("MnuModelInfo");
    // Row 1 of the first choice gives band code 32, and the title then names the VHF range.
    EXPECT_EQ(ctx.band.BandCode, 32);
    EXPECT_FALSE(files->isDataModified()) << "the default data, without the save question";
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("VHF{136 - 174 MHz}")))
        << window->windowTitle().toStdString();
}

// The log of a read through the serial link against the simulated radio,
// opened from Help > About: every line as the log holds it, secret bytes
// masked, a thousand a page.
TEST_F(MainCommands, AboutShowsTheLogOfARealReadPageByPage)
{
    // The radio holds the loaded data and a password, and the scripted transfer windows answer
    // with the same password. The port points at the simulated radio, and logging is on, so the
    // read fills the communication log.
    test::SimulatedRadio radio;
    test::loadRadio(radio, ctx, *ctx.working);
    radio.setPassword("Zq7x");
    ctx.settings.user.comPort = fromUtf8(radio.portPath());
    ctx.run.logFlag = true;
    SerialLink port;
    test::ScriptedTransferWindows windows;
    windows.passwords = {u"Zq7x"};
    RadioCommands commands(state, ui, windows, port, {});
    ui.answers = {Answer::Ok};
    commands.read();
    // The last message is the text of language key 2004, shown after the read.
    ASSERT_EQ(ui.messages.back().text, getLangText(ctx, langKey(2004)));
    const auto log = state.commLog.lines();
    ASSERT_GT(log.size(), 1000u);
    // A line starting with PC Rx:** is the masked reply that carries the password.
    const auto masked = std::ranges::find_if(log, [](const std::u16string& l) { return l.starts_with(u"PC Rx:** "); });
    ASSERT_NE(masked, log.end()) << "the radio's password unit";

    // Languages 1 and 2 are tried, and the log viewer's title and label are expected to be the
    // same in both.
    for (const int langIndex : {1, 2}) {
        ctx.settings.language = languageOfIndex(langIndex);
        whenShown<AboutDialog>([](AboutDialog& d) {
            // Command1 opens the log viewer from the About dialog, which is then closed.
            child<QPushButton>(d, "Command1").click();
            d.reject();
        });
        bool shown = false;
        whenShown<FrmShowLog>([&](FrmShowLog& viewer) {
            shown = true;
            EXPECT_EQ(viewer.windowTitle(), "log 记录");
            EXPECT_EQ(child<QLabel>(viewer, "Label1").text(), "每页1000条，页");
            auto& pages = child<QComboBox>(viewer, "Combo1");
            auto& lines = child<QListWidget>(viewer, "List1");
            // There is one page per thousand lines plus one, numbered from 0: 2500 lines give
            // pages 0 to 2.
            ASSERT_EQ(pages.count(), static_cast<int>(log.size() / 1000 + 1));
            EXPECT_EQ(pages.currentIndex(), 0);
            EXPECT_EQ(pages.itemText(pages.count() - 1), QString::number(pages.count() - 1));
            test::expectRealTextsShownWhole(viewer);
            test::saveScreenshot(viewer, QStringLiteral("frm_show_log_%1").arg(langIndex == 1 ? "english" : "chinese"));
            std::size_t next = 0;
            // Across every page, each row shows its running index, two dashes and the log line.
            // Every line is checked once.
            for (int page = 0; page < pages.count(); ++page) {
                pages.setCurrentIndex(page);
                for (int row = 0; row < lines.count(); ++row, ++next)
                    ASSERT_EQ(lines.item(row)->text(), QString::number(next) + "--" + QString::fromStdU16String(log[next]));
            }
            EXPECT_EQ(next, log.size());
            viewer.reject();
        });
        run("MnuHelpAbout");
        EXPECT_TRUE(shown);
    }
}

TEST_F(MainCommands, ExportOpensTheListExportWindow)
{
    QString title;
    bool modal = false;
    whenShown<csv::ExportWindow>([&](csv::ExportWindow& d) {
        title = d.windowTitle();
        modal = d.isModal();
        child<QPushButton>(d, "Command_Close").click();
    });
    run("MnuToolOut");
    // The window's title comes from language key 29130, and the window runs modal.
    EXPECT_EQ(title.toStdU16String(), getLangText(ctx, langKey(29130)));
    EXPECT_TRUE(modal);
}

TEST_F(MainCommands, ExportWaitsForTheRelatedModelsExport)
{
    QAction* exportEntry = window->findChild<QAction*>("MnuToolExport");
    // The export entry stays disabled until a related-model export is registered.
    EXPECT_FALSE(exportEntry->isEnabled());
    std::vector<std::filesystem::path> exported;
    setRelatedModelExport(*window, files, [&](const std::filesystem::path& file) { exported.push_back(file); });
    EXPECT_TRUE(exportEntry->isEnabled());
    // The first file pick is cancelled and exports nothing. The second exports to k212.dat.
    ui.files = {std::nullopt, dir / "k212.dat"};
    exportEntry->trigger();
    exportEntry->trigger();
    EXPECT_EQ(exported, std::vector<std::filesystem::path>{dir / "k212.dat"});
}

// Chooses the row of that text in the window's choice n.
void chooseText(QWidget& form, int n, const QString& text)
{
    // Choice n is the combo named ComboBox1_n. A text not in it stops the helper before anything
    // is selected.
    auto& combo = child<QComboBox>(form, QStringLiteral("ComboBox1_%1").arg(n).toLatin1().constData());
    const int row = combo.findText(text);
    ASSERT_GE(row, 0) << n << " " << text.toStdString();
    combo.setCurrentIndex(row);
}

void typeInto(QWidget& form, const char* box, const QString& text)
{
    // Focus enters and leaves the box as it would when typing. textEdited is emitted by hand
    // because setText does not send it.
    auto& edit = child<QLineEdit>(form, box);
    edit.setFocus();
    edit.setText(text);
    emit edit.textEdited(text);
    edit.clearFocus();
}

TEST_F(MainCommands, OptionsFromTheTreeStoreOnOkOnly)
{
    DataSet& d = *ctx.working;
    // Two zones with one channel each, a channel named CH1, an offset at index 3 and FM channel 5
    // supply the texts that the choices below pick from.
    for (int z : {0, 1}) {
        d.Zones[z].Valid = 1;
        d.Zones[z].ZoneName.assign(z == 0 ? u"North" : u"South");
        d.Zones[z].CHs = 1;
        d.Zones[z].CH_Index[0] = 0;
    }
    d.Channels[0].Valid = 1;
    d.Channels[0].Name.assign(u"CH1");
    d.AutoRepFreqs[3] = 5.0;
    d.FM[4].Valid = 1;
    // A full copy of the data, to check that Cancel changes nothing.
    const auto before = std::make_unique<DataSet>(d);
    // Clicking node N21 of the page tree opens the options form.
    auto clickNode = [&] { emit window->tree().itemClicked(window->tree().node("N21"), 0); };

    whenShown<OptionsForm>([](OptionsForm& form) {
        chooseText(form, 24, QStringLiteral("60s"));
        typeInto(form, "TextBox4_0", QStringLiteral("410"));
        child<QPushButton>(form, "CommandCancel").click();
    });
    clickNode();
    EXPECT_TRUE(d == *before) << "Cancel stores nothing";

    whenShown<OptionsForm>([](OptionsForm& form) {
        chooseText(form, 24, QStringLiteral("60s"));                 // index
        chooseText(form, 30, QStringLiteral("5s"));                  // index + 1
        chooseText(form, 105, QStringLiteral("On"));                 // bit
        chooseText(form, 102, QStringLiteral("3"));                  // bits 4 to 7
        chooseText(form, 163, QStringLiteral("On"));                 // channel information bits
        chooseText(form, 48, QStringLiteral("South"));               // zone
        chooseText(form, 81, QStringLiteral("South"));               // priority zone
        chooseText(form, 9, QStringLiteral("5"));                    // FM channel
        chooseText(form, 96, QStringLiteral("10"));                  // number
        chooseText(form, 78, QStringLiteral("5.00000 MHz"));         // offset
        chooseText(form, 14, QStringLiteral("Scan"));                // key function
        chooseText(form, 117, QStringLiteral("On"));
        chooseText(form, 118, QStringLiteral("South"));
        chooseText(form, 119, QStringLiteral("CH1"));                // start-up channel
        chooseText(form, 55, QStringLiteral("Headset Mic"));         // VOX detection
        typeInto(form, "TextBox4_0", QStringLiteral("410"));
        typeInto(form, "TextBox2", QStringLiteral("1234"));
        child<QPushButton>(form, "CommandOK").click();
    });
    clickNode();
    const OptionData& o = d.Globe.Option;
    // 60s stores 2, and the 5s row stores its index plus one, 5. South stores index 1 as a zone
    // but its number 2 as the priority zone. FM channel 5 stores index 4, and the offset at index
    // 3 stores 4.
    EXPECT_EQ(o.TOT, 2);
    EXPECT_EQ(o.GroupTalkHold, 5);
    EXPECT_EQ(o.LockFlags & 0x08, 0x08);
    EXPECT_EQ(o.DisplayFlags >> 4, 3);
    EXPECT_EQ(d.OptionEx.ChanInfoDisSet() & 0x07, 4);
    EXPECT_EQ(o.Work_Zone2, 1);
    EXPECT_EQ(o.PriZoneB, 2) << "zone number, 0 for none";
    EXPECT_EQ(o.Work_FMCH, 4);
    EXPECT_EQ(o.MeasurePeriod, 10);
    EXPECT_EQ(o.VhfAutoRep, 4);
    EXPECT_EQ(o.PF1_S, 10);
    EXPECT_EQ(d.OptionEx.StartChUse, 1);
    EXPECT_EQ(d.OptionEx.StartZone1, 1);
    EXPECT_EQ(d.OptionEx.StartCurChan1, 1);
    EXPECT_EQ(o.VoxHeadset, 1);
    // The typed frequency is stored as a float, and the typed password as text.
    EXPECT_EQ(o.VfoScanFreq0, 410.0f);
    EXPECT_EQ(o.Password_Char.text(), u"1234");
    EXPECT_EQ(window->findChild<QTextEdit*>("Text_QH")->toPlainText(),
              "Starts or stops the scan of the current scan list.")
        << "the key's help sentence in the quick-help pane";
}

} // namespace
} // namespace qm

namespace qm {
namespace {

TEST_F(MainCommands, RecordingsOpenTheRecordingWindow)
{
    bool shown = false;
    // Showing the recording window is enough here, so it is closed at once.
    whenShown<FrmRecord>([&](FrmRecord& d) {
        shown = true;
        d.reject();
    });
    run("MnuToolRec");
    EXPECT_TRUE(shown);
}

} // namespace
} // namespace qm
