// The progress window of local operations as the program shows it.

#include "app/ui/qt_user_interface.h"
#include "app/ui/show_progress_window.h"
#include "common/progress_display.h"
#include "program/language.h"
#include "program/program_context.h"
#include "support/program_folder.h"
#include "support/qt_application.h"
#include "support/window_check.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(ShowProgressWindow, ShowsTheTextAndBothBarsUntilTheLastStep)
{
    // The Qt application has to exist before any widget is built, and the program folder gives
    // each pass its own settings and files.
    test::qtApplication();
    test::ProgramFolder dir;
    // Runs once for language index 1 and once for 4, so the window's texts and picture are checked
    // in both languages.
    for (int langIndex : {1, 4}) {
        ProgramContext ctx{dir.path(), dir.config()};
        ctx.settings.language = languageOfIndex(langIndex);
        QWidget owner;
        QtUserInterface ui(ctx);
        ui.setOwner(&owner);
        // No progress display has started yet, so there is no window for raiseProgress to bring
        // forward.
        EXPECT_FALSE(ui.raiseProgress());

        const std::u16string text = getLangText(ctx, langKey(30602));
        ProgressDisplay progress(ui);
        // Two parts of 4 and 10 steps make 14 steps, and the window stays up until the 14th.
        progress.addPart(4);
        progress.addPart(10);
        progress.start(text);
        ShowProgressWindow* window = ui.progressWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(window->isModal());
        EXPECT_EQ(window->windowTitle().toStdU16String(), getLangText(ctx, langKey(30610)));
        EXPECT_EQ(window->findChild<QLabel*>("Label1")->text().toStdU16String(), text);
        EXPECT_EQ(window->partsBar().value(), 0);
        EXPECT_EQ(window->stepsBar().value(), 0);

        // Seven steps finish the 4-step part and take 3 of the 10 in the second, so the parts bar
        // shows 1 of 2 = 50 and the steps bar 3 of 10 = 30.
        for (int i = 0; i < 7; ++i)
            progress.nextStep();
        EXPECT_EQ(window->partsBar().value(), 50);
        EXPECT_EQ(window->stepsBar().value(), 30);
        EXPECT_TRUE(ui.raiseProgress());
        EXPECT_FALSE(window->close()) << "the user cannot close it";

        // A picture to look at: Frm_ShowProgress_<language>.png.
        test::saveScreenshot(*window, QStringLiteral("Frm_ShowProgress_%1").arg(QString::fromStdString(ctx.settings.language.langFile).section('.', 0, 0)));

        // Seven more reach step 14, the last one, after which the interface no longer holds a
        // window.
        for (int i = 0; i < 7; ++i)
            progress.nextStep();
        EXPECT_EQ(ui.progressWindow(), nullptr) << "gone after the last step";
        EXPECT_FALSE(ui.raiseProgress());
    }
}

} // namespace
} // namespace qm
