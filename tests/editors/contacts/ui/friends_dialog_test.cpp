// The friends dialog on the offscreen platform (Frm_Friend_<language>.png
// in the build folder's screenshots): its texts whole, the friends listed on
// opening, a search and Add through the buttons, and OK marking the list.

#include "editors/contacts/ui/friends_dialog.h"

#include "program/language.h"
#include "program/new_code_plug.h"
#include "program/program_context.h"
#include "program/program_lang_texts.h"
#include "support/edit_code_plug.h"
#include "support/program_folder.h"
#include "support/qt_application.h"
#include "support/recorded_tips.h"
#include "support/scripted_ui.h"
#include "support/window_check.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeView>

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(FriendsDialogTest, ListsSearchesAddsAndMarksWithTheTextsWhole)
{
    QApplication& app = test::qtApplication();
    (void)app;
    test::ProgramFolder dir;
    ProgramContext ctx{dir.path(), dir.config()};
    test::RecordedTips tips;
    test::ScriptedUi ui;
    // The full data is set up first, then the working code plug is replaced by the shared edit
    // fixture before contacts are written into it.
    initAllData(ctx);
    *ctx.working = *test::editCodePlug();
    // Fills the receive contact at index as a valid entry with Call_Type 0, the given radio ID,
    // name and call sign, and the friend mark.
    auto use = [&](int index, std::u16string name, std::int32_t code, std::u16string callSign, bool marked) {
        ContactData& c = ctx.working->RxContacts[static_cast<std::size_t>(index)];
        c.Valid = 1;
        c.Call_Type = 0;
        c.Code = code;
        c.Name.assignWithNul(name);
        c.CallSign.assignWithNul(callSign);
        c.MyFriend = marked ? 1 : 0;
    };
    // Only Alice is marked, so the list opens with one row and Bob is left for the search to find.
    use(0, u"Alice Smith", 2621001, u"DL1ABC", true);
    use(41, u"Bob Jones", 2621002, u"DL2XYZ", false);
    for (int langIndex : {1, 4}) {
        ctx.settings.language = languageOfIndex(langIndex);
        const QString language = QString::fromStdString(ctx.settings.language.langFile).section('.', 0, 0);
        const ProgramLangTexts texts(ctx);
        FriendsDialog dialog(ctx, texts, ui, tips);
        dialog.show();
        QApplication::processEvents();
        QTreeView& list = dialog.friendList();
        // This also holds on the second pass: Add in the first pass was never followed by OK, so
        // Bob's mark did not reach the code plug.
        ASSERT_EQ(list.model()->rowCount(), 1);
        EXPECT_EQ(list.model()->index(0, 1).data().toString(), "Alice Smith");
        auto* add = dialog.findChild<QPushButton*>(QStringLiteral("CommandAdd"));
        EXPECT_FALSE(add->isEnabled());
        // The lower-case search still finds the call sign DL2XYZ.
        dialog.findChild<QLineEdit*>(QStringLiteral("Text1_2"))->setText(QStringLiteral("dl2xyz"));
        dialog.findChild<QPushButton*>(QStringLiteral("CommandSearch"))->click();
        EXPECT_TRUE(add->isEnabled());
        EXPECT_TRUE(dialog.findChild<QPlainTextEdit*>(QStringLiteral("TextResult"))->toPlainText().contains("Bob Jones"));
        test::expectRealTextsShownWhole(dialog);
        test::saveScreenshot(dialog, QStringLiteral("Frm_Friend_%1").arg(language));
        // Add puts the found contact in the list and leaves the button disabled until the next
        // hit.
        add->click();
        EXPECT_EQ(list.model()->rowCount(), 2);
        EXPECT_FALSE(add->isEnabled());
        // Only the second language presses OK; the first dialog is dropped without storing.
        if (langIndex == 4) {
            dialog.findChild<QPushButton*>(QStringLiteral("CommandOK"))->click();
            EXPECT_EQ(ctx.working->RxContacts[41].MyFriend, 1);
            // Alice keeps her mark alongside Bob's new one.
            EXPECT_EQ(ctx.working->RxContacts[0].MyFriend, 1);
        }
    }
    // No message was raised through the scripted UI in either pass.
    EXPECT_TRUE(ui.messages.empty());
}

} // namespace
} // namespace qm
