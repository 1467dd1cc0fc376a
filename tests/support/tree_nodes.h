/*
 * Walks a StandardTree through its first-child and next-sibling links. Nodes are indices and None
 * ends a chain. Name lookups return None when nothing matches.
 */
#pragma once
// Walking a built Standard tree in tests: top-level nodes, children and
// their names.

#include "import/tree/standard_tree.h"

#include <string>
#include <string_view>
#include <vector>

namespace qm::test::tree_nodes {

constexpr std::int32_t None = StandardTree::None;

inline std::vector<std::int32_t> children(const StandardTree& t, std::int32_t node)
{
    std::vector<std::int32_t> out;
    for (std::int32_t c = t.node(node).firstChild; c != None; c = t.node(c).nextSibling)
        out.push_back(c);
    return out;
}

inline std::vector<std::int32_t> topLevel(const StandardTree& t)
{
    std::vector<std::int32_t> out;
    // When the tree has nodes, node 0 heads the top-level chain; an empty tree gives an empty
    // list.
    for (std::int32_t n = t.count() > 0 ? 0 : None; n != None; n = t.node(n).nextSibling)
        out.push_back(n);
    return out;
}

// nth picks among children of the same name. Because of the &&, nth counts down only on a name
// match, so nth = 1 skips the first match and returns the second.
inline std::int32_t child(const StandardTree& t, std::int32_t node, std::u16string_view name, int nth = 0)
{
    for (std::int32_t c : children(t, node)) {
        if (t.name(c) == name && nth-- == 0)
            return c;
    }
    return None;
}

// The first top-level node with that name.
inline std::int32_t top(const StandardTree& t, std::u16string_view name)
{
    for (std::int32_t n : topLevel(t)) {
        if (t.name(n) == name)
            return n;
    }
    return None;
}

inline std::vector<std::u16string> namesOf(const StandardTree& t, const std::vector<std::int32_t>& nodes)
{
    std::vector<std::u16string> names;
    for (std::int32_t n : nodes)
        names.emplace_back(t.name(n));
    return names;
}

} // namespace qm::test::tree_nodes
