// The channel-side record dialogs opened from their grid through the edit
// frame, offscreen: stepped, their lists moved, closed by OK; in English and
// one more language, with a picture of each to look at
// (<window>_<language>.png in the build folder's screenshots).

#include "app/help_tips.h"
#include "app/record_editing.h"
#include "app/recording_grid.h"
#include "editors/channels/ui/flag_switch_dialog.h"
#include "editors/channels/ui/member_list_views.h"
#include "editors/channels/ui/position_zone_dialog.h"
#include "editors/channels/ui/roam_zone_dialog.h"
#include "editors/channels/ui/scan_list_dialog.h"
#include "editors/channels/ui/small_record_dialogs.h"
#include "editors/channels/ui/zone_dialog.h"
#include "program/language.h"
#include "program/program_lang_texts.h"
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
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>

namespace qm {
namespace {

using test::membersOf;

class ChannelDialogsTest : public ::testing::Test {
protected:
    // Each test starts from the edit codeplug; tests that loop over languages reset it again each
    // round so every round sees the same data.
    ChannelDialogsTest() { *ctx.working = *test::editCodePlug(); }

    template <class Dialog>
    void use(int listType)
    {
        // The factory builds a new dialog of this type each time the frame opens a row of that
        // list.
        editors.setEditor(listType, [this]() -> std::unique_ptr<RecordDialog> {
            return std::make_unique<Dialog>(ctx, ui, tips);
        });
    }
    // Opens the row; the script runs once the dialog shows. A dialog the
    // script leaves open is cancelled.
    void open(int listType, int row, std::function<void(QDialog&)> script)
    {
        bool ran = false;
        // openRow blocks inside the dialog's modal loop. The script is therefore queued to run
        // once that loop processes events, and it finds the dialog as the active modal widget.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // An ASSERT inside a lambda only leaves the lambda; ran then stays false and the check
            // after openRow fails.
            ASSERT_NE(dialog, nullptr);
            ran = true;
            script(*dialog);
            // Rejecting a dialog that was left open ends its modal loop so that openRow returns.
            if (dialog->isVisible())
                dialog->reject();
        });
        editors.openRow(listType, row);
        EXPECT_TRUE(ran);
    }
    static QString shot(const char* window, int langIndex)
    {
        // Screenshot name: the window name, an underscore, then the language file name without its
        // extension.
        return QStringLiteral("%1_%2").arg(QLatin1String(window),
                                           QString::fromStdString(languageOfIndex(langIndex).langFile).section('.', 0, 0));
    }
    template <class Control>
    static Control& child(const QWidget& window, const char* name)
    {
        auto* control = window.findChild<Control*>(QString::fromLatin1(name));
        // A missing control is reported by its name.
        EXPECT_NE(control, nullptr) << name;
        return *control;
    }
    static void click(const QWidget& window, const char* button) { child<QPushButton>(window, button).click(); }
    static void selectRow(QTreeView& view, int row)
    {
        // Makes the row current and the only selected row, which is the row the member buttons act
        // on.
        view.selectionModel()->setCurrentIndex(view.model()->index(row, 0),
                                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    QString caption(int key, int row) const
    {
        // Window titles are the list's language text followed by ---row.
        return QString::fromStdU16String(getLangText(ctx, LangKey::fromTag(key))) + QStringLiteral("---%1").arg(row);
    }

    QApplication& app = test::qtApplication();
    test::ProgramFolder dir;
    ProgramContext ctx{dir.path(), dir.config()};
    test::ScriptedUi ui;
    HelpTips tips{ctx};
    // Records the rows the frame reports; its last entry is the row the frame ended on.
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
            // Zone 1 opens with four members, and the first available channel is 4.
            EXPECT_EQ(members.model()->rowCount(), 4);
            EXPECT_EQ(available.model()->index(0, 0).data().toString(), "4");
            selectRow(available, 0);
            // Adding puts the channel at the end of the member list, so Digi 4 lands in row 4.
            click(dialog, "CommandIn");
            EXPECT_EQ(members.model()->rowCount(), 5);
            EXPECT_EQ(members.model()->index(4, 1).data().toString(), "Digi 4");
            selectRow(members, 0);
            // Removing the first member moves the selection to the member that takes its place.
            click(dialog, "CommandOut");
            EXPECT_EQ(members.model()->rowCount(), 4);
            EXPECT_TRUE(members.selectionModel()->isRowSelected(0, {}));  // the next member
            EXPECT_EQ(child<QComboBox>(dialog, "ComboBox1_1").count(), 4);
            test::expectRealTextsShownWhole(dialog);
            test::saveScreenshot(dialog, shot("Frm_X_Zone", langIndex));
            // Next stores zone 1 and loads zone 2, which has three members.
            click(dialog, "Command_Next");
            EXPECT_EQ(dialog.windowTitle(), caption(20200, 2));
            EXPECT_EQ(members.model()->rowCount(), 3);  // zone B's lists
            click(dialog, "CommandOK");
            EXPECT_FALSE(dialog.isVisible());
        });
        // After the add and the remove, zone 1 stores its three remaining members followed by the
        // added channel.
        EXPECT_EQ(membersOf(ctx.working->Zones[0]), (std::vector{1, 2, 4, 3}));
        // Pressing OK on row 2 leaves the grid on row 2 of the zone list.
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
            // The settings frame follows the name: it is enabled while the name has text.
            EXPECT_TRUE(frame.isEnabled());
            auto& dwell = child<QComboBox>(dialog, "ComboBox1_8");
            EXPECT_EQ(dwell.count(), 50);
            test::expectRealTextsShownWhole(dialog);
            test::saveScreenshot(dialog, shot("Frm_X_Scan", langIndex));
            name.selectAll();
            // Deleting the whole name disables the frame, and inserting a new name enables it
            // again.
            name.del();
            EXPECT_FALSE(frame.isEnabled());
            name.insert(QStringLiteral("Scan 9"));
            EXPECT_TRUE(frame.isEnabled());
            dwell.setCurrentIndex(19);
            // setCurrentIndex does not emit activated, which Qt sends only on a user's choice, so
            // it is emitted by hand. Entry 19 is stored as a dwell time of 20.
            emit dwell.activated(19);
            click(dialog, "CommandOK");
            EXPECT_FALSE(dialog.isVisible());
        });
        EXPECT_EQ(ctx.working->ScanLists[0].Name.text(), u"Scan 9");
        EXPECT_EQ(ctx.working->ScanLists[0].Set.Scn_DwellTime, 20);
    }
}

TEST_F(ChannelDialogsTest, OneColumnDialogsStepAndStore)
{
    use<FmDialog>(LtFmChannels);
    use<OffsetDialog>(LtAutoRepOffsets);
    use<RoamChannelDialog>(LtRoamChannels);
    for (int langIndex : {1, 4}) {
        ctx.settings.language = languageOfIndex(langIndex);
        *ctx.working = *test::editCodePlug();
        // Row 100 is the last numbered FM row; Next steps to the VFO row, whose title shows VFO1
        // in place of a number.
        open(LtFmChannels, 100, [&](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), caption(21300, 100));
            click(dialog, "Command_Next");
            EXPECT_EQ(dialog.windowTitle(), caption(21300, 100).replace(QStringLiteral("100"), QStringLiteral("VFO1")));
            // On the VFO row the scan choice is disabled.
            EXPECT_FALSE(child<QComboBox>(dialog, "Combo1_0").isEnabled());
            test::expectRealTextsShownWhole(dialog);
            test::saveScreenshot(dialog, shot("Frm_X_FM", langIndex));
            click(dialog, "CommandOK");
            EXPECT_FALSE(dialog.isVisible());
        });
        open(LtAutoRepOffsets, 2, [&](QDialog& dialog) {
            auto& box = child<QLineEdit>(dialog, "Text1_0");
            // Entry 2 opens with a zero offset shown to five decimals.
            EXPECT_EQ(box.text(), "0.00000");
            box.setText(QStringLiteral("12.5"));
            // setText does not emit textEdited, so it is emitted by hand for the model to take the
            // 12.5.
            emit box.textEdited(box.text());
            test::expectRealTextsShownWhole(dialog);
            test::saveScreenshot(dialog, shot("Frm_X_AutoRepFreq", langIndex));
            click(dialog, "CommandOK");
        });
        // Row 2 maps to AutoRepFreqs[1].
        EXPECT_DOUBLE_EQ(ctx.working->AutoRepFreqs[1], 12.5);
        open(LtRoamChannels, 2, [&](QDialog& dialog) {
            EXPECT_EQ(child<QLineEdit>(dialog, "TextBox1_2").text(), "Roam 2");
            EXPECT_EQ(child<QComboBox>(dialog, "ComboBox1_0").count(), 17);
            test::expectRealTextsShownWhole(dialog);
            test::saveScreenshot(dialog, shot("Frm_X_WanderCH", langIndex));
            // Prev from row 2 reaches row 1, and the title is checked for that row.
            click(dialog, "Command_Prev");
            EXPECT_EQ(dialog.windowTitle(), caption(21900, 1));
            click(dialog, "CommandOK");
            EXPECT_FALSE(dialog.isVisible());
        });
    }
}

TEST_F(ChannelDialogsTest, RoamZoneDialogMovesMembersAndStores)
{
    use<RoamZoneDialog>(LtRoamZones);
    for (int langIndex : {1, 4}) {
        ctx.settings.language = languageOfIndex(langIndex);
        *ctx.working = *test::editCodePlug();
        open(LtRoamZones, 1, [&](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), caption(20600, 1));
            auto& members = child<QTreeView>(dialog, "ListView1_1");
            // Roam zone 1 opens with three members.
            EXPECT_EQ(members.model()->rowCount(), 3);
            selectRow(members, 2);
            // This button moves the selected member up one row, and the selection moves with it.
            click(dialog, "Command_Order_2");  // Up
            EXPECT_EQ(members.model()->index(1, 1).data().toString(), "Roam 2");
            EXPECT_TRUE(members.selectionModel()->isRowSelected(1, {}));
            test::expectRealTextsShownWhole(dialog);
            test::saveScreenshot(dialog, shot("Frm_X_RomaZone", langIndex));
            click(dialog, "CommandOK");
            EXPECT_FALSE(dialog.isVisible());
        });
        // After the move, the members are stored in the order 0, 1, 2.
        EXPECT_EQ(membersOf(ctx.working->RoamZones[0]), (std::vector{0, 1, 2}));
    }
}

TEST_F(ChannelDialogsTest, PositionZoneDialogConvertsBetweenItsTabs)
{
    use<PositionZoneDialog>(LtPositionZones);
    for (int langIndex : {1, 4}) {
        ctx.settings.language = languageOfIndex(langIndex);
        *ctx.working = *test::editCodePlug();
        open(LtPositionZones, 32, [&](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), caption(22030, 32));
            // Row 32 is the last position zone, so Next is disabled.
            EXPECT_FALSE(child<QPushButton>(dialog, "Command_Next").isEnabled());
            EXPECT_EQ(child<QComboBox>(dialog, "Combo2_1").count(), 181);
            auto& tabs = child<QTabWidget>(dialog, "SSTab1");
            test::expectRealTextsShownWhole(dialog);
            test::saveScreenshot(dialog, shot("Frm_X_ZONE_BARS", langIndex));
            // Tab 1 holds the decimal entry.
            tabs.setCurrentIndex(1);
            auto& latitude = child<QLineEdit>(dialog, "Text2_0");
            latitude.setText(QStringLiteral("45.5"));
            // Emitted by hand because setText does not emit textEdited.
            emit latitude.textEdited(latitude.text());
            test::saveScreenshot(dialog, shot("Frm_X_ZONE_BARS_decimal", langIndex));
            // Back on tab 0, 45.5 degrees shows as 45 whole degrees and 30.00 minutes, since 0.5
            // times 60 is 30.
            tabs.setCurrentIndex(0);
            EXPECT_EQ(child<QLineEdit>(dialog, "Text1_0").text(), "30.00");
            EXPECT_EQ(child<QComboBox>(dialog, "Combo2_0").currentText(), "45");
            click(dialog, "CommandOK");
            EXPECT_FALSE(dialog.isVisible());
        });
        // Stored as degree 45 and whole minutes 30.
        EXPECT_EQ(ctx.working->PositionZones[31].LatiDegree, 45);
        EXPECT_EQ(ctx.working->PositionZones[31].LatiMinInt, 30);
    }
}

TEST_F(ChannelDialogsTest, FlagSwitchesOpenOnAllUncheckedAndSetOnOk)
{
    // The flag dialogs are built directly, without the edit frame, in three languages.
    for (int langIndex : {1, 2, 4}) {
        ctx.settings.language = languageOfIndex(langIndex);
        // The texts are built after the language is set, so they follow it.
        const ProgramLangTexts texts(ctx);
        {
            FlagSwitchDialog dialog(*ctx.working, FlagSwitch::ZoneHide, texts);
            // The working data is not reset between rounds, so in later rounds ZoneHide is already
            // 1 and the dialog still opens on all unchecked.
            EXPECT_TRUE(child<QRadioButton>(dialog, "OptAllUNChecked").isChecked());
            child<QRadioButton>(dialog, "OptAllChecked").setChecked(true);
            test::expectRealTextsShownWhole(dialog);
            test::saveScreenshot(dialog, shot("Frm_ZoneHide", langIndex));
            // Ok writes the flag; Zones[0] is the record checked.
            click(dialog, "CmdOk");
            EXPECT_EQ(ctx.working->Zones[0].ZoneHide, 1);
        }
        FlagSwitchDialog alias(*ctx.working, FlagSwitch::ChannelAlias, texts);
        test::expectRealTextsShownWhole(alias);
        test::saveScreenshot(alias, shot("Frm_ChannelAlias", langIndex));
        alias.reject();  // closed by its frame: nothing changes
        // After the reject, the first channel's TalkAliasEn stays 0.
        EXPECT_EQ(ctx.working->Channels[0].TalkAliasEn, 0);
    }
}

} // namespace
} // namespace qm
