// The block deletion window offscreen, in English and German
// (FrmDeleteFileBlock_<language>.png in the build folder's screenshots), and
// its Delete and Exit bound to the window's logic.

#include "update/ui/frm_delete_file_block.h"

#include "program/language.h"
#include "program/program_context.h"
#include "support/program_folder.h"
#include "support/qt_application.h"
#include "support/scripted_ui.h"
#include "support/window_check.h"
#include "update/update_blocks.h"

#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qm {
namespace {

// Three 40-byte blocks under the update head mark. Each start is set after the add, overriding the
// address the add chooses.
class FrmDeleteFileBlockTest : public ::testing::Test {
protected:
    FrmDeleteFileBlockTest()
    {
        test::qtApplication();
        UpdateSet& set = update.set;
        set.head.headMark = UpdateHeadMark;
        const std::vector<std::uint8_t> bytes(40, 0x5A);
        for (const auto& [name, start] : {std::pair{u"firmware_main_application.bin", 0x08020000},
                                          std::pair{u"font.bin", 0x08040000}, std::pair{u"second.bin", 0x08060000}}) {
            addBlockFile(set, name, bytes, 1252);
            set.blocks.back().startAddr = start;
        }
        // Two blocks of one name, one of another.
        setByteText(set.blocks[2].blockName, "firmware_main_application.bin");
    }

    // Finds the descendant control of that type and object name; a missing one is reported with
    // the name it was looked for by.
    template <class Control>
    static Control& child(const QWidget& window, const char* name)
    {
        auto* c = window.findChild<Control*>(QLatin1String(name));
        EXPECT_NE(c, nullptr) << name;
        return *c;
    }

    // Flattens the tree's two levels into lines, with block lines indented by two spaces, so a
    // whole tree compares as one list.
    static QStringList shownTree(const QTreeWidget& tree)
    {
        QStringList lines;
        for (int i = 0; i < tree.topLevelItemCount(); ++i) {
            const QTreeWidgetItem* top = tree.topLevelItem(i);
            lines << top->text(0);
            for (int c = 0; c < top->childCount(); ++c)
                lines << QStringLiteral("  ") + top->child(c)->text(0);
        }
        return lines;
    }

    test::ProgramFolder dir;
    ProgramContext ctx{dir.path(), dir.config()};
    UpdateState update;
    test::ScriptedUi ui;
};

TEST_F(FrmDeleteFileBlockTest, ShowsItsTextsWholeInEachLanguage)
{
    // Each pass sets the language in ctx before building a fresh window, so its captions come from
    // that language's file.
    for (const int langIndex : {1, 4}) {
        ctx.settings.language = languageOfIndex(langIndex);
        FrmDeleteFileBlock w(ctx, update, ui);
        // The title and the Delete caption must be the language file's texts for these tags, not
        // fixed strings.
        EXPECT_EQ(w.windowTitle().toStdU16String(), getLangText(ctx, LangKey::fromTag(31326)));
        EXPECT_EQ(child<QPushButton>(w, "CommandDel").text().toStdU16String(),
                  getLangText(ctx, LangKey::fromTag(31327)));
        test::expectRealTextsShownWhole(w);
        // The screenshot is named after the language file, up to its first dot.
        const QString language = QString::fromStdString(languageOfIndex(langIndex).langFile).section('.', 0, 0);
        test::saveScreenshot(w, QStringLiteral("FrmDeleteFileBlock_%1").arg(language));
        // Every node's text fits the tree's width.
        auto& tree = child<QTreeWidget>(w, "TreeView1");
        // visualItemRect's right edge within the viewport width means no group or address node is
        // clipped sideways.
        for (int i = 0; i < tree.topLevelItemCount(); ++i) {
            const QTreeWidgetItem* top = tree.topLevelItem(i);
            EXPECT_LE(tree.visualItemRect(top).right(), tree.viewport()->width()) << i;
            for (int c = 0; c < top->childCount(); ++c)
                EXPECT_LE(tree.visualItemRect(top->child(c)).right(), tree.viewport()->width()) << i << c;
        }
    }
}

TEST_F(FrmDeleteFileBlockTest, DeleteTakesTheChosenNodeAndExitCloses)
{
    FrmDeleteFileBlock w(ctx, update, ui);
    w.show();
    auto& tree = child<QTreeWidget>(w, "TreeView1");
    // Groups appear in order of their first block, and each group's addresses appear in block
    // order: 08060000, the third block, sits under the first name.
    EXPECT_EQ(shownTree(tree), (QStringList{QStringLiteral("firmware_main_application.bin"), QStringLiteral("  08020000"),
                                            QStringLiteral("  08060000"), QStringLiteral("font.bin"),
                                            QStringLiteral("  08040000")}));
    auto& del = child<QPushButton>(w, "CommandDel");

    // Nothing chosen: Delete does nothing.
    tree.setCurrentItem(nullptr);
    del.click();
    EXPECT_EQ(update.set.blocks.size(), 3u);

    // One block of a name.
    tree.setCurrentItem(tree.topLevelItem(0)->child(1));
    del.click();
    ASSERT_EQ(update.set.blocks.size(), 2u);
    EXPECT_EQ(update.set.blocks[1].startAddr, 0x08040000);
    EXPECT_EQ(shownTree(tree), (QStringList{QStringLiteral("firmware_main_application.bin"), QStringLiteral("  08020000"),
                                            QStringLiteral("font.bin"), QStringLiteral("  08040000")}));

    // A whole name.
    tree.setCurrentItem(tree.topLevelItem(0));
    del.click();
    ASSERT_EQ(update.set.blocks.size(), 1u);
    EXPECT_EQ(update.set.blocks[0].startAddr, 0x08040000);
    EXPECT_EQ(shownTree(tree), (QStringList{QStringLiteral("font.bin"), QStringLiteral("  08040000")}));
    EXPECT_TRUE(ui.messages.empty());

    // Command1 is the exit button: it hides the dialog with an Accepted result.
    child<QPushButton>(w, "Command1").click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

} // namespace
} // namespace qm
