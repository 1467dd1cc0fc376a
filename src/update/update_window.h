#pragma once
// What the update window "FrmUpdate" does, without Qt: the set's file,
// model, version and flag; the port, speed and duplex of the update road;
// the write of the set to the radio; and, behind its "Edit set" box, the
// set's editing (block tree, block details, save, add and delete blocks,
// flat-image export). The Qt window (ui/frm_update.h) shows it.

#include "common/user_interface.h"
#include "update/update_set.h"
#include "update/update_write.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qm {

struct ProgramContext;

struct UpdateTreeNode {
    std::u16string key;   // "N0", then the block index for a block
    std::u16string text;
};

// The details of the current block.
struct UpdateBlockInfo {
    std::u16string startAddr;  // 8 hexadecimal digits
    std::u16string length;     // 6 hexadecimal digits
    std::int16_t kind = 0;
    bool noEncrypt = false;
    std::u16string dump;  // the first 32 bytes: " XX" each, a line end after 16
};

class UpdateWindow {
public:
    using Writer = std::function<UpdateTransfer::Outcome(const UpdateWriteRequest&)>;

    static constexpr std::array<std::u16string_view, 4> Speeds = {u"9600", u"28800", u"115200", u"921600"};

    // ports: the serial devices present; writer runs a write to the radio.
    UpdateWindow(ProgramContext& ctx, UpdateState& update, UserInterface& ui, std::vector<std::u16string> ports,
                 Writer writer);

    // The window's load: Duplex ticked, "New.spi", the lists from the
    // settings, the set shown.
    void load();

    // The set as shown.
    std::u16string fileLabel() const;  // "File Name" until a set is opened
    std::u16string modelText() const;
    std::u16string versionText() const;
    bool encrypted() const;

    // The ports listed, and the port of the update (listed or typed in;
    // empty: none).
    const std::vector<std::u16string>& ports() const { return ports_; }
    const std::u16string& port() const { return ctx_.settings.user.comPort; }
    int speedIndex() const { return speedIndex_; }
    bool duplex() const;
    void choosePort(std::u16string_view port);
    void chooseSpeed(int index);
    void setDuplex(bool ticked);

    void openSet();   // CommandOpenSave
    void writeSet();  // CommandWrite

    // The set editing.
    const std::vector<UpdateTreeNode>& tree() const { return tree_; }
    bool detailsEnabled() const { return update_.set.head.blockCount > 0; }
    int currentBlock() const { return currentBlock_; }
    UpdateBlockInfo blockInfo() const;
    void selectNode(std::u16string_view key);
    // The start address box: what a typed character becomes (nothing:
    // discarded), and its text after a change.
    static std::optional<char16_t> addressKey(char16_t c);
    void editStartAddress(std::u16string_view text);
    void saveSet();
    void addBlock();
    void exportBin();
    // After the block deletion window closed.
    void refresh();

    // GetInfoIndex: the block a tree key names; -1 for the top node and for
    // keys whose rest is no number.
    static int blockIndexOfKey(std::u16string_view key);

    // Called after the shown state changed.
    std::function<void()> changed;

private:
    std::u16string text(LangKey key) const;
    void showTree();
    // The start address box into the current block, and the page map; its
    // message when the blocks cannot be written.
    std::optional<PageMap> pageMap();
    void notify();

    ProgramContext& ctx_;
    UpdateState& update_;
    UserInterface& ui_;
    std::vector<std::u16string> ports_;
    Writer writer_;
    int speedIndex_ = 0;
    std::u16string label_;
    std::vector<UpdateTreeNode> tree_;
    int currentBlock_ = 0;
    std::u16string startText_;
};

} // namespace qm
