// The 5-tone window and its user tones dialog on the offscreen platform: a
// picture of each (Frm5Tone_<language>.png, Frm5ToneDefTS_<language>.png in
// the build folder's screenshots), the special call reset question, the
// double-click guards, the code editor's keys, Enter from the last row,
// the Special buttons against a stand-in dialog, a refused and an accepted
// OK (from the page tree, with the channels' references repaired) and
// Cancel storing nothing.

#include "editors/signalling/ui/five_tone_form.h"
#include "editors/signalling/ui/five_tone_user_tones_dialog.h"

#include "app/file_commands.h"
#include "app/help_tips.h"
#include "app/program_state.h"
#include "app/ui/list_grids.h"
#include "app/ui/main_commands.h"
#include "app/ui/main_window.h"
#include "app/ui/page_tree_view.h"
#include "codeplug/data_set.h"
#include "common/ui/qt_text.h"
#include "program/language.h"
#include "program/new_code_plug.h"
#include "program/program_context.h"
#include "program/program_lang_texts.h"
#include "support/modal_dialogs.h"
#include "support/numbered_texts.h"
#include "support/program_folder.h"
#include "support/qt_application.h"
#include "support/recorded_tips.h"
#include "support/scripted_ui.h"
#include "support/widget_controls.h"
#include "support/window_check.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::whenShown;
using test::child;
using test::box;
using test::press;

// The encode grid, found by its object name.
QTableWidget& grid(const QWidget& w) { return child<QTableWidget>(w, QStringLiteral("MSHFlexGrid1")); }
// Rows count from 1 as the grid numbers them, so row 1 is the table's row 0.
QString cell(const QWidget& w, int row, int column) { return grid(w).item(row - 1, column)->text(); }
void click(const QWidget& w, const char* name) { child<QPushButton>(w, QLatin1String(name)).click(); }

// Each character goes as its own key press with key code 0 and the character as text, so the
// editor's key filter judges each one.
void typeInto(QLineEdit& target, const QString& keys)
{
    for (QChar c : keys)
        press(target, 0, QString(c));
}

// A double-click on a cell of the encode grid (row 1..100).
void doubleClick(QWidget& w, int row, int column)
{
    // Only an enabled cell becomes current, but the double-click is emitted either way, so the
    // window's own guards decide what a click on a disabled cell does.
    QTableWidget& g = grid(w);
    if (g.item(row - 1, column)->flags() & Qt::ItemIsEnabled)
        g.setCurrentCell(row - 1, column);
    emit g.cellDoubleClicked(row - 1, column);
    // Lets the window's answer to the double-click, a question or an editor shown, finish before
    // the checks.
    QApplication::processEvents();
}

void setEntry(Tone5EncodeEntry& e, std::u16string_view code)
{
    e.Valid = 1;
    e.Tones.assign(code);
    // ToneCount follows the code's length: "E112345E4142" gives 12.
    e.ToneCount = static_cast<std::uint8_t>(code.size());
    e.ToneLong = 70;
}

class FiveToneWindow : public ::testing::Test {
protected:
    FiveToneWindow()
    {
        initAllData(ctx);
        Tone5Data& t = ctx.working->Globe.Tone5;
        // The own ID is 12345; the PTT ID codes composed below end with it.
        t.UncodeTones.assign(u"12345");
        setEntry(t.Info[0], u"123");
        // Rows 2 and 3 hold codes the window treats as special calls, as the reset question on
        // them shows; row 1's plain 123 opens for editing at once.
        setEntry(t.Info[1], u"E112345E4142");
        setEntry(t.Info[2], u"E612345");
    }

    void useLanguage(int langIndex)
    {
        ctx.settings.language = languageOfIndex(langIndex);
        // forget drops the texts read under the previous language, so the next lookups read the
        // new one.
        texts.forget();
    }

    // The window over the working data, the Special buttons opening a
    // stand-in that composes a PTT ID call into entry 5 or the PTT ID box.
    std::unique_ptr<FiveToneForm> form()
    {
        // Each target the window asks for is recorded; for an encode entry the opener writes entry
        // 5 and shows it on row 5 captioned PTTID, for any other target it gives the window "E6"
        // followed by the own ID.
        SpecialCallOpener special = [this](QWidget&, SpecialCallHost& host, SpecialCallTarget target) {
            specialTargets.push_back(target);
            if (target == SpecialCallTarget::EncodeEntry) {
                setEntry(host.workingTone5().Info[4], u"E6SelfID");
                host.showSpecialEntry(5, u"PTTID", u"");
            } else {
                host.setPttIdCode(target, u"E6" + host.selfId());
            }
        };
        auto f = std::make_unique<FiveToneForm>(ctx, texts, ui, tips, [this](GridRefills) { ++refills; },
                                                std::move(special));
        f->show();
        // The window is made active so that focus changes reach its controls.
        f->activateWindow();
        QApplication::processEvents();
        return f;
    }

    // The application is declared first so it exists before any widget; dir comes before state,
    // which uses its path, and ctx and texts depend on state in turn.
    QApplication& app = test::qtApplication();
    test::ProgramFolder dir;
    ProgramState state{dir.path(), dir.config()};
    ProgramContext& ctx = state.ctx;
    ProgramLangTexts texts{ctx};
    test::RecordedTips tips;
    test::ScriptedUi ui;
    std::vector<SpecialCallTarget> specialTargets;
    int refills = 0;
};

TEST_F(FiveToneWindow, BothDialogsShowTheirTextsWhole)
{
    for (int langIndex : {1, 2, 3, 4, 5}) {
        useLanguage(langIndex);
        // The picture's name takes the language file's name up to its first dot.
        const QString language =
            QString::fromStdString(languageOfIndex(langIndex).langFile).section('.', 0, 0);
        const bool picture = langIndex == 1 || langIndex == 5;
        // No refill callback and an opener that does nothing: only the texts are looked at.
        FiveToneForm f(ctx, texts, ui, tips, {}, [](QWidget&, SpecialCallHost&, SpecialCallTarget) {});
        test::showWhole(f);
        test::expectRealTextsShownWhole(f);
        if (picture)
            test::saveScreenshot(f, QStringLiteral("Frm5Tone_") + language);
        FiveToneUserTonesDialog tones(ctx, texts, ctx.working->Globe.Tone5.DefineTS, &f);
        test::expectRealTextsShownWhole(tones);
        if (picture)
            test::saveScreenshot(tones, QStringLiteral("Frm5ToneDefTS_") + language);
    }
}

// Under every other language each text that has a language text shows it;
// the decode and encode frames keep their captions "Decode" and "Encode" in
// every language, as designed.
TEST_F(FiveToneWindow, BothDialogsShowTheirTextsInTheLanguageChosen)
{
    for (int langIndex : {2, 3, 4, 5}) {
        useLanguage(langIndex);
        SCOPED_TRACE(ctx.settings.language.langFile);
        FiveToneForm f(ctx, texts, ui, tips, {}, [](QWidget&, SpecialCallHost&, SpecialCallTarget) {});
        f.show();
        FiveToneUserTonesDialog tones(ctx, texts, ctx.working->Globe.Tone5.DefineTS, &f);
        tones.show();
        QApplication::processEvents();
        std::vector<std::string> left;
        // Both windows are searched, and each text still in English is named by where it was
        // found.
        for (const QWidget* window : {static_cast<QWidget*>(&f), static_cast<QWidget*>(&tones)}) {
            for (const test::ShownText& shown : test::textsLeftInEnglish(*window, ctx))
                left.push_back(shown.where + ": " + shown.text.toStdString());
        }
        EXPECT_EQ(left, (std::vector<std::string>{"Frame4: Decode", "Frame5: Encode"}));
    }
}

TEST_F(FiveToneWindow, ResettingASpecialCallAsksFirstAndOpensTheCodeEditor)
{
    auto f = form();
    EXPECT_EQ(cell(*f, 2, 1), qtext(texts.text(langKey(60073, LangSection::Option))));
    // Cancel to the reset question leaves the row and its code as they were.
    ui.answers = {Answer::Cancel};
    doubleClick(*f, 2, 2);
    ASSERT_EQ(ui.texts(), std::vector<std::string>{"Reset Special Call of this channel,OK or Not?"});
    EXPECT_FALSE(box(*f, QStringLiteral("Text3")).isVisible());
    EXPECT_FALSE(cell(*f, 2, 1).isEmpty());

    // With OK the code is reset: the cell empties and ToneCount falls to 0, yet the entry stays in
    // use and the code editor opens empty.
    ui.answers = {Answer::Ok};
    doubleClick(*f, 3, 2);
    EXPECT_EQ(cell(*f, 3, 1), QString());
    EXPECT_EQ(f->model().data().Info[2].ToneCount, 0);
    EXPECT_EQ(f->model().data().Info[2].Valid, 1);
    QLineEdit& code = box(*f, QStringLiteral("Text3"));
    EXPECT_TRUE(code.isVisible());
    EXPECT_EQ(code.text(), QString());

    // Columns 3 to 5 of a row without a code open nothing.
    doubleClick(*f, 9, 4);
    EXPECT_FALSE(child<QComboBox>(*f, QStringLiteral("ComboBox3")).isVisible());
    // Only the two reset questions were asked; row 9 adds no message.
    EXPECT_EQ(ui.messages.size(), 2u);
}

TEST_F(FiveToneWindow, TheCodeEditorTakesHexDigitsTypedOrPastedAndEnterMovesOn)
{
    auto f = form();
    doubleClick(*f, 1, 2);
    QLineEdit& code = box(*f, QStringLiteral("Text3"));
    ASSERT_TRUE(code.isVisible());
    EXPECT_EQ(code.text(), QStringLiteral("123"));
    code.selectAll();
    // Typed over the selected 123: a is raised to A and the g, not a hex digit, is dropped.
    typeInto(code, QStringLiteral("1a2g"));
    EXPECT_EQ(code.text(), QStringLiteral("1A2")) << "a in capitals, g dropped";
    QApplication::clipboard()->setText(QStringLiteral("99"));
    press(code, Qt::Key_V, {}, Qt::ControlModifier);
    EXPECT_EQ(code.text(), QStringLiteral("1A2")) << "Ctrl+V typed pastes nothing";
    code.selectAll();
    QApplication::clipboard()->setText(QStringLiteral("1a2g"));
    // A paste is taken whole or not at all: one refused character keeps the old text.
    code.paste();
    EXPECT_EQ(code.text(), QStringLiteral("1A2")) << "a paste with a refused character changes nothing";
    QApplication::clipboard()->setText(QStringLiteral("1a2"));
    code.selectAll();
    code.paste();
    EXPECT_EQ(code.text(), QStringLiteral("1A2"));
    // Enter with a code moves one column right and the editor stays shown.
    press(code, Qt::Key_Return);
    EXPECT_EQ(grid(*f).currentColumn(), 3) << "a code: one column on";
    EXPECT_TRUE(code.isVisible());

    // Leaving the editor stores it.
    box(*f, QStringLiteral("Text4_0")).setFocus(Qt::OtherFocusReason);
    // processEvents lets the focus change reach the editor before the checks.
    QApplication::processEvents();
    EXPECT_FALSE(code.isVisible());
    EXPECT_EQ(f->model().data().Info[0].Tones.text(), u"1A2");

    // Enter in an empty code editor on row 100 moves to row 1.
    grid(*f).scrollToBottom();
    // Row 100 is the last row, so Enter from its empty code wraps to the first row, in the code
    // column.
    doubleClick(*f, 100, 2);
    ASSERT_TRUE(code.isVisible());
    press(code, Qt::Key_Return);
    EXPECT_EQ(grid(*f).currentRow(), 0);
    EXPECT_EQ(grid(*f).currentColumn(), 2);

    // The name editor stores and closes when it loses the focus.
    doubleClick(*f, 1, 5);
    QLineEdit& name = box(*f, QStringLiteral("Text6"));
    ASSERT_TRUE(name.isVisible());
    // The tilde and the backslash are dropped from the name.
    typeInto(name, QStringLiteral("Ba~se\\"));
    box(*f, QStringLiteral("Text2")).setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    EXPECT_FALSE(name.isVisible());
    EXPECT_EQ(cell(*f, 1, 5), QStringLiteral("Base"));
}

TEST_F(FiveToneWindow, SpecialButtonsComposeThroughTheDialogAndOkStoresWithTheOwnId)
{
    // Channel 1 is in use and analog, so OK checks its 5-tone reference.
    ctx.working->Channels[0].Valid = 1;
    ctx.working->Channels[0].Type = 0;
    ctx.working->Channels[0].RPGRCODE_5T = 9;  // an entry not in use
    auto f = form();
    doubleClick(*f, 1, 2);
    typeInto(box(*f, QStringLiteral("Text3")), QStringLiteral("77"));
    // Command1 stores the open code editor first, the typed 77 kept as 7E, then opens the special
    // call for an encode entry.
    click(*f, "Command1");
    EXPECT_FALSE(box(*f, QStringLiteral("Text3")).isVisible());
    EXPECT_EQ(f->model().data().Info[0].Tones.text(), u"7E") << "the code editor stored before";
    EXPECT_EQ(cell(*f, 5, 1), QStringLiteral("PTTID"));
    // Command3 asks for the PTT ID end code, which gets E6 and the own ID 12345.
    click(*f, "Command3");
    EXPECT_EQ(box(*f, QStringLiteral("Text4_1")).text(), QStringLiteral("E612345"));
    EXPECT_EQ(specialTargets,
              (std::vector<SpecialCallTarget>{SpecialCallTarget::EncodeEntry, SpecialCallTarget::PttIdEnd}));

    QLineEdit& ownId = box(*f, QStringLiteral("Text2"));
    ownId.setFocus(Qt::OtherFocusReason);
    ownId.selectAll();
    // The own ID box drops the x, leaving 11223.
    typeInto(ownId, QStringLiteral("1x1223"));
    EXPECT_EQ(ownId.text(), QStringLiteral("11223"));
    click(*f, "CommandOK");
    EXPECT_EQ(f->result(), QDialog::Accepted);
    const Tone5Data& stored = ctx.working->Globe.Tone5;
    EXPECT_EQ(stored.UncodeTones.text(), u"11223");
    // On OK the stored codes take the new own ID: entries 3 and 5, which held E612345 and
    // E6SelfID, both hold E61E2E3, while the PTT ID end code keeps E612345.
    EXPECT_EQ(stored.Info[4].Tones.text(), u"E61E2E3") << "the own ID filled in";
    EXPECT_EQ(stored.Info[2].Tones.text(), u"E61E2E3");
    EXPECT_EQ(stored.InfoEnd.Tones.text(), u"E612345");
    EXPECT_EQ(ctx.working->Channels[0].RPGRCODE_5T, 0) << "repaired to the first entry in use";
    // The refill callback runs once, on OK.
    EXPECT_EQ(refills, 1);
}

TEST_F(FiveToneWindow, ClashingKillCodesKeepTheWindowOpenAndCancelStoresNothing)
{
    Tone5Data& t = ctx.working->Globe.Tone5;
    t.InfoCode[1].CodeType = 3;
    t.InfoCode[1].Tones.assign(u"111");
    t.InfoCode[1].ToneCount = 3;
    // A copy of the whole working data, taken before the window opens, for the check after Cancel.
    const auto before = std::make_unique<DataSet>(*ctx.working);
    auto f = form();
    click(*f, "CommandOK");
    EXPECT_TRUE(f->isVisible());
    ASSERT_EQ(ui.messages.size(), 1u) << "no wake-up code";
    EXPECT_EQ(ui.messages[0].text, texts.text(langKey(60300, LangSection::Option)));
    doubleClick(*f, 1, 2);
    // An edit made after the refused OK must be lost on Cancel as well.
    typeInto(box(*f, QStringLiteral("Text3")), QStringLiteral("5"));
    click(*f, "CommandCancel");
    EXPECT_EQ(f->result(), QDialog::Rejected);
    // Cancel leaves every field of the working data as it was, and asks for no refill.
    EXPECT_TRUE(*ctx.working == *before);
    EXPECT_EQ(refills, 0);
}

TEST_F(FiveToneWindow, UserTonesDialogStoresOnOkAndTheTableShowsTheDecodeStandard)
{
    ctx.working->Globe.Tone5.UncodeToneSet = 15;
    // A copy of the stored tones, to show that OK in the dialog reaches only the window's copy.
    const std::array<std::int16_t, 16> stored = ctx.working->Globe.Tone5.DefineTS;
    auto f = form();
    // The handler runs when the next user tones dialog shows, here on the Command4 click below.
    whenShown<FiveToneUserTonesDialog>([](FiveToneUserTonesDialog& d) {
        d.activateWindow();
        QApplication::processEvents();
        QLineEdit& three = box(d, QStringLiteral("Text1_3"));
        three.setFocus(Qt::OtherFocusReason);
        three.selectAll();
        // The box drops the letter and the comma, leaving 1000.
        typeInto(three, QStringLiteral("1a0,00"));
        EXPECT_EQ(three.text(), QStringLiteral("1000"));
        click(d, "CommandOK");
    });
    click(*f, "Command4");
    // The box stores ten times the shown tone: 1000 becomes 10000.
    EXPECT_EQ(f->model().data().DefineTS[3], 10000) << "the focused box stored";
    EXPECT_EQ(ctx.working->Globe.Tone5.DefineTS, stored) << "only the window's copy";
    // The table then lists index 3 with 1000.0, one decimal.
    EXPECT_TRUE(child<QPlainTextEdit>(*f, QStringLiteral("Text1")).toPlainText().contains(QStringLiteral("3 1000.0")));

    whenShown<FiveToneUserTonesDialog>([](FiveToneUserTonesDialog& d) {
        QLineEdit& four = box(d, QStringLiteral("Text1_4"));
        // setText puts 500 in box 4 without typing; Cancel drops it.
        four.setText(QStringLiteral("500"));
        click(d, "CommandCancel");
    });
    click(*f, "Command4");
    EXPECT_EQ(f->model().data().DefineTS[4], stored[4]);
}

TEST_F(FiveToneWindow, OpensFromThePageTree)
{
    // The main window and its commands are built as the program builds them, so the tree click
    // opens the window the way the user opens it.
    HelpTips appTips{ctx};
    MainWindow window(ctx, ui, appTips);
    // The file command hooks do nothing here; no grid refill is watched.
    auto files = std::make_shared<FileCommands>(ctx, state.otherModels, ui, FileCommandHooks{[] {}, [] {}});
    connectDialogCommands(window, state, ui, appTips, files);
    bool opened = false;
    whenShown<FiveToneForm>([&opened](FiveToneForm& f) {
        // Command2's state is read while the window shows, before Cancel closes it.
        opened = child<QPushButton>(f, QStringLiteral("Command2")).isEnabled();
        click(f, "CommandCancel");
    });
    // A click on node N22 of the page tree opens the 5-tone window.
    emit window.tree().itemClicked(window.tree().node(QStringLiteral("N22")), 0);
    EXPECT_TRUE(opened) << "the special call dialog registered";
}

} // namespace
} // namespace qm
