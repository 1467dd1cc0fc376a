/*
 * Builds the Standard tree by appending nodes to flat arrays and linking each one into a sibling
 * chain through indices. Names are interned once as ids, and values are appended to one character
 * store and addressed by offset and length. A node is placed by its relation to an existing
 * reference node. That reference is checked before any node is stored, so a failed add leaves the
 * nodes unchanged.
 */
#include "import/tree/standard_tree.h"

#include "codeplug/fixed_text.h"

#include <limits>

namespace qm {

// An exact, case-sensitive match; an empty or unknown text yields Top.
NodeRelation nodeRelation(std::u16string_view text)
{
    if (text == u"Child")
        return NodeRelation::Child;
    if (text == u"Last")
        return NodeRelation::Last;
    if (text == u"First")
        return NodeRelation::First;
    return NodeRelation::Top;
}

void StandardTree::clear()
{
    // Names and their ids are kept, so ids handed out earlier stay valid after clearing.
    nodes_.clear();
    values_.clear();
    firstTop_ = None;
    lastTop_ = None;
}

StandardTree::NameId StandardTree::intern(std::u16string_view name)
{
    if (auto found = nameIds_.find(name); found != nameIds_.end())
        return found->second;
    // names_ is a deque, so appending never moves the stored strings that the map's string_view
    // keys point into.
    auto id = static_cast<NameId>(names_.size());
    names_.emplace_back(name);
    nameIds_.emplace(names_.back(), id);
    return id;
}

std::optional<StandardTree::NameId> StandardTree::findName(std::u16string_view name) const
{
    if (auto found = nameIds_.find(name); found != nameIds_.end())
        return found->second;
    return std::nullopt;
}

std::int32_t StandardTree::add(std::u16string_view name, std::u16string_view value, std::u16string_view relation,
                               std::int32_t refNode)
{
    std::u16string_view cleaned = rtrimNullView(name);
    if (cleaned.empty())
        return None;
    NodeRelation where = nodeRelation(relation);
    // This check comes before intern, so a bad reference adds no name either.
    if (where != NodeRelation::Top)
        checkRef(refNode);
    return add(intern(cleaned), value, where, refNode);
}

void StandardTree::checkRef(std::int32_t refNode) const
{
    if (refNode < 0 || refNode >= count())
        throw StandardTreeError("the reference node " + std::to_string(refNode) + " is not in the tree of " +
                                std::to_string(count()) + " nodes");
}

std::int32_t StandardTree::add(NameId name, std::u16string_view value, NodeRelation relation, std::int32_t refNode)
{
    if (relation != NodeRelation::Top)
        checkRef(refNode);
    // Keeps every index within int32 and every value offset and length within uint32, the widths
    // in which Node stores them.
    if (nodes_.size() >= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()) ||
        values_.size() + value.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("the Standard tree is full");

    auto index = static_cast<std::int32_t>(nodes_.size());
    Node n;
    n.name = name;
    n.valueAt = static_cast<std::uint32_t>(values_.size());
    n.valueLength = static_cast<std::uint32_t>(value.size());
    nodes_.push_back(n);
    values_.append(value.data(), value.size());

    switch (relation) {
    case NodeRelation::Child:
        appendAfter(index, refNode, nodes_[static_cast<std::size_t>(refNode)].lastChild);
        break;
    case NodeRelation::Last: {
        std::int32_t parent = nodes_[static_cast<std::size_t>(refNode)].parent;
        // A reference node at top level has parent None, so the new node goes after lastTop_.
        appendAfter(index, parent, parent == None ? lastTop_ : nodes_[static_cast<std::size_t>(parent)].lastChild);
        break;
    }
    case NodeRelation::First: {
        std::int32_t parent = nodes_[static_cast<std::size_t>(refNode)].parent;
        std::int32_t& first = parent == None ? firstTop_ : nodes_[static_cast<std::size_t>(parent)].firstChild;
        Node& added = nodes_.back();
        added.parent = parent;
        added.nextSibling = first;
        // The reference node lies in this chain, so first is never None here.
        nodes_[static_cast<std::size_t>(first)].prevSibling = index;
        first = index;
        break;
    }
    case NodeRelation::Top:
        appendAfter(index, None, lastTop_);
        break;
    }
    return index;
}

// Links the node just added as the last of its parent's children (or of the
// top-level chain), after `last`.
void StandardTree::appendAfter(std::int32_t index, std::int32_t parent, std::int32_t last)
{
    // For example, with children 3 and 5, appending 8 after last 5 sets 5's next to 8 and the
    // parent's lastChild to 8. firstChild changes only when the chain was empty.
    Node& added = nodes_[static_cast<std::size_t>(index)];
    added.parent = parent;
    added.prevSibling = last;
    if (last != None)
        nodes_[static_cast<std::size_t>(last)].nextSibling = index;
    if (parent == None) {
        if (firstTop_ == None)
            firstTop_ = index;
        lastTop_ = index;
        return;
    }
    Node& p = nodes_[static_cast<std::size_t>(parent)];
    if (p.firstChild == None)
        p.firstChild = index;
    p.lastChild = index;
}

} // namespace qm
