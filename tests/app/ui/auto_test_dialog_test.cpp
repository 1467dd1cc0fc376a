// The production window: its boxes and buttons in English and Chinese
// (pictures <window>_<language>.png in the build folder's screenshots),
// production mode while it is open, and the export from its boxes to the
// file the user chose.

#include "app/help_tips.h"
#include "app/ui/auto_test_dialog.h"
#include "platform/file_io.h"
#include "program/language.h"
#include "program/new_code_plug.h"
#include "program/program_context.h"
#include "support/program_folder.h"
#include "support/qt_application.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"
#include "support/window_check.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace qm {
namespace {

class AutoTestWindow : public ::testing::Test {
protected:
    // Fills the context with the program's default data before any dialog is built from it.
    AutoTestWindow() { initAllData(ctx); }

    // Looks up the text for a tag in the context's current language.
    QString text(int key) const { return QString::fromStdU16String(getLangText(ctx, LangKey::fromTag(key))); }
    template <class Control>
    static Control& child(const QWidget& window, const QString& name)
    {
        // Finds the control by object name and reports a failure naming it when it is missing.
        auto* control = window.findChild<Control*>(name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        return *control;
    }
    // Box i has the object name Check1_i.
    static QCheckBox& box(const QWidget& window, int i) { return child<QCheckBox>(window, QStringLiteral("Check1_%1").arg(i)); }

    QApplication& app = test::qtApplication();
    test::ProgramFolder dir;
    ProgramContext ctx{dir.path(), dir.config()};
    BlockMarkingState marking;
    test::ScriptedUi ui;
    HelpTips tips{ctx};
};

TEST_F(AutoTestWindow, BoxesAndButtonsInEachLanguage)
{
    for (int langIndex : {1, 2}) {
        ctx.settings.language = languageOfIndex(langIndex);
        // Flag 3 is cleared before each dialog. The dialog ticks its boxes as the flags stand, so
        // only box 3 is unticked.
        marking.flags[3] = 0;
        AutoTestDialog dialog(ctx, marking, ui, tips);
        EXPECT_EQ(dialog.objectName(), "Frm_AutoTest");
        EXPECT_EQ(dialog.windowTitle(), text(99800));
        for (int i = 0; i < AutoTestBoxCount; ++i) {
            EXPECT_EQ(box(dialog, i).text(), text(99801 + i)) << i;
            EXPECT_EQ(box(dialog, i).isChecked(), i != 3) << i;  // as the flags stand
        }
        EXPECT_EQ(child<QPushButton>(dialog, "Command1").text(), text(99819));
        EXPECT_EQ(child<QPushButton>(dialog, "Command2").text(), text(99820));
        test::expectRealTextsShownWhole(dialog);
        // The language's file name up to the first dot names the screenshot.
        const QString language = QString::fromStdString(languageOfIndex(langIndex).langFile).section('.', 0, 0);
        test::saveScreenshot(dialog, QStringLiteral("Frm_AutoTest_") + language);
    }
    // The last language set was index 2, so text now reads the Chinese texts.
    EXPECT_EQ(text(99801), QStringLiteral("信道"));
}

TEST_F(AutoTestWindow, ProductionModeWhileOpen)
{
    {
        // Opening the dialog turns production mode on. Command2 rejects the dialog and turns it
        // off.
        AutoTestDialog dialog(ctx, marking, ui, tips);
        EXPECT_TRUE(marking.productionWindowOpen);
        child<QPushButton>(dialog, "Command2").click();
        EXPECT_FALSE(marking.productionWindowOpen);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    // Closing the window directly, rather than with a button, also ends production mode.
    AutoTestDialog closed(ctx, marking, ui, tips);
    closed.show();
    closed.close();
    EXPECT_FALSE(marking.productionWindowOpen);
}

TEST_F(AutoTestWindow, ExportFromTheBoxes)
{
    test::TempDir files;
    AutoTestDialog dialog(ctx, marking, ui, tips);
    box(dialog, 0).setChecked(false);
    box(dialog, 17).setChecked(false);

    // The file dialog cancelled: nothing happens.
    ui.files = {std::nullopt};
    child<QPushButton>(dialog, "Command1").click();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(marking.flags[0], 1);
    EXPECT_TRUE(marking.productionWindowOpen);

    // A file that cannot be written: said, and the window closes.
    ctx.run.transferObjSel = {1, 1};
    // The folder does not exist, so the write fails. The flags are still taken from the boxes: 0
    // and 17 cleared, 1 left set.
    ui.files = {files / "missing" / "a.EPM"};
    child<QPushButton>(dialog, "Command1").click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(QString::fromStdU16String(ui.messages[0].text), text(99822));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(marking.productionWindowOpen);
    EXPECT_EQ(marking.flags[0], 0);
    EXPECT_EQ(marking.flags[17], 0);
    EXPECT_EQ(marking.flags[1], 1);
    EXPECT_EQ(ctx.run.transferObjSel, (TransferObjSel{0, 1}));

    // The file: the channels unticked, so no summary; then the map and the
    // image, one number a line.
    ui.messages.clear();
    // The new dialog ticks its boxes from the flags left by the last export, so boxes 0 and 17
    // stay unticked.
    AutoTestDialog again(ctx, marking, ui, tips);
    ui.files = {files / "b.EPM"};
    child<QPushButton>(again, "Command1").click();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(again.result(), QDialog::Accepted);
    const auto head = readFileRange(files / "b.EPM", 0, 12);
    ASSERT_TRUE(head);
    EXPECT_EQ(std::string(head->begin(), head->end()), "0,10\r\n0\r\n0\r\n");
    // One number a line takes at least one digit plus CR LF, 3 bytes each. Every map and image
    // value therefore adds at least 3 bytes to the file.
    EXPECT_GT(std::filesystem::file_size(files / "b.EPM"), 3u * (PlanUnitCount + RadioAddressSpace));
}

} // namespace
} // namespace qm
