// The AES and ARC4 key, code pair and talker alias dialogs on the offscreen
// platform (Frm_X_EMG_Code_<language>.png, Frm_x_ARC4_..., Frm_X_EMG_Code1_...
// and Frm_TxAlias_... in the build folder's screenshots): their texts whole,
// the key masked until asked for, and the key boxes' typing and paste rules.

#include "editors/contacts/ui/code_pair_dialog.h"
#include "editors/contacts/ui/key_dialog.h"
#include "editors/contacts/ui/talker_alias_dialog.h"

#include "codeplug/digit_text.h"
#include "codeplug/list_type.h"
#include "program/language.h"
#include "program/new_code_plug.h"
#include "program/program_context.h"
#include "support/program_folder.h"
#include "support/qt_application.h"
#include "support/recorded_tips.h"
#include "support/scripted_ui.h"
#include "support/widget_controls.h"
#include "support/window_check.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::press;

// Sends each character as its own key press, with key code 0 and the character as the event text,
// so the box's typing filter sees one character at a time.
void typeKeys(QLineEdit& box, const QString& keys)
{
    for (QChar c : keys)
        press(box, 0, QString(c));
}

class KeyDialogs : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so ctx exists when initAllData fills its
    // data.
    KeyDialogs() { initAllData(ctx); }

    // Loads the dialog's model on the row and shows its window in each of
    // the two languages, English first; check runs on each.
    template <class Dialog, class Make>
    void showInTwoLanguages(const QString& name, int listType, Make make, std::function<void(Dialog&)> check)
    {
        // Language 1 runs first; the dialog is made anew each pass so it takes that language.
        for (int langIndex : {1, 5}) {
            ctx.settings.language = languageOfIndex(langIndex);
            const QString language = QString::fromStdString(ctx.settings.language.langFile).section('.', 0, 0);
            std::unique_ptr<Dialog> dialog = make();
            RecordPosition position;
            position.listType = listType;
            position.row = 1;
            // A negative list type, as the talker alias passes, means no list row: record index -1
            // and no step buttons.
            position.recordIndex = listType < 0 ? -1 : 0;
            position.caption = u"Caption---1";
            position.nextEnabled = true;
            position.stepButtons = listType >= 0;
            dialog->model().load(*ctx.working, position);
            RecordWindow& window = dialog->window();
            window.sync();
            window.show();
            // The window is activated so the focus moves made by the checks take effect within it.
            window.activateWindow();
            QApplication::processEvents();
            test::expectRealTextsShownWhole(window);
            test::saveScreenshot(window, QStringLiteral("%1_%2").arg(name, language));
            // Check runs after the screenshot, so its typing and focus changes are not in the
            // picture.
            check(*dialog);
        }
    }

    // app is declared first so the QApplication exists before any widget; dir precedes ctx, which
    // takes its path and config.
    QApplication& app = test::qtApplication();
    test::ProgramFolder dir;
    ProgramContext ctx{dir.path(), dir.config()};
    test::RecordedTips tips;
    test::ScriptedUi ui;
};

TEST_F(KeyDialogs, AesKeyIsMaskedAndTakesHexadecimalDigitsOnly)
{
    // Key slot 0 is set with number 3 and the key C0FFEE.
    ctx.working->AesKeys[0].KeySet = 1;
    ctx.working->AesKeys[0].KeyNo = 3;
    ctx.working->AesKeys[0].KeyText.assign(u"C0FFEE");
    showInTwoLanguages<KeyDialog>(
        QStringLiteral("Frm_X_EMG_Code"), LtAesKeys,
        [&] { return std::make_unique<KeyDialog>(KeyKind::Aes, ctx, ui, tips); },
        [&](KeyDialog& dialog) {
            RecordWindow& w = dialog.window();
            auto* key = w.findChild<QLineEdit*>(QStringLiteral("Text1"));
            auto* show = w.findChild<QCheckBox*>(QStringLiteral("CheckShowKey"));
            auto* number = w.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
            // ASSERT ends the check early if any of the three widgets is missing.
            ASSERT_TRUE(key && show && number);
            EXPECT_EQ(number->currentText(), "3");
            EXPECT_EQ(key->echoMode(), QLineEdit::Password);
            // Masked, the shown text differs from the stored one.
            EXPECT_NE(key->displayText(), key->text());
            show->click();
            EXPECT_EQ(key->echoMode(), QLineEdit::Normal);
            EXPECT_EQ(key->displayText(), "C0FFEE");

            // Typed: a to f raised, other characters and Ctrl+V swallowed.
            key->setFocus();
            key->end(false);
            // From "a g1-f" only A, 1 and F are kept: the a is raised; the space, g and minus are
            // dropped.
            typeKeys(*key, QStringLiteral("a g1-f"));
            EXPECT_EQ(key->text(), "C0FFEEA1F");
            QApplication::clipboard()->setText(QStringLiteral("12"));
            // The clipboard holds 12, yet Ctrl+V typed into the box adds nothing.
            press(*key, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
            EXPECT_EQ(key->text(), "C0FFEEA1F");
            // Pasted through the menu: the same rule for the whole text.
            QApplication::clipboard()->setText(QStringLiteral("beef"));
            key->paste();
            // beef is pasted as BEEF at the end.
            EXPECT_EQ(key->text(), "C0FFEEA1FBEEF");
            QApplication::clipboard()->setText(QStringLiteral("no key"));
            key->paste();
            // "no key" contains an e, yet nothing is added: a paste holding any other character is
            // refused whole.
            EXPECT_EQ(key->text(), "C0FFEEA1FBEEF");
            // The model's key box already holds the typed and pasted text.
            EXPECT_EQ(dialog.model().form()[KeyBox].text, u"C0FFEEA1FBEEF");

            // Keys typed on the number list choose nothing.
            press(*number, Qt::Key_Down);
            press(*number, Qt::Key_9, QStringLiteral("9"));
            // Down and 9 both leave number 3 chosen.
            EXPECT_EQ(number->currentText(), "3");
        });
}

TEST_F(KeyDialogs, Arc4KeyBoxTakesTenDigits)
{
    showInTwoLanguages<KeyDialog>(
        QStringLiteral("Frm_x_ARC4"), LtArc4Keys, [&] { return std::make_unique<KeyDialog>(KeyKind::Arc4, ctx, ui, tips); },
        [&](KeyDialog& dialog) {
            auto* key = dialog.window().findChild<QLineEdit*>(QStringLiteral("Text1"));
            ASSERT_NE(key, nullptr);
            EXPECT_EQ(key->text(), "");
            EXPECT_EQ(key->echoMode(), QLineEdit::Password);
            key->setFocus();
            // Thirteen characters are typed; only the ten digits are kept.
            typeKeys(*key, QStringLiteral("0123456789abc"));
            EXPECT_EQ(key->text(), "0123456789");
        });
}

TEST_F(KeyDialogs, CodePairShowsBothCodesThenMasksTheSecondOnLeaving)
{
    // Pair 0 holds two codes, shown as four hexadecimal digits each.
    ctx.working->CodePairs[0] = {0x1A2B, 0x3C4D};
    showInTwoLanguages<CodePairDialog>(
        QStringLiteral("Frm_X_EMG_Code1"), LtCodePairs, [&] { return std::make_unique<CodePairDialog>(ctx, tips); },
        [&](CodePairDialog& dialog) {
            RecordWindow& w = dialog.window();
            auto* first = w.findChild<QLineEdit*>(QStringLiteral("Text1_0"));
            auto* second = w.findChild<QLineEdit*>(QStringLiteral("Text1_1"));
            ASSERT_TRUE(first && second);
            EXPECT_EQ(first->text(), "1A2B");
            EXPECT_EQ(second->text(), "3C4D");
            second->setFocus();
            QApplication::processEvents();
            // Focusing the second box and then the first makes the second lose the focus, which
            // masks it.
            first->setFocus();
            QApplication::processEvents();
            // The box shows getCodeShowText(0) instead of 3C4D.
            EXPECT_EQ(second->text(), QString::fromStdU16String(getCodeShowText(0)));
            // The model still keeps 0x3C4D, so masking changes only the display.
            EXPECT_EQ(dialog.model().pair().Code_E, 0x3C4D);
        });
}

TEST_F(KeyDialogs, TalkerAliasShowsItsFourListsAndTheName)
{
    // Value 2 of SctRxTalkAliasDis is expected to show in ComboBox1_2 as the text of
    // langKey(30754).
    ctx.working->TxAlias.SctRxTalkAliasDis = 2;
    ctx.working->TxAlias.ExTxTalkAliasName.assign(u"DL1ABC Anna");
    showInTwoLanguages<TalkerAliasDialog>(
        QStringLiteral("Frm_TxAlias"), -1, [&] { return std::make_unique<TalkerAliasDialog>(ctx, tips); },
        [&](TalkerAliasDialog& dialog) {
            RecordWindow& w = dialog.window();
            EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), "DL1ABC Anna");
            auto* shown = w.findChild<QComboBox*>(QStringLiteral("ComboBox1_2"));
            // That list offers three entries.
            EXPECT_EQ(shown->count(), 3);
            EXPECT_EQ(shown->currentText().toStdU16String(), getLangText(ctx, langKey(30754)));
        });
}

} // namespace
} // namespace qm
