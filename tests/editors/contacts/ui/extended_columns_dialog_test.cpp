// The contact columns dialog on the offscreen platform
// (Frm_Extended_<language>.png in the build folder's screenshots): the boxes
// from the option record, OK storing bytes 0 to 4 and writing Init.EXT,
// Cancel storing nothing.

#include "editors/contacts/ui/extended_columns_dialog.h"

#include "program/language.h"
#include "program/program_context.h"
#include "program/settings.h"
#include "support/program_folder.h"
#include "support/qt_application.h"
#include "support/recorded_tips.h"
#include "support/window_check.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace qm {
namespace {

// Members are built in declaration order, so app comes first and a QApplication exists before any
// dialog, and dir exists before ctx takes its path and config.
class ExtendedColumnsDialogTest : public ::testing::Test {
protected:
    QApplication& app = test::qtApplication();
    test::ProgramFolder dir;
    ProgramContext ctx{dir.path(), dir.config()};
    test::RecordedTips tips;
};

TEST_F(ExtendedColumnsDialogTest, ShowsTheFiveColumnsWithTheirTextsWhole)
{
    // With only this option set, the loop below expects Check1_3 alone ticked in every language.
    ctx.settings.extendedOptions[ExtCountry] = 7;  // any value above 0 is on
    for (int langIndex : {1, 2, 5}) {
        ctx.settings.language = languageOfIndex(langIndex);
        // The language name is langFile up to its first dot; it goes into the screenshot's file
        // name.
        const QString language = QString::fromStdString(ctx.settings.language.langFile).section('.', 0, 0);
        ExtendedColumnsDialog dialog(ctx, tips);
        dialog.show();
        // Lets the shown dialog lay itself out before its texts are measured and captured.
        QApplication::processEvents();
        test::expectRealTextsShownWhole(dialog);
        test::saveScreenshot(dialog, QStringLiteral("Frm_Extended_%1").arg(language));
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(dialog.findChild<QCheckBox*>(QStringLiteral("Check1_%1").arg(i))->isChecked(), i == 3) << i;
    }
}

TEST_F(ExtendedColumnsDialogTest, OkStoresTheBoxesAndWritesTheFileCancelStoresNothing)
{
    ctx.settings.extendedOptions[ExtCity] = 1;
    ctx.settings.extendedOptions[ExtAprs] = 1;
    {
        ExtendedColumnsDialog dialog(ctx, tips);
        dialog.findChild<QCheckBox*>(QStringLiteral("Check1_2"))->setChecked(true);
        dialog.findChild<QPushButton*>(QStringLiteral("CommandCancel"))->click();
        EXPECT_FALSE(dialog.changed());
    }
    // Check1_2 was ticked before Cancel, yet its option stays 0.
    EXPECT_EQ(ctx.settings.extendedOptions[ExtState], 0);
    EXPECT_FALSE(std::filesystem::exists(extendedOptionsFilePath(ctx)));

    // A new dialog reads the options as they stood, with ExtCity and ExtAprs set above.
    ExtendedColumnsDialog dialog(ctx, tips);
    dialog.findChild<QCheckBox*>(QStringLiteral("Check1_0"))->setChecked(false);
    dialog.findChild<QCheckBox*>(QStringLiteral("Check1_1"))->setChecked(true);
    dialog.findChild<QPushButton*>(QStringLiteral("CommandOK"))->click();
    EXPECT_TRUE(dialog.changed());
    // Read back as raw bytes, one per option; the whole file must hold ExtendedOptionCount of
    // them.
    std::ifstream file(extendedOptionsFilePath(ctx), std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
    ASSERT_EQ(bytes.size(), ExtendedOptionCount);
    // Box 0 was cleared and box 1 ticked, so the first five bytes read 0, 1, 0, 0, 0.
    EXPECT_EQ(std::vector<char>(bytes.begin(), bytes.begin() + 5), (std::vector<char>{0, 1, 0, 0, 0}));
    EXPECT_EQ(bytes[ExtAprs], 1);  // the other options as they stood
}

} // namespace
} // namespace qm
