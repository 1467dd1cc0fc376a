// The program's start from a fresh installation to the main window shown.

#include "app/help_tips.h"
#include "app/program_state.h"
#include "app/ui/list_grids.h"
#include "app/ui/main_window.h"
#include "app/ui/page_tree_view.h"
#include "app/ui/program_start.h"
#include "app/ui/qt_user_interface.h"
#include "files/data_file.h"
#include "pictures/ui/frm_pic.h"
#include "program/new_code_plug.h"
#include "program/program_context.h"
#include "program/settings.h"
#include "program/language.h"
#include "support/modal_dialogs.h"
#include "support/program_folder.h"
#include "support/qt_application.h"
#include "support/scripted_ui.h"

#include <QAction>
#include <QApplication>
#include <QStackedWidget>
#include <QTableView>

#include <gtest/gtest.h>

#include <fstream>

namespace qm {
namespace {

using namespace std::chrono_literals;

// A fresh installation and a fresh configuration folder.
class ProgramStart : public ::testing::Test {
protected:
    ProgramStart() { services.today = 2024y / 5 / 1; }

    QApplication& app = test::qtApplication();
    test::ProgramFolder dir;
    ProgramState state{dir.path(), dir.config()};
    ProgramContext& ctx = state.ctx;
    QtUserInterface ui{ctx};
    HelpTips helpTips{ctx};
    StartupServices services;
};

TEST_F(ProgramStart, ShowsTheMainWindowWithTheChannelGridAndThePageTree)
{
    auto window = startProgram(state, ui, helpTips, services);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->findChild<QStackedWidget*>()->currentWidget(), window->grids().grid(LtChannels));
    EXPECT_EQ(window->tree().topLevelItemCount(), 1);
    EXPECT_TRUE(window->tree().node("N0")->isExpanded() == false && window->tree().node("NP")->isExpanded());
    std::ifstream setup(dir.config() / "mysetup.ini");
    std::string lines((std::istreambuf_iterator<char>(setup)), {});
    EXPECT_NE(lines.find("comPort="), std::string::npos) << "the port is written back on every start";

    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("QM73_B["))) << window->windowTitle().toStdString();

    // A picture of the window with every page caption, to look at.
    window->tree().expandAll();
    window->resize(1100, 820);
    app.processEvents();
    EXPECT_TRUE(window->grab().save(test::screenshotPath("main_window.png")));
}

// An installed program folder is not the user's: a whole run, from the start
// to the window closed, writes into the configuration folder only.
TEST_F(ProgramStart, ARunWritesIntoTheConfigurationFolderOnly)
{
    std::ofstream(dir / "Setting.ini", std::ios::binary) << std::string("\x01\x00\x00\x00\x00\x00\x00\x00", 8);
    const auto installed = test::folderContents(dir.path());
    {
        auto window = startProgram(state, ui, helpTips, services);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(ctx.settings.settingFlags[0], 1) << "seeded from the installation";
        ASSERT_TRUE(window->close());
    }
    EXPECT_EQ(test::folderContents(dir.path()), installed);
    const auto written = test::folderContents(dir.config());
    for (const char* name : {"mysetup.ini", "Setting.ini", "QM73_B.conf"})
        EXPECT_TRUE(written.contains(name)) << name;
}

// The data file of the previous run is opened, and the File menu works on it.
TEST_F(ProgramStart, OpensTheLastFileAndConnectsTheFileMenu)
{
    const std::u16string last = (dir / "last.rdt").u16string();
    {
        ProgramContext before{dir.path(), dir.config()};
        test::ScriptedUi quiet;
        initAllData(before);
        before.working->Channels[0].Name.assign(u"From the file");
        before.curFileName = last;
        ASSERT_TRUE(saveFileData(before, quiet));
        ASSERT_TRUE(writeSetupText(before, "LastFile", last));
    }

    auto window = startProgram(state, ui, helpTips, services);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ctx.curFileName, last);
    EXPECT_FALSE(ctx.noFileName);
    EXPECT_EQ(ctx.working->Channels[0].Name.text(), u"From the file");
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("last.rdt"))) << window->windowTitle().toStdString();
    for (const char* name : {"mnuFileNew", "mnuFileOpen", "mnuFileSave", "mnuFileSaveAs", "MnuSetInit"})
        EXPECT_TRUE(window->findChild<QAction*>(name)->isEnabled()) << name;
    EXPECT_TRUE(window->findChild<QAction*>("MnuToolExport")->isEnabled()) << "the K212RXP export";
}

// Set > Initialization shows its own tip, then that of File > New, whose
// command it runs without the second question.
TEST_F(ProgramStart, InitializationShowsItsTipThenThatOfNew)
{
    auto window = startProgram(state, ui, helpTips, services);
    ASSERT_TRUE(ctx.run.helpTipsOn) << "the English tips of the program folder";
    std::vector<std::u16string> shown;
    helpTips.setPane({{}, [&](std::u16string_view tip) { shown.emplace_back(tip); }});
    auto tipOf = [&](std::u16string_view key) {
        return helpTips.nodes()[static_cast<std::size_t>(helpTips.findHelpChild(0, key))].value;
    };
    ctx.curFileName = u"kept.rdt";
    window->findChild<QAction*>("MnuSetInit")->trigger();
    EXPECT_EQ(shown, (std::vector<std::u16string>{tipOf(u"SetInitialization"), tipOf(u"FileNew")}));
    EXPECT_EQ(ctx.curFileName, u"new.rdt") << "unchanged data: nothing asked";
}

// Tools > Boot Image, Standby Picture 1 and 2 choose the picture slot and
// open the picture window of that slot modally.
TEST_F(ProgramStart, ToolsMenuOpensThePictureWindowOfEachSlot)
{
    auto window = startProgram(state, ui, helpTips, services);
    ASSERT_NE(window, nullptr);
    struct Case {
        const char* command;
        PicSlot slot;
        int caption;
    };
    for (const Case& c : {Case{"MnuToolBootImage", PicSlot::BootImage, 30500},
                          Case{"MnuToolCHPic", PicSlot::Standby1, 30506},
                          Case{"MnuToolCHPic1", PicSlot::Standby2, 30507}}) {
        SCOPED_TRACE(c.command);
        QString caption;
        test::whenShown<FrmPic>([&caption](FrmPic& dialog) {
            caption = dialog.windowTitle();
            dialog.reject();
        });
        window->findChild<QAction*>(c.command)->trigger();
        EXPECT_EQ(state.pictures.picSlot, c.slot);
        EXPECT_EQ(caption.toStdU16String(), getLangText(ctx, LangKey::fromTag(c.caption)));
    }
}

} // namespace
} // namespace qm
