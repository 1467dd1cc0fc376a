// The channel-side record dialogs opened from their grid through the edit
// frame, offscreen: stepped, their lists moved, closed by OK; in English and
// one more language, with a picture of each to look at
// (<window>_<language>.png in the build folder's screenshots).

#include "app/help_tips.h"
#include "app/record_editing.h"
#include "app/recording_grid.h"
#include "editors/channels/ui/member_list_views.h"
#include "editors/channels/ui/scan_list_dialog.h"
#include "editors/channels/ui/zone_dialog.h"
#include "program/language.h"
#include "support/edit_code_plug.h"
#include "support/program_folder.h"
#include "support/qt_application.h"
#include "support/scripted_ui.h"
#include "support/window_check.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>

namespace qm {
namespace {

using test::membersOf;

class ChannelDialogsTest : public ::testing::Test {
protected:
    ChannelDialogsTest() { *ctx.working = *test::editCodePlug(); }

    template <class Dialog>
    void use(int listType)
    {
        editors.setEditor(listType, [this]() -> std::unique_ptr<RecordDialog> {
            return std::make_unique<Dialog>(ctx, ui, tips);
        });
    }
    // Opens the row; the script runs once the dialog shows. A dialog the
    // script leaves open is cancelled.
    void open(int listType, int row, std::function<void(QDialog&)> script)
    {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            ran = true;
            script(*dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        editors.openRow(listType, row);
        EXPECT_TRUE(ran);
    }
    static QString shot(const char* window, int langIndex)
    {
        return QStringLiteral("%1_%2").arg(QLatin1String(window),
                                           QString::fromStdString(languageOfIndex(langIndex).langFile).section('.', 0, 0));
    }
    template <class Control>
    static Control& child(const QWidget& window, const char* name)
    {
        auto* control = window.findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return *control;
    }
    static void click(const QWidget& window, const char* button) { child<QPushButton>(window, button).click(); }
    static void selectRow(QTreeView& view, int row)
    {
        view.selectionModel()->setCurrentIndex(view.model()->index(row, 0),
                                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    QString caption(int key, int row) const
    {
        return QString::fromStdU16String(getLangText(ctx, LangKey::fromTag(key))) + QStringLiteral("---%1").arg(row);
    }

    QApplication& app = test::qtApplication();
    test::ProgramFolder dir;
    ProgramContext ctx{dir.path(), dir.config()};
    test::ScriptedUi ui;
    HelpTips tips{ctx};
    test::RecordingGrid grid;
    RecordEditors editors{ctx, ui, grid};
};

TEST_F(ChannelDialogsTest, ZoneDialogMovesMembersStepsAndStores)
{
    use<ZoneDialog>(LtZones);
    for (int langIndex : {1, 4}) {
        ctx.settings.language = languageOfIndex(langIndex);
        *ctx.working = *test::editCodePlug();
        open(LtZones, 1, [&](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), caption(20200, 1));
            auto& available = child<QTreeView>(dialog, "ListView1_0");
            auto& members = child<QTreeView>(dialog, "ListView1_1");
            EXPECT_EQ(members.model()->rowCount(), 4);
            EXPECT_EQ(available.model()->index(0, 0).data().toString(), "4");
            selectRow(available, 0);
            click(dialog, "CommandIn");
            EXPECT_EQ(members.model()->rowCount(), 5);
            EXPECT_EQ(members.model()->index(4, 1).data().toString(), "Digi 4");
            selectRow(members, 0);
            click(dialog, "CommandOut");
            EXPECT_EQ(members.model()->rowCount(), 4);
            EXPECT_TRUE(members.selectionModel()->isRowSelected(0, {}));  // the next member
            EXPECT_EQ(child<QComboBox>(dialog, "ComboBox1_1").count(), 4);
            test::expectRealTextsShownWhole(dialog);
            test::saveScreenshot(dialog, shot("Frm_X_Zone", langIndex));
            click(dialog, "Command_Next");
            EXPECT_EQ(dialog.windowTitle(), caption(20200, 2));
            EXPECT_EQ(members.model()->rowCount(), 3);  // zone B's lists
            click(dialog, "CommandOK");
            EXPECT_FALSE(dialog.isVisible());
        });
        EXPECT_EQ(membersOf(ctx.working->Zones[0]), (std::vector{1, 2, 4, 3}));
        EXPECT_EQ(grid.rows.back(), (std::pair{int{LtZones}, 2}));
    }
}

TEST_F(ChannelDialogsTest, ScanListDialogFollowsTheNameAndStores)
{
    use<ScanListDialog>(LtScanLists);
    for (int langIndex : {1, 4}) {
        ctx.settings.language = languageOfIndex(langIndex);
        *ctx.working = *test::editCodePlug();
        open(LtScanLists, 1, [&](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), caption(20300, 1));
            auto& name = child<QLineEdit>(dialog, "Text1");
            auto& frame = child<QWidget>(dialog, "Frame1");
            EXPECT_EQ(name.text(), "Scan 1");
            EXPECT_TRUE(frame.isEnabled());
            auto& dwell = child<QComboBox>(dialog, "ComboBox1_8");
            EXPECT_EQ(dwell.count(), 50);
            test::expectRealTextsShownWhole(dialog);
            test::saveScreenshot(dialog, shot("Frm_X_Scan", langIndex));
            name.selectAll();
            name.del();
            EXPECT_FALSE(frame.isEnabled());
            name.insert(QStringLiteral("Scan 9"));
            EXPECT_TRUE(frame.isEnabled());
            dwell.setCurrentIndex(19);
            emit dwell.activated(19);
            click(dialog, "CommandOK");
            EXPECT_FALSE(dialog.isVisible());
        });
        EXPECT_EQ(ctx.working->ScanLists[0].Name.text(), u"Scan 9");
        EXPECT_EQ(ctx.working->ScanLists[0].Set.Scn_DwellTime, 20);
    }
}

} // namespace
} // namespace qm
