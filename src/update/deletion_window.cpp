/*
 * Builds a two-level tree of nodes from an update set's blocks and deletes blocks through it.
 * There is one top node per distinct block name and one child per block, showing that block's
 * start address. Each node holds its parent as an index into nodes_, so load puts every top node
 * before any child. deleteNode rebuilds the vector after a removal and renumbers the parents.
 * Deletion finds blocks by name and address text, never by the block index inside a key.
 */
#include "update/deletion_window.h"

#include "common/user_interface.h"
#include "platform/code_page.h"
#include "program/language.h"
#include "program/program_context.h"
#include "update/update_blocks.h"

#include <algorithm>

namespace qm {

namespace {

// Gives decimal n left-padded with zeros to width. digits(7, 3) is "007", and a width of 0 adds no
// padding.
std::u16string digits(std::size_t n, std::size_t width)
{
    std::string s = std::to_string(n);
    if (s.size() < width)
        s.insert(0, width - s.size(), '0');
    return {s.begin(), s.end()};
}

} // namespace

DeletionWindow::DeletionWindow(ProgramContext& ctx, UpdateState& update, UserInterface& ui)
    : ctx_(ctx), update_(update), ui_(ui)
{
}

void DeletionWindow::load()
{
    nodes_.clear();
    const BlockGroups groups = blockGroups(update_.set);
    std::vector<int> tops;
    for (std::size_t g = 0; g < groups.names.size(); ++g) {
        tops.push_back(static_cast<int>(nodes_.size()));
        nodes_.push_back({u"N0" + digits(g + 1, 3), codepage::decode(groups.names[g], ctx_.ansiCodePage), -1});
    }
    // Each block's node after its group's nodes so far, as the tree orders them.
    std::vector<DeletionNode> children;
    for (std::size_t i = 0; i < groups.groupOf.size(); ++i) {
        const auto g = static_cast<std::size_t>(groups.groupOf[i]);
        // Blocks named A, B, A give children N00010, N00021 and N00012, under top nodes 0, 1 and
        // 0.
        children.push_back({u"N0" + digits(g, 3) + digits(i, 0),
                            hexStr(update_.set.blocks[i].startAddr, 8), tops[g - 1]});
    }
    nodes_.insert(nodes_.end(), children.begin(), children.end());
}

void DeletionWindow::deleteNode(std::u16string_view key)
{
    const auto found = std::find_if(nodes_.begin(), nodes_.end(), [&](const DeletionNode& n) { return n.key == key; });
    if (found == nodes_.end())
        return;
    const DeletionNode node = *found;
    const bool hasChildren =
        std::any_of(nodes_.begin(), nodes_.end(), [&](const DeletionNode& n) { return n.parent == found - nodes_.begin(); });
    // Block names are stored in the ANSI code page, so the decoded tree text is encoded back
    // before it is compared. A child node takes its parent's text as the name.
    const std::string name = codepage::encode(node.parent < 0 ? node.text : nodes_[static_cast<std::size_t>(node.parent)].text,
                                              ctx_.ansiCodePage);
    DeleteResult result = DeleteResult::NotFound;
    // A top node without children leaves result at NotFound, yet it is still removed from the tree
    // below.
    if (node.parent >= 0)
        result = deleteOneBlock(update_.set, name, node.text);
    else if (hasChildren)
        result = deleteBlocksNamed(update_.set, name);
    if (result == DeleteResult::SharedData) {
        ui_.message(getLangText(ctx_, langKey(31362)));
        return;
    }
    // The node and everything under it leave the tree; the parents' indices
    // are kept by marking removed nodes first.
    std::vector<bool> gone(nodes_.size(), false);
    const auto index = static_cast<int>(found - nodes_.begin());
    // Marking the node and its direct children is enough because the tree has only two levels.
    for (std::size_t i = 0; i < nodes_.size(); ++i)
        gone[i] = static_cast<int>(i) == index || nodes_[i].parent == index;
    std::vector<DeletionNode> kept;
    std::vector<int> newIndex(nodes_.size(), -1);
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        if (gone[i])
            continue;
        newIndex[i] = static_cast<int>(kept.size());
        kept.push_back(nodes_[i]);
    }
    for (DeletionNode& n : kept)
        if (n.parent >= 0)
            n.parent = newIndex[static_cast<std::size_t>(n.parent)];
    nodes_ = std::move(kept);
}

} // namespace qm
