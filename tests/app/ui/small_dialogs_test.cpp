// The program's small dialogs: model and band, about, mode, option
// switches, language and font. Each in English and German, with a picture
// to look at (<window>_<language>.png in the build folder's screenshots).

#include "app/help_tips.h"
#include "app/program_version.h"
#include "app/ui/about_dialog.h"
#include "app/ui/annex_dialog.h"
#include "app/ui/font_dialog.h"
#include "app/ui/language_dialog.h"
#include "app/ui/model_dialog.h"
#include "app/ui/tool_mode_dialog.h"
#include "program/language.h"
#include "program/program_context.h"
#include "program/settings.h"
#include "support/program_folder.h"
#include "support/qt_application.h"
#include "support/scripted_ui.h"
#include "support/window_check.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <fstream>

namespace qm {
namespace {

// Each test builds its dialogs over a fresh program folder and context, with help tips on and a
// pane that stores the last tip shown in shownTip.
class SmallDialogs : public ::testing::Test {
protected:
    // Help tips are switched on before any dialog is built, so each dialog shows its window's tip
    // as soon as it exists.
    SmallDialogs()
    {
        ctx.run.helpTipsOn = true;
        tips.setPane({{}, [this](std::u16string_view tip) { shownTip = tip; }});
    }

    // The language of the dialog built next, and its help tips.
    void useLanguage(int langIndex)
    {
        // The tips are reloaded for each language, so windowTip and the shown tip are compared in
        // the same language.
        ctx.settings.language = languageOfIndex(langIndex);
        EXPECT_TRUE(tips.loadHelpTips());
    }

    // A window's own tip is the node with that name and parent -1. When no such node exists the
    // result is empty.
    std::u16string windowTip(std::u16string_view window) const
    {
        for (const HelpNode& node : tips.nodes()) {
            if (node.name == window && node.parent == -1)
                return node.value;
        }
        return {};
    }

    // Looks up the program text for a numbered key in the context's current language.
    QString text(int key) const { return QString::fromStdU16String(getLangText(ctx, LangKey::fromTag(key))); }
    static QString shot(const char* window, int langIndex)
    {
        // Picture name for a window and language, built from the part of the language file name
        // before its first dot, for example FrmModel_ followed by that part.
        return QStringLiteral("%1_%2").arg(QLatin1String(window), QString::fromStdString(languageOfIndex(langIndex).langFile).section('.', 0, 0));
    }

    // Finds a control by object name and records a failure naming it when the window has none.
    template <class Control>
    static Control& child(const QWidget& window, const char* name)
    {
        auto* control = window.findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return *control;
    }

    // Members are built in declaration order. The application comes before any widget, the folder
    // before the context that uses its paths, and the context before the tips bound to it.
    QApplication& app = test::qtApplication();
    test::ProgramFolder dir;
    ProgramContext ctx{dir.path(), dir.config()};
    // Records every message the dialogs show and answers questions from its answers list in order.
    test::ScriptedUi ui;
    HelpTips tips{ctx};
    std::u16string shownTip;
};

TEST_F(SmallDialogs, ModelDialogChoosesTheBandAfterTheQuestion)
{
    for (int langIndex : {1, 4}) {
        useLanguage(langIndex);
        // Band code 35 is what the dialog shows as group QM73_B-VHF and Band 4, with its two limit
        // lines.
        ASSERT_TRUE(selectBand(ctx.band, 35));
        int replaced = 0;
        // The callback counts how often the dialog reports that the data was replaced after a band
        // change.
        ModelDialog dialog(ctx, ui, tips, [&] { ++replaced; });
        EXPECT_EQ(shownTip, windowTip(u"FrmModel"));
        EXPECT_EQ(dialog.windowTitle(), text(2300));
        auto& groups = child<QComboBox>(dialog, "Combo1_0");
        auto& bands = child<QComboBox>(dialog, "Combo1_1");
        EXPECT_EQ(groups.currentText(), "QM73_B-VHF");
        EXPECT_EQ(bands.currentText(), "Band 4");
        EXPECT_EQ(bands.count(), 5);
        EXPECT_EQ(child<QPlainTextEdit>(dialog, "Text1").toPlainText(),
                  "VHF Rx(136 - 174 MHz)\nVHF Tx(144 - 146 MHz)");
        test::expectRealTextsShownWhole(dialog);
        test::saveScreenshot(dialog, shot("FrmModel", langIndex));

        // To MHF "Band 2", then OK: Cancel in the question changes nothing.
        groups.setCurrentIndex(3);
        EXPECT_EQ(bands.count(), 5);
        EXPECT_EQ(bands.currentText(), "Band 4");
        bands.setCurrentIndex(1);
        EXPECT_EQ(child<QPlainTextEdit>(dialog, "Text1").toPlainText(), "MHF{220 - 260 MHz}");
        ui.messages.clear();
        // The scripted interface answers the coming warning with Cancel, and that one message is
        // the OK/Cancel warning checked below.
        ui.answers = {Answer::Cancel};
        child<QPushButton>(dialog, "CommandOK").click();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, getLangText(ctx, langKey(99117)));
        EXPECT_EQ(ui.messages[0].title, getLangText(ctx, langKey(99118)));
        EXPECT_EQ(ui.messages[0].buttons, Buttons::OkCancel);
        EXPECT_EQ(ui.messages[0].icon, Icon::Warning);
        // Cancel in the question leaves band 35 and makes no callback, yet the dialog still closes
        // as accepted.
        EXPECT_EQ(ctx.band.BandCode, 35);
        EXPECT_EQ(replaced, 0);
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << "closed after the question";

        // OK: the band, then new data; the model stays.
        ctx.band.ModelName = u"K414T";
        ui.answers = {Answer::Ok};
        child<QPushButton>(dialog, "CommandOK").click();
        // OK in the question stores the chosen band: code 97, its text, and an upper receive limit
        // of 260 matching the text's 260 MHz, then calls the callback once.
        EXPECT_EQ(ctx.band.BandCode, 97);
        EXPECT_EQ(ctx.band.BandText, u"MHF{220 - 260 MHz}");
        EXPECT_EQ(ctx.band.Limits.RxHighLimits[0], 260.0);
        EXPECT_EQ(ctx.band.ModelName, u"K414T");
        EXPECT_EQ(replaced, 1);
    }
}

TEST_F(SmallDialogs, AboutBoxSwitchesTheLogWithOkOnly)
{
    for (int langIndex : {1, 4}) {
        useLanguage(langIndex);
        ctx.run.logFlag = true;
        int logViewer = 0;
        QWidget* viewerParent = nullptr;
        // Stands in for the log viewer, counting the calls and keeping the parent it was opened
        // over.
        const auto showLog = [&](QWidget& parent) {
            ++logViewer;
            viewerParent = &parent;
        };
        {
            // Each dialog lives in its own block, so it is destroyed before the next one is built.
            AboutDialog about(ctx, ui, tips, showLog);
            EXPECT_EQ(shownTip, windowTip(u"frmAbout"));
            EXPECT_EQ(about.windowTitle(), text(5052));
            EXPECT_EQ(child<QLabel>(about, "lblTitle").text(), "QM73_B");
            EXPECT_EQ(child<QLabel>(about, "lblVersion").text(),
                      text(2200) + " " + QString::fromStdU16String(programVersionText()));
            EXPECT_EQ(child<QLabel>(about, "lblDisclaimer").text(), text(2100));
            EXPECT_EQ(child<QLabel>(about, "lblDescription").text(), text(2101));
            EXPECT_EQ(child<QPushButton>(about, "cmdOK").text(), text(101));
            // The box starts clear even though the log flag is on.
            EXPECT_FALSE(child<QCheckBox>(about, "Check1").isChecked()) << "clear, whatever the log";
            test::expectRealTextsShownWhole(about);
            test::saveScreenshot(about, shot("frmAbout", langIndex));
            // Only OK writes the box to the log flag, so closing by reject keeps the flag as it
            // was.
            about.reject();
            EXPECT_TRUE(ctx.run.logFlag) << "closing otherwise keeps the log";
        }
        {
            AboutDialog about(ctx, ui, tips, showLog);
            // OK with the box still clear turns the log flag off.
            child<QPushButton>(about, "cmdOK").click();
            EXPECT_FALSE(ctx.run.logFlag) << "OK with the box clear";
        }
        AboutDialog about(ctx, ui, tips, showLog);
        child<QPushButton>(about, "Command1").click();
        EXPECT_EQ(logViewer, 1);
        EXPECT_EQ(viewerParent, &about) << "the viewer opens over the box";
        ui.messages.clear();
        // The system information arrives as one information message of four lines. The fourth
        // starts with text 5060 followed by ": 6.".
        child<QPushButton>(about, "cmdSysInfo").click();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].title, getLangText(ctx, langKey(5056)));
        EXPECT_EQ(ui.messages[0].icon, Icon::Information);
        const QStringList lines = QString::fromStdU16String(ui.messages[0].text).split('\n');
        ASSERT_EQ(lines.size(), 4);
        EXPECT_TRUE(lines[3].startsWith(text(5060) + ": 6.")) << lines[3].toStdString();
        child<QCheckBox>(about, "Check1").setChecked(true);
        child<QPushButton>(about, "cmdOK").click();
        EXPECT_TRUE(ctx.run.logFlag);
    }
}

TEST_F(SmallDialogs, ModeDialogStoresTheNameRuleOnOk)
{
    for (int langIndex : {1, 4}) {
        useLanguage(langIndex);
        // A rule of 0 leaves the box clear, and OK with the box ticked stores 1 both in the
        // settings and under SameName in the setup file.
        ctx.settings.user.sameName = 0;
        {
            ToolModeDialog mode(ctx, tips);
            EXPECT_EQ(shownTip, windowTip(u"Frm_ToolMode"));
            EXPECT_EQ(mode.windowTitle(), text(29020));
            auto& notUnique = child<QCheckBox>(mode, "Check1");
            EXPECT_FALSE(notUnique.isChecked());
            test::expectRealTextsShownWhole(mode);
            test::saveScreenshot(mode, shot("Frm_ToolMode", langIndex));
            // Processing events delivers the focus change, which shows the tip of the help child
            // named 29021 under the help form node.
            notUnique.setFocus();
            QApplication::processEvents();
            EXPECT_EQ(shownTip, tips.nodes()[static_cast<std::size_t>(
                                    tips.findHelpChild(tips.helpFormNode(), u"29021"))].value)
                << "the box's tip when it gains the focus";
            notUnique.setChecked(true);
            child<QPushButton>(mode, "CommandOK").click();
        }
        EXPECT_EQ(ctx.settings.user.sameName, 1);
        EXPECT_EQ(readSetupText(ctx, "SameName"), u"1");

        ctx.settings.user.sameName = 2;  // any value above 0 ticks the box
        ToolModeDialog mode(ctx, tips);
        auto& notUnique = child<QCheckBox>(mode, "Check1");
        EXPECT_TRUE(notUnique.isChecked());
        notUnique.setChecked(false);
        // Cancel keeps the value 2 in the settings and the 1 written by the earlier OK in the
        // setup file.
        child<QPushButton>(mode, "CommandCancel").click();
        EXPECT_EQ(ctx.settings.user.sameName, 2);
        EXPECT_EQ(readSetupText(ctx, "SameName"), u"1");
    }
}

TEST_F(SmallDialogs, OptionSwitchesAreStoredInInitExtOnOk)
{
    // The six switch boxes, whose captions are texts 29311 to 29316 in this order.
    const char* const boxes[] = {"Check1_0", "Check1_1", "Check1_2", "Check1_3", "Check1_4", "Check1_5"};
    for (int langIndex : {1, 4}) {
        useLanguage(langIndex);
        // Removing the file and reloading starts every pass with all options clear.
        std::filesystem::remove(extendedOptionsFilePath(ctx));
        loadExtendedOptions(ctx);
        {
            AnnexDialog annex(ctx, tips);
            EXPECT_EQ(shownTip, windowTip(u"Frm_Annex"));
            EXPECT_EQ(annex.windowTitle(), text(29310));
            for (int i = 0; i < 6; ++i) {
                EXPECT_FALSE(child<QCheckBox>(annex, boxes[i]).isChecked()) << i;
                EXPECT_EQ(child<QCheckBox>(annex, boxes[i]).text(), text(29311 + i));
            }
            test::expectRealTextsShownWhole(annex);
            test::saveScreenshot(annex, shot("Frm_Annex", langIndex));
            child<QCheckBox>(annex, "Check1_3").setChecked(true);  // APRS
            // Cancel discards the ticked box: nothing is marked changed, no file is written and
            // the option stays 0.
            child<QPushButton>(annex, "CommandCancel").click();
            EXPECT_FALSE(annex.changed());
            EXPECT_FALSE(std::filesystem::exists(extendedOptionsFilePath(ctx)));
            EXPECT_EQ(ctx.settings.extendedOptions[ExtAprs], 0);
        }
        AnnexDialog annex(ctx, tips);
        child<QCheckBox>(annex, "Check1_3").setChecked(true);
        child<QPushButton>(annex, "CommandOK").click();
        EXPECT_TRUE(annex.changed());
        // The file holds one byte per option. Among offsets 5 to 10, only offset 8 is 1 after
        // ticking Check1_3.
        std::ifstream file(extendedOptionsFilePath(ctx), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(file)), {});
        ASSERT_EQ(bytes.size(), ExtendedOptionCount);
        EXPECT_EQ(bytes.substr(5, 6), std::string("\0\0\0\1\0\0", 6));
        EXPECT_EQ(ctx.settings.extendedOptions[ExtAprs], 1);
    }
}

TEST_F(SmallDialogs, LanguageDialogChangesTheLanguageOfTheRun)
{
    for (int langIndex : {1, 4}) {
        useLanguage(langIndex);
        LanguageDialog dialog(ctx, tips);
        EXPECT_EQ(shownTip, windowTip(u"FrmLanguage"));
        EXPECT_EQ(dialog.windowTitle(), text(1503));
        EXPECT_EQ(child<QLabel>(dialog, "Label1").text(), text(1503));
        auto& languages = child<QComboBox>(dialog, "Combo1");
        ASSERT_EQ(languages.count(), 5);
        EXPECT_EQ(languages.itemText(1), "简体中文");
        EXPECT_EQ(languages.itemText(4), "Русский");
        // The combo box lists five languages, and language index n appears at position n - 1.
        EXPECT_EQ(languages.currentIndex(), langIndex - 1);
        test::expectRealTextsShownWhole(dialog);
        test::saveScreenshot(dialog, shot("FrmLanguage", langIndex));

        languages.setCurrentIndex(4);
        // Cancel keeps the language of the run whatever the combo box shows.
        child<QPushButton>(dialog, "CommandCancel").click();
        EXPECT_EQ(ctx.settings.language.langIndex, langIndex);
    }
    // After the loop the language is index 4. Choosing position 4 sets language index 5 for this
    // run without writing the setup file.
    LanguageDialog dialog(ctx, tips);
    child<QComboBox>(dialog, "Combo1").setCurrentIndex(4);
    child<QPushButton>(dialog, "CommandOK").click();
    EXPECT_EQ(ctx.settings.language, languageOfIndex(5));
    EXPECT_FALSE(std::filesystem::exists(setupFilePath(ctx))) << "for this run only";
}

TEST_F(SmallDialogs, FontDialogSelectsTheListedFontByItsName)
{
    for (int langIndex : {1, 4}) {
        useLanguage(langIndex);
        // With no font stored, the editable combo box starts with empty text.
        ctx.settings.user.softFont.clear();
        FontDialog dialog(ctx, tips);
        EXPECT_EQ(shownTip, windowTip(u"Frm_Font"));
        EXPECT_EQ(dialog.windowTitle(), text(29022));
        auto& fonts = child<QComboBox>(dialog, "Combo1");
        ASSERT_GT(fonts.count(), 0);
        EXPECT_EQ(fonts.currentText(), "") << "no font chosen yet";
        test::expectRealTextsShownWhole(dialog);
        test::saveScreenshot(dialog, shot("Frm_Font", langIndex));

        // A name the list lacks: OK changes nothing.
        fonts.lineEdit()->setText("No Such Font");
        // The key release makes the dialog match the typed text against the list. An unlisted name
        // matches nothing, so OK leaves the font unchanged.
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_T, Qt::NoModifier);
        QApplication::sendEvent(fonts.lineEdit(), &release);
        child<QPushButton>(dialog, "CommandOK").click();
        EXPECT_FALSE(dialog.changed());
        EXPECT_EQ(ctx.settings.user.softFont, u"");
    }
    // A listed name typed in another case: the listed font, written.
    FontDialog dialog(ctx, tips);
    auto& fonts = child<QComboBox>(dialog, "Combo1");
    // The last listed name, typed in upper case, is matched without regard to case and replaced by
    // the list's own spelling before OK stores and writes it.
    const QString listed = fonts.itemText(fonts.count() - 1);
    fonts.lineEdit()->setText(listed.toUpper());
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
    QApplication::sendEvent(fonts.lineEdit(), &release);
    EXPECT_EQ(fonts.currentText(), listed);
    child<QPushButton>(dialog, "CommandOK").click();
    EXPECT_TRUE(dialog.changed());
    EXPECT_EQ(ctx.settings.user.softFont, listed.toStdU16String());
    EXPECT_EQ(readSetupText(ctx, "Soft_Font"), listed.toStdU16String());

    // Opened again: the font is selected.
    FontDialog again(ctx, tips);
    EXPECT_EQ(child<QComboBox>(again, "Combo1").currentText(), listed);
    child<QPushButton>(again, "CommandOK").click();
    EXPECT_TRUE(again.changed());
}

} // namespace
} // namespace qm
