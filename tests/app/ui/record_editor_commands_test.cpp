// The one-record dialogs as the main window opens them: a double-click on a
// channel row, editing through Next and OK with the grid following, and
// Tools > Default channel on the template.

#include "app/ui/record_editor_commands.h"

#include "app/help_tips.h"
#include "app/ui/list_grids.h"
#include "app/ui/main_window.h"
#include "codeplug/list_type.h"
#include "program/default_channel.h"
#include "program/language.h"
#include "program/new_code_plug.h"
#include "program/program_context.h"
#include "program/ui/record_window.h"
#include "support/edit_code_plug.h"
#include "support/modal_dialogs.h"
#include "support/program_folder.h"
#include "support/qt_application.h"
#include "support/scripted_ui.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace qm {
namespace {

// The user types a new text into the box and clicks the button.
void typeAndClick(RecordWindow& window, const char* box, const QString& text, const char* button)
{
    auto* edit = window.findChild<QLineEdit*>(QString::fromLatin1(box));
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->selectAll();
    edit->insert(text);  // as typed: each edit reaches the model
    window.findChild<QPushButton*>(QString::fromLatin1(button))->click();
}

class RecordEditorCommands : public ::testing::Test {
protected:
    RecordEditorCommands()
    {
        initAllData(ctx);
        *ctx.working = *test::editCodePlug();
        window = std::make_unique<MainWindow>(ctx, ui, tips);
        connectRecordEditors(*window, ctx, ui, tips);
        window->resize(1000, 700);
        window->show();
        QApplication::processEvents();
    }

    // The text the channel grid shows in the row's name column.
    QString gridName(int row)
    {
        QTableView& grid = *window->grids().grid(LtChannels);
        for (int column = 0; column < grid.model()->columnCount(); ++column)
            if (grid.model()->headerData(column, Qt::Horizontal).toString().contains("Name", Qt::CaseInsensitive))
                return grid.model()->index(row - 1, column).data().toString();
        return {};
    }

    QApplication& app = test::qtApplication();
    test::ProgramFolder dir;
    ProgramContext ctx{dir.path(), dir.config()};
    test::ScriptedUi ui;
    HelpTips tips{ctx};
    std::unique_ptr<MainWindow> window;
};

TEST_F(RecordEditorCommands, DoubleClickEditNextOkStoresAndRepaintsBothRows)
{
    window->showListGrid(LtChannels);
    QTableView& grid = *window->grids().grid(LtChannels);
    ASSERT_EQ(gridName(5), "Ana 5");
    QString captionOnFive, captionOnSix;
    test::whenShown<RecordWindow>([&](RecordWindow& w) {
        captionOnFive = w.windowTitle();
        typeAndClick(w, "Text3", QStringLiteral("Fifth"), "Command_Next");
        captionOnSix = w.windowTitle();
        typeAndClick(w, "Text3", QStringLiteral("Sixth"), "CommandOK");
    });
    emit grid.doubleClicked(grid.model()->index(4, 1));
    EXPECT_TRUE(captionOnFive.endsWith("---5"));
    EXPECT_TRUE(captionOnSix.endsWith("---6"));
    EXPECT_EQ(ctx.working->Channels[4].Name.text(), u"Fifth");
    EXPECT_EQ(ctx.working->Channels[5].Name.text(), u"Sixth");
    EXPECT_EQ(ctx.working->Channels[5].Valid, 1);
    EXPECT_EQ(gridName(5), "Fifth");
    EXPECT_EQ(gridName(6), "Sixth");
}

TEST_F(RecordEditorCommands, DefaultChannelEditsTheTemplateWithoutStepButtons)
{
    const ChannelData channelsBefore = ctx.working->Channels[0];
    QString caption;
    bool prevShown = true, nextShown = true;
    test::whenShown<RecordWindow>([&](RecordWindow& w) {
        caption = w.windowTitle();
        prevShown = w.findChild<QPushButton*>(QStringLiteral("Command_Prev"))->isVisible();
        nextShown = w.findChild<QPushButton*>(QStringLiteral("Command_Next"))->isVisible();
        typeAndClick(w, "Text3", QStringLiteral("Template"), "CommandOK");
    });
    window->findChild<QAction*>(QStringLiteral("MnuToolDefaultCH"))->trigger();
    std::u16string expected = getLangText(ctx, langKey(29008));
    std::erase(expected, u'&');
    EXPECT_EQ(caption.toStdU16String(), expected);
    EXPECT_FALSE(prevShown);
    EXPECT_FALSE(nextShown);
    EXPECT_EQ(ctx.defaultChannel.Name.text(), u"Template");
    EXPECT_FALSE(ctx.editDefaultChannel);
    EXPECT_TRUE(std::filesystem::exists(ctx.configFolder / DefaultChannelFile));
    EXPECT_EQ(ctx.working->Channels[0].Name.raw(), channelsBefore.Name.raw()) << "no list record";
    EXPECT_TRUE(ui.messages.empty());
}

} // namespace
} // namespace qm
