// The APRS settings window on the offscreen platform: as the user sees it
// (a picture, Frm_APRS_<language>.png in the build folder's screenshots),
// the option switches that disable the fixed beacon and hide the received
// packet types, and opened from the page tree: the call-sign list edited in
// place, OK storing the record and the altitude unit, Cancel storing
// nothing.

#include "aprs/ui/aprs_settings_form.h"

#include "app/file_commands.h"
#include "app/help_tips.h"
#include "app/program_state.h"
#include "app/ui/list_grids.h"
#include "app/ui/main_commands.h"
#include "app/ui/main_window.h"
#include "app/ui/page_tree_view.h"
#include "codeplug/data_set.h"
#include "program/language.h"
#include "program/program_context.h"
#include "program/program_lang_texts.h"
#include "program/settings.h"
#include "support/modal_dialogs.h"
#include "support/program_folder.h"
#include "support/qt_application.h"
#include "support/recorded_tips.h"
#include "support/scripted_ui.h"
#include "support/widget_controls.h"
#include "support/window_check.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::whenShown;

using test::child;

// Only the press is sent, with no release. That is enough for a line edit to type the text or to
// act on Return and Backspace.
void press(QWidget& target, int key, const QString& text = {})
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&target, &down);
}

// Focusing and selecting all first makes the typed characters replace the box's text. With no
// keys, a Backspace deletes the selection and leaves the box empty. Typing key by key sends every
// character through the box's own input checks.
void typeOver(QLineEdit& target, const QString& keys)
{
    target.setFocus(Qt::OtherFocusReason);
    target.selectAll();
    if (keys.isEmpty())
        press(target, Qt::Key_Backspace);
    for (QChar c : keys)
        press(target, 0, QString(c));
}

// All three extended options are on, so every control the tests use is shown. The record has a
// nonzero first talk group so that OK can store. It also has 1000 feet of altitude to convert, the
// fixed position on, and one call-sign entry with a sign.
class AprsSettingsWindow : public ::testing::Test {
protected:
    AprsSettingsWindow()
    {
        ctx.settings.extendedOptions[ExtAprs] = 1;
        ctx.settings.extendedOptions[ExtGps] = 1;
        ctx.settings.extendedOptions[ExtAnalogAprsRx] = 1;
        APRSData& a = ctx.working->Aprs;
        a.DestAdd.assign(u"APZX19");
        a.DigiUpTg[0] = 9;
        a.AprsAltitude = 1000;
        a.FixPoinsion = 1;
        a.AprsCallList[0].CallSign.assign(u"BG5ABC");
        a.AprsCallList[0].Enable = 1;
    }

    void useLanguage(int langIndex)
    {
        ctx.settings.language = languageOfIndex(langIndex);
        // The texts are read for the language in use, so forgetting them makes the next form load
        // the new language.
        texts.forget();
    }

    QApplication& app = test::qtApplication();
    test::ProgramFolder dir;
    ProgramState state{dir.path(), dir.config()};
    ProgramContext& ctx = state.ctx;
    ProgramLangTexts texts{ctx};
    test::RecordedTips tips;
    test::ScriptedUi ui;
};

TEST_F(AprsSettingsWindow, ShowsItsTextsWholeInEveryLanguage)
{
    // Every language must show its texts whole, and screenshots are saved only for languages 1 and
    // 4.
    for (int langIndex : {1, 2, 3, 4, 5}) {
        useLanguage(langIndex);
        AprsSettingsForm form(ctx, texts, ui, tips);
        test::showWhole(form);
        test::expectRealTextsShownWhole(form);
        if (langIndex == 1 || langIndex == 4)
            test::saveScreenshot(form, QStringLiteral("Frm_APRS_%1").arg(langIndex == 1 ? "english" : "German"));
    }
}

// Under every other language each text that has a language text shows it;
// the call-sign list's on/off cells ("On", "Off") and the position tabs
// ("ddd.mm.mm", "ddd.ddddd") read the same in every language, as designed.
TEST_F(AprsSettingsWindow, ShowsItsTextsInTheLanguageChosen)
{
    for (int langIndex : {2, 3, 4, 5}) {
        useLanguage(langIndex);
        AprsSettingsForm form(ctx, texts, ui, tips);
        form.show();
        QApplication::processEvents();
        // Any text still in English must be one of the two kinds allowed above: an On or Off cell
        // in column 1 of the call-sign grid, or a position tab.
        for (const test::ShownText& left : test::textsLeftInEnglish(form, ctx)) {
            const QString where = QString::fromStdString(left.where);
            const bool onOffCell = where.contains(QRegularExpression(QStringLiteral("^MSHFlexGrid1 \\d+,1$"))) &&
                                   (left.text == "On" || left.text == "Off");
            const bool positionTab = where.startsWith(QStringLiteral("SSTab1 tab "));
            EXPECT_TRUE(onOffCell || positionTab)
                << ctx.settings.language.langFile << " " << left.where << ": " << left.text.toStdString();
        }
    }
}

TEST_F(AprsSettingsWindow, OptionSwitchesDisableTheFixedBeaconAndHideTheReceivedTypes)
{
    // All four mixes of GPS and analog receive are tried. Without GPS the list ComboBox1_8 is
    // disabled. Without analog receive the grid and Check1_8 are hidden. The form is shown first
    // so that isVisible reflects the option.
    for (int gps : {0, 1}) {
        for (int rx : {0, 1}) {
            ctx.settings.extendedOptions[ExtGps] = static_cast<std::uint8_t>(gps);
            ctx.settings.extendedOptions[ExtAnalogAprsRx] = static_cast<std::uint8_t>(rx);
            AprsSettingsForm form(ctx, texts, ui, tips);
            form.show();
            EXPECT_EQ(child<QComboBox>(form, QStringLiteral("ComboBox1_8")).isEnabled(), gps != 0);
            EXPECT_EQ(child<QTableWidget>(form, QStringLiteral("MSHFlexGrid1")).isVisible(), rx != 0);
            EXPECT_EQ(child<QCheckBox>(form, QStringLiteral("Check1_8")).isVisible(), rx != 0);
        }
    }
}

// The main window with its page tree, the APRS window opened from it.
class AprsFromTheTree : public AprsSettingsWindow {
protected:
    // The main window gets its page tree and its dialog commands connected, so clicking the tree
    // node opens the APRS form as the user would. The file command hooks refresh the grids.
    AprsFromTheTree()
    {
        window = std::make_unique<MainWindow>(ctx, ui, appTips);
        files = std::make_shared<FileCommands>(ctx, state.otherModels, ui,
                                               FileCommandHooks{[this] { window->grids().showListByData(); },
                                                                [this] { window->grids().showCaption(); }});
        connectDialogCommands(*window, state, ui, appTips, files);
        window->loadShowTree();
    }

    // Emitting a click on node N29 opens the form. Tests register whenShown first, because the
    // form is handled inside this call and the record is checked after the call returns.
    void open() { emit window->tree().itemClicked(window->tree().node(QLatin1String("N29")), 0); }

    HelpTips appTips{ctx};
    std::unique_ptr<MainWindow> window;
    std::shared_ptr<FileCommands> files;
};

TEST_F(AprsFromTheTree, OkStoresTheCallSignListTheBoxesAndTheAltitudeUnit)
{
    whenShown<AprsSettingsForm>([](AprsSettingsForm& form) {
        form.activateWindow();
        QApplication::processEvents();
        auto& calls = child<QTableWidget>(form, QStringLiteral("MSHFlexGrid1"));
        // Column 2 holds the call sign and column 3 the SSID.
        calls.setCurrentCell(1, 3);  // no call sign: no editor
        EXPECT_FALSE(child<QComboBox>(form, QStringLiteral("ComboBox5")).isVisible());
        calls.setCurrentCell(1, 2);
        QLineEdit& sign = child<QLineEdit>(form, QStringLiteral("Text3"));
        ASSERT_TRUE(sign.isVisible());
        typeOver(sign, QStringLiteral("N0CALL"));
        // Return stores the sign in the cell and moves to the SSID column. That column's combo box
        // then appears for the same row.
        press(sign, Qt::Key_Return);
        EXPECT_EQ(calls.item(1, 2)->text(), QStringLiteral("N0CALL"));
        EXPECT_EQ(calls.currentColumn(), 3) << "Enter moves on to the SSID";
        QComboBox& ssid = child<QComboBox>(form, QStringLiteral("ComboBox5"));
        ASSERT_TRUE(ssid.isVisible());
        ssid.setCurrentIndex(7);
        // Moving the focus back to the grid puts the chosen SSID into the cell.
        calls.setFocus(Qt::OtherFocusReason);
        EXPECT_EQ(calls.item(1, 3)->text(), QStringLiteral("-7"));

        // Picking meters turns the shown 1000 feet into 305. After OK the record holds 1001 feet
        // with unit 1, and the unit is kept in the context and in the setup file.
        child<QComboBox>(form, QStringLiteral("ComboBox1_37")).setCurrentIndex(1);
        EXPECT_EQ(child<QLineEdit>(form, QStringLiteral("Text1")).text(), QStringLiteral("305"));
        // The path box turns typed letters into capitals. The destination box refuses "ab" and
        // keeps APZX19.
        typeOver(child<QLineEdit>(form, QStringLiteral("TextBox1_3")), QStringLiteral("wide1-1"));
        EXPECT_EQ(child<QLineEdit>(form, QStringLiteral("TextBox1_3")).text(), QStringLiteral("WIDE1-1"));
        typeOver(child<QLineEdit>(form, QStringLiteral("TextBox1_1")), QStringLiteral("ab"));
        EXPECT_EQ(child<QLineEdit>(form, QStringLiteral("TextBox1_1")).text(), QStringLiteral("APZX19"))
            << "capitals and digits only";
        // Check1_2 sets receive filter 2, as the check after OK shows.
        child<QCheckBox>(form, QStringLiteral("Check1_2")).setChecked(true);
        child<QPushButton>(form, QStringLiteral("CommandOK")).click();
    });
    open();
    const APRSData& a = ctx.working->Aprs;
    EXPECT_EQ(a.AprsCallList[1].CallSign.text(), u"N0CALL");
    EXPECT_EQ(a.AprsCallList[1].SSID, 7);
    EXPECT_EQ(a.AprsAltitude, 1001);
    EXPECT_EQ(a.AprsAltUnit, 1);
    EXPECT_EQ(a.GateAdd.text(), u"WIDE1-1");
    EXPECT_EQ(a.AprsRxFilter[2], 1);
    EXPECT_EQ(ctx.highunit, 1);
    EXPECT_EQ(readSetupInt16(ctx, "highunit", 0), 1);
}

TEST_F(AprsFromTheTree, OkRefusesAnEmptyFirstTalkGroupAndCancelStoresNothing)
{
    // A copy of the record as it was before, compared whole at the end.
    const APRSData before = ctx.working->Aprs;
    whenShown<AprsSettingsForm>([this](AprsSettingsForm& form) {
        form.activateWindow();
        QApplication::processEvents();
        // With the first talk group emptied, OK shows message 99130 and the form stays open. The
        // unit is changed first so the end can check that it was not kept.
        typeOver(child<QLineEdit>(form, QStringLiteral("TextBox1_11")), {});
        child<QComboBox>(form, QStringLiteral("ComboBox1_37")).setCurrentIndex(1);
        child<QPushButton>(form, QStringLiteral("CommandOK")).click();
        EXPECT_TRUE(form.isVisible()) << "the window stays open";
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, texts.text(langKey(99130)));

        // These changes would show if they were stored: filter 0 is checked, and entry 0's call
        // sign is cleared, which turns its cell Off at once. Cancel then drops them all.
        child<QCheckBox>(form, QStringLiteral("Check1_0")).setChecked(true);
        auto& calls = child<QTableWidget>(form, QStringLiteral("MSHFlexGrid1"));
        calls.setCurrentCell(0, 2);
        typeOver(child<QLineEdit>(form, QStringLiteral("Text3")), {});
        calls.setFocus(Qt::OtherFocusReason);
        EXPECT_EQ(calls.item(0, 1)->text(), QStringLiteral("Off"));
        child<QPushButton>(form, QStringLiteral("CommandCancel")).click();
    });
    open();
    EXPECT_EQ(ctx.working->Aprs, before);
    EXPECT_EQ(ctx.highunit, 0);
    // Cancel wrote nothing for highunit to the setup file.
    EXPECT_EQ(readSetupText(ctx, "highunit"), u"");
}

} // namespace
} // namespace qm
