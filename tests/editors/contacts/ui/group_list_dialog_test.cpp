// The receive group list dialog on the offscreen platform
// (Frm_X_GCall_<language>.png in the build folder's screenshots): its
// texts whole, the members and the other group calls by name and radio ID,
// and a contact moved in through the views.

#include "editors/contacts/ui/group_list_dialog.h"

#include "codeplug/list_type.h"
#include "editors/channels/ui/member_list_views.h"
#include "program/language.h"
#include "program/new_code_plug.h"
#include "program/program_context.h"
#include "support/edit_code_plug.h"
#include "support/program_folder.h"
#include "support/qt_application.h"
#include "support/recorded_tips.h"
#include "support/scripted_ui.h"
#include "support/window_check.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(GroupListDialogTest, ShowsMembersAndMovesOneInWithTheTextsWhole)
{
    QApplication& app = test::qtApplication();
    (void)app;
    test::ProgramFolder dir;
    ProgramContext ctx{dir.path(), dir.config()};
    test::RecordedTips tips;
    test::ScriptedUi ui;
    initAllData(ctx);
    *ctx.working = *test::editCodePlug();
    // Contact 5 becomes a group call (Call_Type 1) with ID 2620, the one record the available list
    // is expected to offer.
    ContactData& local = ctx.working->Contacts[5];
    local.Valid = 1;
    local.Call_Type = 1;
    local.Code = 2620;
    local.Name.assignWithNul(u"Local 2620");
    for (int langIndex : {1, 4}) {
        ctx.settings.language = languageOfIndex(langIndex);
        const QString language = QString::fromStdString(ctx.settings.language.langFile).section('.', 0, 0);
        GroupListDialog dialog(ctx, ui, tips);
        // The window opens on row 1 of the group lists, record 0, with Next enabled; the caption
        // joins a language text with the row suffix.
        RecordPosition position;
        position.listType = LtGroupLists;
        position.row = 1;
        position.recordIndex = 0;
        position.caption = getLangText(ctx, langKey(21500)) + u"---1";
        position.nextEnabled = true;
        dialog.model().load(*ctx.working, position);
        RecordWindow& window = dialog.window();
        // Syncs the widgets with the loaded model before the window is shown and measured.
        window.sync();
        window.show();
        QApplication::processEvents();
        test::expectRealTextsShownWhole(window);
        test::saveScreenshot(window, QStringLiteral("Frm_X_GCall_%1").arg(language));
        // Group list record 0 of the edit fixture is named RX Group.
        EXPECT_EQ(window.findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), "RX Group");
        QTreeView& members = dialog.lists().membersView();
        // The fixture's list has two members; the second, TG 91, shows its radio ID 91 in column
        // 1.
        ASSERT_EQ(members.model()->rowCount(), 2);
        EXPECT_EQ(members.model()->index(1, 0).data().toString(), "TG 91");
        EXPECT_EQ(members.model()->index(1, 1).data().toString(), "91");
        QTreeView& available = dialog.lists().availableView();
        // The second pass again sees one available contact and two members, since the first pass's
        // move was never stored to the code plug.
        ASSERT_EQ(available.model()->rowCount(), 1);
        // In moves the current row, so one is chosen first.
        available.setCurrentIndex(available.model()->index(0, 0));
        window.findChild<QPushButton*>(QStringLiteral("CommandIn"))->click();
        // The moved contact is appended as the third member and leaves the available list empty.
        EXPECT_EQ(members.model()->rowCount(), 3);
        EXPECT_EQ(members.model()->index(2, 0).data().toString(), "Local 2620");
        EXPECT_EQ(available.model()->rowCount(), 0);
        EXPECT_FALSE(window.findChild<QPushButton*>(QStringLiteral("Command_Order_0"))->isVisible());
    }
    // No message was shown in either pass.
    EXPECT_TRUE(ui.messages.empty());
}

} // namespace
} // namespace qm
