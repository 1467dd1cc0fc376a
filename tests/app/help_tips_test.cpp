// The help tips: reading a help-tip file, and the lookups by window, key
// word, tab and control path.

#include "app/help_tips.h"
#include "program/language.h"
#include "program/program_context.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace qm {
namespace {

// A small tree:
//   0 frmMain        1 FileOpen, 2 Grid0
//   3 Frm_Opt        4 FR (5 CH1), 6 CH1, 7 TAB0
//   8 Frm_Other
constexpr std::string_view SmallTree = "9, 9\n"
                                       "0, \"frmMain\", \"main tip\", -1, 3, -1, 1, 2\n"
                                       "1, \"FileOpen\", \"opens, with a comma\", -1, 2, 0, -1, -1\n"
                                       "2, \"Grid0\", \"the channels\", 1, -1, 0, -1, -1\n"
                                       "3,\"Frm_Opt\",\"options\",0,8,-1,4,7\n"
                                       "4, \"FR\", \"the frame\", -1, 6, 3, 5, 5\n"
                                       "5, \"CH1\", \"box in the frame\", -1, -1, 4, -1, -1\n"
                                       "6, \"CH1\", \"box on the form\", 4, 7, 3, -1, -1\n"
                                       "7, \"TAB0\", \"first tab\", 6, -1, 3, -1, -1\n"
                                       "  8 , \"Frm_Other\" , \"other window\r\nsecond line\", 3, -1, -1, -1, -1\r\n";

// The tips are on and the pane's two callbacks capture the title and text; text starts as "before"
// so a test can see that nothing was shown.
class HelpTipsTest : public ::testing::Test {
protected:
    HelpTipsTest()
    {
        ctx.run.helpTipsOn = true;
        tips.setPane({[this](std::u16string_view t) { title = t; }, [this](std::u16string_view t) { text = t; }});
    }

    // The file is written in binary so that its line ends reach the reader exactly as given.
    bool load(std::string_view content)
    {
        std::ofstream(dir / "tips.HPT", std::ios::binary) << content;
        return tips.loadHelpFile(dir / "tips.HPT");
    }

    test::TempDir dir;
    ProgramContext ctx{dir.path(), dir / "config"};
    HelpTips tips{ctx};
    std::u16string title;
    std::u16string text = u"before";
};

TEST_F(HelpTipsTest, ReadsTheNodesOfAFile)
{
    // The comma inside quotes stays in the value, and node 8's quoted CR LF stays as well.
    ASSERT_TRUE(load(SmallTree));
    ASSERT_EQ(tips.nodes().size(), 9u);
    EXPECT_EQ(tips.nodes()[1].value, u"opens, with a comma");
    EXPECT_EQ(tips.nodes()[8].name, u"Frm_Other");
    EXPECT_EQ(tips.nodes()[8].value, u"other window\r\nsecond line");
    // The fields after the name and value are previous sibling, next sibling, parent, first child
    // and last child; record 3 ends with 4, 7.
    EXPECT_EQ(tips.nodes()[3].lastChild, 7);

    // A node no record defines: empty, links 0, index -1, found by no name.
    ASSERT_TRUE(load("4, 2\n0, \"frmMain\", \"main\", -1, -1, -1, 3, 3\n3, \"Key\", \"key tip\", -1, -1, 0, -1, -1\n"));
    // The header "4, 2" gives four nodes but only two records (0 and 3), so nodes 1 and 2 stay
    // undefined.
    const HelpNode& undefined = tips.nodes()[2];
    EXPECT_EQ(undefined.name, u"");
    EXPECT_EQ(undefined.index, -1);
    EXPECT_EQ(undefined.nextSibling, 0);
    // An empty name finds no child, even though the undefined nodes have empty names.
    EXPECT_EQ(tips.findHelpChild(0, u""), -1);
    EXPECT_EQ(tips.findHelpChild(0, u"Key"), 3);
}

TEST_F(HelpTipsTest, AFileThatBreaksTheFormatTurnsTheTipsOff)
{
    // 65537 lies past the node count the reader accepts; every other case breaks one field rule or
    // the record count.
    const std::pair<const char*, std::string_view> cases[] = {
        {"fewer records than M", "3, 3\n0, \"a\", \"b\", -1, -1, -1, -1, -1\n1, \"c\", \"d\", -1, -1, -1, -1, -1\n"},
        {"a record cut short", "2, 1\n0, \"a\", \"b\", -1, -1, -1\n"},
        {"no nodes", "0, 0\n"},
        {"too many nodes", "65537, 0\n"},
        {"a negative record count", "1, -1\n"},
        {"an index beyond the nodes", "2, 1\n2, \"a\", \"b\", -1, -1, -1, -1, -1\n"},
        {"a link beyond the nodes", "2, 1\n0, \"a\", \"b\", -1, 2, -1, -1, -1\n"},
        {"a link below -1", "2, 1\n0, \"a\", \"b\", -1, -1, -2, -1, -1\n"},
        {"a text where a number belongs", "2, 1\n0, \"a\", \"b\", -1, \"x\", -1, -1, -1\n"},
        {"an unclosed text", "2, 1\n0, \"a, -1, -1, -1, -1, -1\n"},
        {"more after a closing quote", "2, 1\n0, \"a\"b, \"c\", -1, -1, -1, -1, -1\n"},
        {"an empty file", ""},
    };
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        // Loading a good tree first shows that a failed load also clears the earlier nodes.
        ASSERT_TRUE(load(SmallTree));
        EXPECT_FALSE(load(content));
        EXPECT_TRUE(tips.nodes().empty()) << "nothing of a broken file is used";
    }
    EXPECT_FALSE(tips.loadHelpFile(dir / "missing.HPT"));
}

// A file larger than any help-tip file is not read: here one padded with
// line ends, which the file's format lets pass, up to the bound and a byte
// beyond it.
TEST_F(HelpTipsTest, AFileLargerThanAnyHelpFileIsNotRead)
{
    // The padded file is exactly MaxFileBytes long and loads; one more byte makes the load fail
    // and leaves no nodes.
    const std::string padded = std::string(SmallTree) + std::string(HelpTips::MaxFileBytes - SmallTree.size(), '\n');
    EXPECT_TRUE(load(padded));
    EXPECT_FALSE(load(padded + "\n"));
    EXPECT_TRUE(tips.nodes().empty());
}

TEST_F(HelpTipsTest, TheFileOfTheLanguageDecides)
{
    std::filesystem::create_directory(dir / "Help");
    std::ofstream(dir / "Help" / "German.HPT", std::ios::binary) << SmallTree;
    // Language index 4 leads to Help/German.HPT, and index 5 leads to a Russian file that does not
    // exist.
    ctx.settings.language = languageOfIndex(4);
    EXPECT_EQ(helpTipFilePath(ctx), dir / "Help" / "German.HPT");
    EXPECT_TRUE(tips.loadHelpTips());
    ctx.settings.language = languageOfIndex(5);
    EXPECT_FALSE(tips.loadHelpTips()) << "no Russian.HPT";
}

TEST_F(HelpTipsTest, WindowsKeyWordsAndTabsFindTheirTips)
{
    ASSERT_TRUE(load(SmallTree));
    // The main tip takes its title from the argument and its text from node 0.
    tips.showMainTip(u"QM73_B");
    EXPECT_EQ(title, u"QM73_B");
    EXPECT_EQ(text, u"main tip");
    tips.showKeyTip(u"FileOpen");
    EXPECT_EQ(text, u"opens, with a comma");
    tips.showKeyTip(u"Unknown");
    EXPECT_EQ(text, u"opens, with a comma") << "a name the tree lacks leaves the tip";

    // Frm_Opt is found by following node 0's next-sibling link to node 3; afterwards key words are
    // looked up under node 3, so FileOpen, a child of node 0, is no longer found.
    tips.showFormTip(u"Frm_Opt");
    EXPECT_EQ(tips.helpFormNode(), 3);
    EXPECT_EQ(text, u"options");
    tips.showTabTip(0);
    EXPECT_EQ(text, u"first tab");
    tips.showKeyTip(u"FileOpen");
    EXPECT_EQ(text, u"first tab") << "key words belong to their window";

    // A missing window sets the form node to -1, after which control and tab tips show nothing.
    tips.showFormTip(u"Frm_Missing");
    EXPECT_EQ(tips.helpFormNode(), -1);
    tips.showControlTip(std::vector<std::u16string>{u"CH1"});
    tips.showTabTip(0);
    EXPECT_EQ(text, u"first tab") << "a window without node shows nothing";

    // A node beyond the tree changes the title only.
    tips.showHelpTip(9, u"Title");
    EXPECT_EQ(title, u"Title");
    EXPECT_EQ(text, u"first tab");
    tips.showHelpTip(-1, u"Other");
    EXPECT_EQ(title, u"Title");
}

struct ControlCase {
    const char* name;
    std::vector<std::u16string> tags;  // the control's own first
    std::u16string shown;
};

TEST_F(HelpTipsTest, AControlIsFoundByTheTagsOnItsWayUp)
{
    ASSERT_TRUE(load(SmallTree));
    // The tags run from the control outwards: {CH1, FR} finds FR under Frm_Opt (node 4), then CH1
    // under it (node 5). Spaces are trimmed, blank tags are skipped, and the text after a NUL is
    // dropped.
    const ControlCase cases[] = {
        {"a box in a tagged frame", {u"CH1", u"FR"}, u"box in the frame"},
        {"the box in an untagged frame", {u"CH1"}, u"box on the form"},
        {"blank tags add nothing, a tag ends at a NUL", {u"CH1 ", u"  ", std::u16string(u"FR\0x", 4)}, u"box in the frame"},
        {"no tag at all: the window's tip", {}, u"options"},
        {"a path the tree lacks: the tip stays", {u"CH1", u"Other"}, u"options"},
        {"more than six tags: nothing", {u"CH1", u"a", u"b", u"c", u"d", u"e", u"FR"}, u"options"},
    };
    for (const ControlCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The window tip is shown again before each case, so a control that is not found leaves
        // "options".
        tips.showFormTip(u"Frm_Opt");
        tips.showControlTip(c.tags);
        EXPECT_EQ(text, c.shown);
    }
}

// Node 1's next sibling leads back to node 0, and children 2 and 3 link to each other, so each
// lookup must stop without finding anything.
TEST_F(HelpTipsTest, LinksThatLoopBackEndTheWalk)
{
    // Window 1's children point back at each other; the top-level chain
    // loops too.
    ASSERT_TRUE(load("4, 4\n"
                     "0, \"frmMain\", \"main\", -1, 1, -1, -1, -1\n"
                     "1, \"Frm_Loop\", \"loop\", 0, 0, -1, 2, 3\n"
                     "2, \"A\", \"a\", 3, 3, 1, -1, -1\n"
                     "3, \"B\", \"b\", 2, 2, 1, -1, -1\n"));
    tips.showFormTip(u"Frm_Loop");
    EXPECT_EQ(tips.findHelpChild(1, u"Missing"), -1);
    tips.showFormTip(u"Frm_Missing");
    EXPECT_EQ(tips.helpFormNode(), -1);
}

// While the tips are off, no lookup takes place: the text and title stay as they were, and even a
// known window leaves the form node at -1.
TEST_F(HelpTipsTest, NothingShowsWhileTheTipsAreOff)
{
    ASSERT_TRUE(load(SmallTree));
    ctx.run.helpTipsOn = false;
    tips.showMainTip(u"QM73_B");
    tips.showFormTip(u"Frm_Opt");
    tips.showHelpTip(0, u"Title");
    EXPECT_EQ(text, u"before");
    EXPECT_EQ(title, u"");
    EXPECT_EQ(tips.helpFormNode(), -1);
}

} // namespace
} // namespace qm
