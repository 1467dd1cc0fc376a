// The help-tip files that come with the program: each loads, has the nodes
// of the English one, and holds the tip of every command key word, grid and
// tree of the main window and every window that asks for its tip.

#include "app/help_tips.h"
#include "app/ui/list_grids.h"
#include "app/ui/main_menus.h"
#include "app/ui/main_window.h"
#include "app/ui/page_tree_view.h"
#include "common/ui/help_tip_watch.h"
#include "program/language.h"
#include "program/new_code_plug.h"
#include "program/program_context.h"
#include "support/program_folder.h"
#include "support/qt_application.h"
#include "support/scripted_ui.h"

#include <QTableView>

#include <gtest/gtest.h>

namespace qm {
namespace {

// The windows of the program that ask for their tips by name.
constexpr std::u16string_view Windows[] = {u"FrmModel", u"Frm_ToolMode", u"Frm_Annex", u"frmAbout",
                                           u"FrmLanguage", u"Frm_Font", u"Frm_APRS"};

TEST(HelpTipFiles, EveryLanguageHasEveryTip)
{
    test::qtApplication();
    test::ProgramFolder dir;
    std::vector<HelpNode> english;
    for (int langIndex = 1; langIndex <= 5; ++langIndex) {
        ProgramContext ctx{dir.path(), dir.config()};
        ctx.settings.language = languageOfIndex(langIndex);
        SCOPED_TRACE(ctx.settings.language.langFile);
        HelpTips tips(ctx);
        ASSERT_TRUE(tips.loadHelpTips());
        ctx.run.helpTipsOn = true;
        initAllData(ctx);
        test::ScriptedUi ui;
        MainWindow window(ctx, ui, tips);

        auto found = [&](int parent, std::u16string_view name) {
            const int node = tips.findHelpChild(parent, name);
            EXPECT_GE(node, 0) << QString::fromStdU16String(std::u16string(name)).toStdString();
            if (node >= 0) {
                EXPECT_FALSE(tips.nodes()[static_cast<std::size_t>(node)].value.empty());
            }
        };
        for (const MenuDesign& menu : mainMenus()) {
            for (const MenuItem& item : menu.items) {
                if (!item.helpTipKey.empty())
                    found(0, qname(item.helpTipKey).toStdU16String());
            }
        }
        for (int t = 0; t < ListTypeCount; ++t) {
            const std::vector<std::u16string> tags = helpTagPath(*window.grids().grid(t));
            ASSERT_EQ(tags.size(), 1u);
            found(0, tags[0]);
        }
        found(0, helpTagPath(window.tree()).at(0));
        for (std::u16string_view name : Windows) {
            tips.showFormTip(name);
            EXPECT_GT(tips.helpFormNode(), 0) << QString::fromStdU16String(std::u16string(name)).toStdString();
        }

        // The same tree in every language, every tip translated.
        if (langIndex == 1) {
            english = tips.nodes();
            continue;
        }
        ASSERT_EQ(tips.nodes().size(), english.size());
        for (std::size_t i = 0; i < english.size(); ++i) {
            const HelpNode& node = tips.nodes()[i];
            EXPECT_EQ(node.name, english[i].name) << i;
            EXPECT_EQ(std::tie(node.nextSibling, node.firstChild), std::tie(english[i].nextSibling, english[i].firstChild))
                << i;
            EXPECT_NE(node.value, english[i].value) << i;
        }
    }
}

} // namespace
} // namespace qm
