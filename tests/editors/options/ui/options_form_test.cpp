// The optional settings window on the offscreen platform: its pages as the
// user sees them (a picture of each, FrmOptSetting_<language>_<page>.png in
// the build folder's screenshots), the widgets following the model, the
// box keys, the focus moves, the help tags and playing a tone.

#include "editors/options/ui/options_form.h"

#include "editors/options/ui/page_tabs.h"

#include "codeplug/data_set.h"
#include "common/help_tip_requests.h"
#include "program/language.h"
#include "program/new_code_plug.h"
#include "program/program_context.h"
#include "program/program_lang_texts.h"
#include "support/program_folder.h"
#include "support/qt_application.h"
#include "support/recorded_tips.h"
#include "support/wait_until.h"
#include "support/window_check.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace qm {
namespace {

using test::RecordedTips;

class OptionsFormTest : public ::testing::Test {
protected:
    OptionsFormTest()
    {
        initAllData(ctx);
        for (int s : {5, 6, 7, 8})
            ctx.settings.extendedOptions[s] = 1;
    }

    std::unique_ptr<OptionsForm> openForm()
    {
        // The quick-help callback copies the view into quickHelp, an owning string, so the test
        // can still read the last help sentence after the callback has returned.
        auto form = std::make_unique<OptionsForm>(ctx, texts, tips,
                                                  [this](std::u16string_view s) { quickHelp = std::u16string(s); });
        form->show();
        // Showing the window and then processing events lets the layout settle before the
        // content's size hint is read.
        QApplication::processEvents();
        // The whole window, as a screen large enough shows it.
        const QWidget* content = form->findChild<QScrollArea*>()->widget();
        // expandedTo keeps the larger of each dimension: a hint of 900x700 on an 800x800 window
        // gives 900x800. The window therefore only grows, and the text and screenshot checks see
        // every widget without scrolling.
        form->resize(content->sizeHint().expandedTo(form->size()));
        QApplication::processEvents();
        return form;
    }

    // Looks the named widget up among all descendants of the window, and records a failure naming
    // it when none matches, so a renamed widget is reported by its name.
    template <class Control>
    static Control& child(const QWidget& window, const QString& name)
    {
        auto* control = window.findChild<Control*>(name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        return *control;
    }
    // The index is a name suffix: combo(form, 55) looks up ComboBox1_55 and cell(form, 5) looks up
    // TextBox1_5.
    static QComboBox& combo(const QWidget& form, int n) { return child<QComboBox>(form, QStringLiteral("ComboBox1_%1").arg(n)); }
    static QLineEdit& cell(const QWidget& form, int i) { return child<QLineEdit>(form, QStringLiteral("TextBox1_%1").arg(i)); }

    // Only a key press is sent, and sendEvent delivers it synchronously, so the widget's key
    // handling has run when press returns. text is the typed character the boxes' character rules
    // look at; it stays empty for keys such as Return.
    static void press(QWidget& target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
    {
        QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(&target, &down);
    }

    // True once the widget has the focus (a cell hands it on by a timer).
    static bool getsFocus(const QWidget& widget)
    {
        return test::waitUntil([&widget] { return widget.hasFocus(); });
    }
    // No focus move is under way: no timer of the window runs, and what
    // the event loop held is done.
    static bool settled(const QWidget& window)
    {
        QApplication::processEvents();
        const auto timers = window.findChildren<QTimer*>();
        // Every QTimer child of the window must be inactive, meaning no delayed focus hand-on is
        // pending; only then may a test conclude that the focus stays where it is.
        return std::ranges::none_of(timers, [](const QTimer* t) { return t->isActive(); });
    }

    // Members are initialised in declaration order: the application object comes first, the folder
    // exists before the context is built from its path and config, and texts is built after the
    // context it takes.
    QApplication& app = test::qtApplication();
    test::ProgramFolder dir;
    ProgramContext ctx{dir.path(), dir.config()};
    ProgramLangTexts texts{ctx};
    // Help-tip requests are recorded here; the tests read the forms, tabs and controls it holds,
    // the latest last.
    RecordedTips tips;
    std::u16string quickHelp;
};

TEST_F(OptionsFormTest, EveryPageShowsItsTextsWhole)
{
    for (int langIndex : {1, 4}) {
        ctx.settings.language = languageOfIndex(langIndex);
        texts.forget();
        auto form = openForm();
        // The language part of each picture's name is the language file name up to its first dot,
        // so a file named X.Y gives X.
        const QString language = QString::fromStdString(ctx.settings.language.langFile).section('.', 0, 0);
        EXPECT_EQ(form->windowTitle().toStdU16String(), getLangText(ctx, langKey(30100)));
        auto& tabs = child<PageTabs>(*form, QStringLiteral("SSTab1"));
        // Asserted rather than expected, because the page loop below relies on this count.
        ASSERT_EQ(tabs.count(), 17);
        for (int page = 0; page < tabs.count(); ++page) {
            tabs.setCurrentIndex(page);
            EXPECT_FALSE(tabs.tabText(page).isEmpty());
            test::expectRealTextsShownWhole(*form);
            // The page number is padded to two digits with zeros, so page 3 becomes 03 and the
            // pictures sort in page order.
            test::saveScreenshot(*form, QStringLiteral("FrmOptSetting_%1_%2").arg(language).arg(page, 2, 10, QLatin1Char('0')));
        }
        EXPECT_EQ(tips.forms.back(), u"FrmOptSetting");
    }
}

TEST_F(OptionsFormTest, WidgetsFollowTheModel)
{
    ctx.working->Globe.Option.DSP = 0;
    ctx.working->Globe.Option.VOX = 1;
    auto form = openForm();
    // With the stored DSP of 0 and VOX of 1, the window opens with combo 1 disabled and combo 55
    // holding one entry.
    EXPECT_FALSE(combo(*form, 1).isEnabled());
    EXPECT_EQ(combo(*form, 55).count(), 1);

    // Choices reach other widgets through the model. Index 1 in combo 0 enables combo 1, and index
    // 0 in combo 3 gives combo 55 three entries. Combo 55's current index equals the model's
    // selected entry, and the model's record now reads VOX 0.
    combo(*form, 0).setCurrentIndex(1);
    EXPECT_TRUE(combo(*form, 1).isEnabled());
    combo(*form, 3).setCurrentIndex(0);
    EXPECT_EQ(combo(*form, 55).count(), 3);
    EXPECT_EQ(combo(*form, 55).currentIndex(), form->model().choice(55).selected);
    EXPECT_EQ(form->model().recordC().VOX, 0);

    // Widgets that no page holds are not made.
    for (int n : {7, 33, 56, 116, 122})
        EXPECT_EQ(form->findChild<QComboBox*>(QStringLiteral("ComboBox1_%1").arg(n)), nullptr) << n;
}

TEST_F(OptionsFormTest, SwitchesAndBandHideWhatTheyGovern)
{
    // Extended options 5 and 6 are cleared, while 7 and 8 stay on from the fixture.
    ctx.settings.extendedOptions[6] = 0;
    ctx.settings.extendedOptions[5] = 0;
    auto form = openForm();
    auto& bluetooth = child<QGroupBox>(*form, QStringLiteral("FraBT"));
    EXPECT_TRUE(bluetooth.isHidden());
    EXPECT_TRUE(bluetooth.title().isEmpty());
    EXPECT_TRUE(child<QLineEdit>(*form, QStringLiteral("TextBox7")).isHidden());
    EXPECT_TRUE(child<QLineEdit>(*form, QStringLiteral("TextBox4_2")).isHidden()) << "band code 0: the UHF pair";
    EXPECT_FALSE(child<QLineEdit>(*form, QStringLiteral("TextBox4_0")).isHidden());
    EXPECT_TRUE(child<QLabel>(*form, QStringLiteral("Label5_3")).isHidden());
    EXPECT_TRUE(combo(*form, 168).isHidden());
}

TEST_F(OptionsFormTest, PowerOnCellsTakeCapitalsAndMoveOn)
{
    auto form = openForm();
    // Processing events lets the switch to page 8 finish before a cell takes the focus.
    child<PageTabs>(*form, QStringLiteral("SSTab1")).setCurrentIndex(8);
    QApplication::processEvents();

    cell(*form, 5).setFocus();
    // A lower-case a is kept as a capital A. The focus reaches the next cell by a timer, hence
    // getsFocus rather than an immediate hasFocus.
    press(cell(*form, 5), Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    EXPECT_EQ(cell(*form, 5).text(), "A");
    EXPECT_TRUE(getsFocus(cell(*form, 6)));

    press(cell(*form, 6), Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
    EXPECT_TRUE(getsFocus(cell(*form, 7)));
    cell(*form, 6).setFocus();
    press(cell(*form, 6), Qt::Key_NumberSign, Qt::NoModifier, QStringLiteral("#"));
    // settled first makes sure no timer is still about to move the focus, so the hasFocus check
    // below cannot pass too early.
    EXPECT_TRUE(settled(*form));
    EXPECT_TRUE(cell(*form, 6).hasFocus()) << "a rejected character stays";
    press(cell(*form, 6), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    EXPECT_TRUE(getsFocus(cell(*form, 7))) << "a blank moves on";
    EXPECT_EQ(cell(*form, 6).text(), "B");

    cell(*form, 13).setFocus();
    // Cell 13 hands on to cell 14, on the second line, and cell 27 hands on past the cells to
    // combo 45.
    press(cell(*form, 13), Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
    EXPECT_TRUE(getsFocus(cell(*form, 14))) << "the second line";
    cell(*form, 27).setFocus();
    press(cell(*form, 27), Qt::Key_2, Qt::NoModifier, QStringLiteral("2"));
    EXPECT_TRUE(getsFocus(combo(*form, 45))) << "the password choice";
}

TEST_F(OptionsFormTest, BoxesTakeNoPasteKeysAndOnlyTheirCharacters)
{
    auto form = openForm();
    auto& password = child<QLineEdit>(*form, QStringLiteral("TextBox2"));
    password.setFocus();
    password.clear();
    QApplication::clipboard()->setText(QStringLiteral("12ab34"));
    // The Ctrl+V press, whose text is the control character 0x16, adds nothing. paste() takes the
    // clipboard through the box's character rule, so 12ab34 becomes 1234.
    press(password, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    EXPECT_TRUE(password.text().isEmpty()) << "the paste key is ignored";
    password.paste();  // as the context menu does
    EXPECT_EQ(password.text(), "1234");
    // A key press carrying é adds nothing; the box keeps its four digits.
    press(password, Qt::Key_E, Qt::NoModifier, QString(QChar(0x00e9)));
    EXPECT_EQ(password.text(), "1234");

    auto& limit = child<QLineEdit>(*form, QStringLiteral("TextBox4_0"));
    child<PageTabs>(*form, QStringLiteral("SSTab1")).setCurrentIndex(12);
    QApplication::processEvents();
    limit.setFocus();
    limit.selectAll();
    // Inserting over a full selection replaces the text, and from 500 MHz only 500 is kept.
    limit.insert(QStringLiteral("500 MHz"));
    EXPECT_EQ(limit.text(), "500");
    // Return takes the focus out of the box, and leaving it rewrites 500 as 480.00000, with five
    // decimals.
    press(limit, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(limit.hasFocus()) << "Enter moves on";
    EXPECT_EQ(limit.text(), "480.00000") << "checked when left";
}

TEST_F(OptionsFormTest, TabbingOutOfAPageReachesOk)
{
    auto form = openForm();
    auto& tabs = child<PageTabs>(*form, QStringLiteral("SSTab1"));
    auto& ok = child<QPushButton>(*form, QStringLiteral("CommandOK"));
    tabs.setCurrentIndex(3);
    QApplication::processEvents();
    combo(*form, 40).setFocus();
    QApplication::processEvents();
    // Clearing the focus and then sending a FocusOut with the Tab reason acts as Tab leaving combo
    // 40, the last choice of page 3; the window answers by handing the focus to OK.
    form->focusWidget()->clearFocus();
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&combo(*form, 40), &out);
    QApplication::processEvents();
    EXPECT_TRUE(getsFocus(ok)) << "the page's last choice";

    tabs.setCurrentIndex(12);
    QApplication::processEvents();
    auto& end = child<QLineEdit>(*form, QStringLiteral("TextBox4_3"));
    combo(*form, 28).setFocus();
    // The same event object is reused. Sent to TextBox4_3 on page 12 while combo 28 holds the
    // focus, it still leads to OK.
    QApplication::sendEvent(&end, &out);
    EXPECT_TRUE(getsFocus(ok));

    tabs.setCurrentIndex(6);
    QApplication::processEvents();
    // Leaving page 6's tab with the Tab reason moves the focus forward into the page, to combo
    // 115.
    QApplication::sendEvent(&tabs.tab(6), &out);
    QApplication::processEvents();
    EXPECT_TRUE(getsFocus(combo(*form, 115))) << "the page's first choice";
}

TEST_F(OptionsFormTest, ControlsCarryTheirHelpTags)
{
    ctx.settings.language = languageOfIndex(1);
    auto form = openForm();
    auto& tabs = child<PageTabs>(*form, QStringLiteral("SSTab1"));
    tabs.setCurrentIndex(5);
    QApplication::processEvents();
    // Showing page 5 records tab 5 with the tips.
    EXPECT_EQ(tips.tabs.back(), 5);
    combo(*form, 14).setFocus();
    QApplication::processEvents();
    // Only two tags are recorded, and in this order: the focused control's own tag, then its
    // page's tag.
    EXPECT_EQ(tips.controls, (std::vector<std::u16string>{u"PF1ShortKey", u"TAB5"}));

    // A key's help sentence, while the texts are the English names.
    combo(*form, 15).setCurrentText(QStringLiteral("Sub PTT"));
    // Setting combo 15's text selects the matching key. The window passes that key's help sentence
    // to the quick-help callback, and combo 20 is disabled after that choice.
    EXPECT_EQ(quickHelp,
              u"Sub channel PTT, press to start the call on sub channel (NOTE: On PF1 - PF2 - PF3 Keys Only)");
    EXPECT_FALSE(combo(*form, 20).isEnabled());
}

TEST_F(OptionsFormTest, PlayChecksTheTonesAndPlaysWithoutBlocking)
{
    auto form = openForm();
    auto& frequency = child<QLineEdit>(*form, QStringLiteral("TextBox5_21"));
    frequency.setText(QStringLiteral("4000"));
    // setText does not emit textEdited, so the test emits it by hand to run the window's edit
    // handling as typing would.
    emit frequency.textEdited(frequency.text());
    auto& play = child<QPushButton>(*form, QStringLiteral("Command_Play_4"));
    // Clicking Play checks the tone first: 4000 is brought down to 3000 both in the box and in the
    // model's tone tips.
    play.click();
    EXPECT_EQ(frequency.text(), "3000");
    EXPECT_EQ(form->model().partA().ToneTip5[1].Freq, 3000);
    EXPECT_FALSE(play.isEnabled()) << "while playing";
    // The button comes back once the tone is done; waitUntil gives it that time.
    EXPECT_TRUE(test::waitUntil([&play] { return play.isEnabled(); })) << "after playing, or at once without a device";
    EXPECT_EQ(ctx.working->ToneTips.ToneTip5[1].Freq, 0) << "only OK writes the data";
}

} // namespace
} // namespace qm
