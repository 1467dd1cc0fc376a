// The Standard tree: names cleaned and held once, links of every relation,
// bad reference nodes refused, and growth that keeps every earlier node.

#include "import/tree/standard_tree.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using Node = StandardTree::Node;
constexpr std::int32_t None = StandardTree::None;

void expectLinks(const StandardTree& t, std::int32_t i, std::int32_t prev, std::int32_t next, std::int32_t parent,
                 std::int32_t first, std::int32_t last)
{
    const Node& n = t.node(i);
    EXPECT_EQ(n.prevSibling, prev) << "node " << i;
    EXPECT_EQ(n.nextSibling, next) << "node " << i;
    EXPECT_EQ(n.parent, parent) << "node " << i;
    EXPECT_EQ(n.firstChild, first) << "node " << i;
    EXPECT_EQ(n.lastChild, last) << "node " << i;
}

TEST(StandardTree, NamesAreCleanedAndValuesKept)
{
    struct Case {
        std::u16string name;
        std::u16string stored;  // empty: no node
    };
    const Case cases[] = {
        {u"   ", u""},
        {std::u16string(u"\0Zone", 5), u""},
        {std::u16string(u"AB \0more", 8), u"AB "},  // blanks go before the cut at the NUL
        {u" Channel", u" Channel"},                  // leading blanks stay
        {u"Band  ", u"Band"},
    };
    for (const Case& c : cases) {
        StandardTree t;
        std::int32_t i = t.add(c.name, u"v", u"", 0);
        if (c.stored.empty()) {
            EXPECT_EQ(i, None);
            EXPECT_EQ(t.count(), 0);
        } else {
            ASSERT_EQ(i, 0);
            EXPECT_EQ(t.name(0), c.stored);
        }
    }
    StandardTree t;
    std::u16string value(u"x  \0\0", 5);
    t.add(u"Name", value, u"", 0);
    EXPECT_EQ(t.value(0), value);
}

TEST(StandardTree, RelationsLinkTheChains)
{
    StandardTree t;
    ASSERT_EQ(t.add(u"Model", u"K212RXP", u"", 123), 0);  // a top-level node ignores its reference
    expectLinks(t, 0, None, None, None, None, None);
    ASSERT_EQ(t.add(u"Channel", u"", u"", 0), 1);
    ASSERT_EQ(t.add(u"CH", u"0", u"Child", 1), 2);
    ASSERT_EQ(t.add(u"CH", u"1", u"Child", 1), 3);
    ASSERT_EQ(t.add(u"CH", u"2", u"Last", 2), 4);  // after the chain's last, from any of its nodes
    ASSERT_EQ(t.add(u"CH", u"-", u"First", 4), 5);
    expectLinks(t, 1, 0, None, None, 5, 4);
    expectLinks(t, 5, None, 2, 1, None, None);
    expectLinks(t, 2, 5, 3, 1, None, None);
    expectLinks(t, 3, 2, 4, 1, None, None);
    expectLinks(t, 4, 3, None, 1, None, None);

    ASSERT_EQ(t.add(u"Zones", u"", u"Last", 0), 6);   // Last of a top-level node: the top-level chain
    ASSERT_EQ(t.add(u"Scans", u"", u"child", 2), 7);  // another letter case is no relation: top level
    expectLinks(t, 6, 1, 7, None, None, None);
    expectLinks(t, 7, 6, None, None, None, None);
    ASSERT_EQ(t.add(u"Hidden", u"", u"First", 1), 8);  // before node 0, where no walk starts
    expectLinks(t, 8, None, 0, None, None, None);
    EXPECT_EQ(t.node(0).prevSibling, 8);

    // Two siblings of one name both stay.
    EXPECT_EQ(t.name(2), t.name(3));
    EXPECT_EQ(t.node(2).name, t.node(3).name);
}

TEST(StandardTree, BadReferenceNodesAreRefused)
{
    StandardTree t;
    for (auto relation : {u"Child", u"Last", u"First"})
        EXPECT_THROW(t.add(u"CH", u"0", relation, 0), StandardTreeError) << "empty tree";
    t.add(u"Channel", u"", u"", 0);
    for (std::int32_t ref : {-1, 1, 100})
        EXPECT_THROW(t.add(u"CH", u"0", u"Child", ref), StandardTreeError) << ref;
    EXPECT_EQ(t.count(), 1);
    EXPECT_EQ(t.node(0).firstChild, None);
}

TEST(StandardTree, GrowsWithoutMovingAnyNodeAndStartsAgainWhenCleared)
{
    constexpr std::int32_t Nodes = 3'145'728 + 2;
    StandardTree t;
    std::int32_t top = t.add(u"RX_Contacts", u"", u"", 0);
    StandardTree::NameId rx = t.intern(u"RX_Contact");
    for (std::int32_t i = 1; i < Nodes; ++i)
        ASSERT_EQ(t.add(rx, std::u16string(1, static_cast<char16_t>(u'a' + i % 26)), NodeRelation::Child, top), i);
    EXPECT_EQ(t.count(), Nodes);
    EXPECT_EQ(t.node(top).firstChild, 1);
    EXPECT_EQ(t.node(top).lastChild, Nodes - 1);
    for (std::int32_t i : {1, 2, 3'145'727, 3'145'728, Nodes - 1}) {
        EXPECT_EQ(t.value(i), std::u16string(1, static_cast<char16_t>(u'a' + i % 26))) << i;
        EXPECT_EQ(t.node(i).prevSibling, i > 1 ? i - 1 : None) << i;
        EXPECT_EQ(t.node(i).nextSibling, i + 1 < Nodes ? i + 1 : None) << i;
        EXPECT_EQ(t.name(i), u"RX_Contact");
    }
    t.clear();
    EXPECT_EQ(t.count(), 0);
    EXPECT_EQ(t.add(u"Model", u"", u"", 0), 0);
    expectLinks(t, 0, None, None, None, None, None);
}

} // namespace
} // namespace qm
