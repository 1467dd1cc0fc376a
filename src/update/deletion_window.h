#pragma once
// What the block deletion window "FrmDeleteFileBlock" does, without Qt:
// the set's blocks grouped by name in a tree, and Delete for the node
// chosen (one block, or every block of a name). Deletions act on the
// working set at once; the tree loses only the nodes deleted.

#include "update/block_deletion.h"

#include <string>
#include <vector>

namespace qm {

struct ProgramContext;
class UserInterface;

struct DeletionNode {
    std::u16string key;   // "N0", the group as three digits, then the block index for a block
    std::u16string text;  // the name, or the block's start address as 8 digits
    int parent = -1;      // the top node of a block's node
};

class DeletionWindow {
public:
    DeletionWindow(ProgramContext& ctx, UpdateState& update, UserInterface& ui);

    // LoadFileModelList.
    void load();
    const std::vector<DeletionNode>& nodes() const { return nodes_; }
    // Deletes what the node stands for and removes its nodes; an unknown key
    // does nothing.
    void deleteNode(std::u16string_view key);

private:
    ProgramContext& ctx_;
    UpdateState& update_;
    UserInterface& ui_;
    std::vector<DeletionNode> nodes_;
};

} // namespace qm
