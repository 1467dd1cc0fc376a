// The page tree's nodes with the shipped English texts, and what a click on
// each node does.

#include "app/page_tree.h"
#include "platform/utf8.h"
#include "program/program_context.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace qm {
namespace {

// Checks pageTreeNodes, which builds the page tree from a program context's language texts and
// settings, and pageActionOfKey, which maps a node key to what a click on it does. Nodes are
// turned into Node values with UTF-8 captions, so a mismatch prints readably through operator<<.
// The fixture works in a temporary program folder, and after each change to its language file a
// new ProgramContext has to be made, because a context reads those files only once.
struct Node {
    std::string key;
    std::string parent;
    std::string caption;  // UTF-8
    bool expanded = false;

    // Defaulted equality compares all four fields, the caption and the expanded mark included.
    bool operator==(const Node&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Node& n)
{
    // Prints key, parent, quoted caption and, when set, the expanded mark, so a failed comparison
    // of node vectors shows which node differs.
    return out << n.key << " under " << n.parent << " \"" << n.caption << "\"" << (n.expanded ? " expanded" : "");
}

std::vector<Node> nodesOf(const ProgramContext& ctx)
{
    std::vector<Node> out;
    for (const PageNode& n : pageTreeNodes(ctx))
        out.push_back({n.key, n.parentKey, toUtf8(n.caption), n.expanded});
    return out;
}

// Only the keys, for checks that ask whether a page is there, whatever its caption or place.
std::vector<std::string> keysOf(const ProgramContext& ctx)
{
    std::vector<std::string> out;
    for (const PageNode& n : pageTreeNodes(ctx))
        out.push_back(n.key);
    return out;
}

class PageTree : public ::testing::Test {
protected:
    void addEnglishTexts(std::string_view lines)
    {
        // Append mode keeps the file's texts and adds a second [OTHER] section after them.
        std::ofstream(dir / "language" / "english.ini", std::ios::app) << "\n[OTHER]\n" << lines;
    }

    // dir is declared before ctx, so the folder exists when the context reads it.
    test::ProgramFolder dir;
    ProgramContext ctx{dir.path(), dir.config()};
};

TEST_F(PageTree, HoldsThePagesInTheirGroups)
{
    // With the APRS switch on, N29 and N33 appear; the next test shows them missing without it.
    ctx.settings.extendedOptions[ExtAprs] = 1;
    // The order is the order pageTreeNodes returns, not the key numbers: N32 follows N15 and N8
    // follows N16. Only the root, General and Received Contacts are expanded, and the ten contact
    // pages C170 to C179 each cover 20000 numbers.
    const std::vector<Node> expected{
        {"NR", "", "QM73_B", true},
        {"NP", "NR", "General", true},
        {"ND", "NR", "Digital"},
        {"NA", "NR", "Analog"},
        {"N0", "NP", "Channels"},
        {"N1", "ND", "Radio IDs"},
        {"N2", "NP", "Zones"},
        {"N3", "NP", "Scan Lists"},
        {"N4", "NA", "Address Book"},
        {"N5", "ND", "Digital Contacts"},
        {"N6", "NP", "Roaming Zones"},
        {"N12", "ND", "Prepared SMS"},
        {"N13", "NP", "FM Radio"},
        {"N15", "ND", "Receive Group Lists"},
        {"N32", "ND", "Code Pairs"},
        {"N16", "ND", "AES Keys"},
        {"N8", "ND", "ARC4 Keys"},
        {"N17", "ND", "Received Contacts", true},
        {"C170", "N17", "1---20000"},
        {"C171", "N17", "20001---40000"},
        {"C172", "N17", "40001---60000"},
        {"C173", "N17", "60001---80000"},
        {"C174", "N17", "80001---100000"},
        {"C175", "N17", "100001---120000"},
        {"C176", "N17", "120001---140000"},
        {"C177", "N17", "140001---160000"},
        {"C178", "N17", "160001---180000"},
        {"C179", "N17", "180001---200000"},
        {"N18", "NP", "Auto Repeater Offsets"},
        {"N19", "NP", "Roaming Channels"},
        {"N20", "NP", "Model Information"},
        {"N21", "NP", "Optional Settings"},
        {"N22", "NA", "5-Tone"},
        {"N23", "NA", "2-Tone"},
        {"N24", "NA", "DTMF"},
        {"N26", "NP", "Alert Tones"},
        {"N27", "NP", "Radio Information"},
        {"N28", "NP", "One Touch Keys"},
        {"N29", "NP", "APRS"},
        {"N30", "ND", "Friends"},
        {"N31", "ND", "Talker Alias"},
        {"N33", "NP", "Position Zones"},
    };
    EXPECT_EQ(nodesOf(ctx), expected);
}

TEST_F(PageTree, TheLanguageFileAndTheAprsSwitchDecideOnSettingsPages)
{
    auto has = [](const std::vector<std::string>& keys, std::string_view key) {
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    };
    std::vector<std::string> keys = keysOf(ctx);
    EXPECT_FALSE(has(keys, "N29"));  // APRS switch off
    EXPECT_FALSE(has(keys, "N33"));
    EXPECT_FALSE(has(keys, "N35"));

    // A text 12035 adds a page that does nothing.
    addEnglishTexts("12035=Extra\n");
    ProgramContext extended{dir.path(), dir.config()};  // the language files are read once per run
    // Settings live in each context, so the APRS switch is set again on the new one.
    extended.settings.extendedOptions[ExtAprs] = 1;
    keys = keysOf(extended);
    EXPECT_TRUE(has(keys, "N29"));
    EXPECT_TRUE(has(keys, "N33"));
    EXPECT_TRUE(has(keys, "N35"));
    EXPECT_EQ(pageTreeNodes(extended).back().parentKey, "ND");

    // Without texts the settings pages go; the list pages stay, without
    // captions.
    std::filesystem::remove(dir / "language" / "english.ini");
    ProgramContext bare{dir.path(), dir.config()};
    bare.settings.extendedOptions[ExtAprs] = 1;
    const std::vector<PageNode> nodes = pageTreeNodes(bare);
    EXPECT_EQ(nodes.size(), 4u + 16u + 10u) << "the groups, the list pages and the contact pages only";
    // The four groups come first, so index 4 is the first list page, which keeps its place with an
    // empty caption.
    EXPECT_EQ(nodes[4].key, "N0");
    EXPECT_EQ(nodes[4].caption, u"");
}

// Groups do nothing; list pages show the list of their number, except that N32 shows list 20 and
// N33 list 7; contact pages show list 17 with the digit after C17 as the page; the other pages run
// the window or menu command they name.
TEST(PageActions, EachNodeShowsItsListOrRunsItsWindow)
{
    using K = PageAction::Kind;
    // Keys that name no page, such as N25, N35, N-1, C17x or the empty key, give the empty action,
    // as the groups do.
    const std::pair<std::string_view, PageAction> cases[] = {
        {"NR", {}},
        {"NP", {}},
        {"ND", {}},
        {"NA", {}},
        {"N0", {K::ShowList, 0}},
        {"N1", {K::ShowList, 1}},
        {"N2", {K::ShowList, 2}},
        {"N3", {K::ShowList, 3}},
        {"N4", {K::ShowList, 4}},
        {"N5", {K::ShowList, 5}},
        {"N6", {K::ShowList, 6}},
        {"N8", {K::ShowList, 8}},
        {"N12", {K::ShowList, 12}},
        {"N13", {K::ShowList, 13}},
        {"N15", {K::ShowList, 15}},
        {"N16", {K::ShowList, 16}},
        {"N17", {K::ShowList, 17}},
        {"N18", {K::ShowList, 18}},
        {"N19", {K::ShowList, 19}},
        {"N32", {K::ShowList, 20}},
        {"N33", {K::ShowList, 7}},
        {"C170", {K::ShowContactPage, 17, 0}},
        {"C173", {K::ShowContactPage, 17, 3}},
        {"C179", {K::ShowContactPage, 17, 9}},
        {"C17x", {}},
        {"N20", {K::RunCommand, 0, 0, "Frm_Normal"}},
        {"N21", {K::RunCommand, 0, 0, "Frm_Opt"}},
        {"N22", {K::RunCommand, 0, 0, "Frm5Tone"}},
        {"N23", {K::RunCommand, 0, 0, "Frm2Tone"}},
        {"N24", {K::RunCommand, 0, 0, "FrmDTMF"}},
        {"N26", {K::RunCommand, 0, 0, "FrmAlert"}},
        {"N27", {K::RunCommand, 0, 0, "MnuEMg"}},
        {"N28", {K::RunCommand, 0, 0, "Frm_OneKey"}},
        {"N29", {K::RunCommand, 0, 0, "Frm_APRS"}},
        {"N30", {K::RunCommand, 0, 0, "Frm_Friend"}},
        {"N31", {K::RunCommand, 0, 0, "Frm_TxAlias"}},
        {"N25", {}},
        {"N35", {}},
        {"N-1", {}},
        {"", {}},
    };
    for (const auto& [key, action] : cases)
        EXPECT_EQ(pageActionOfKey(key), action) << key;
}

} // namespace
} // namespace qm
