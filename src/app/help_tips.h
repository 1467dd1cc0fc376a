#pragma once
// The help tips: a tree of named nodes read from the help-tip file of the
// user-interface language ("Help/english.HPT" for "english.ini"), and the
// lookups that write a node's tip into the main window's quick-help pane.
//
// The top level of the tree is the chain from node 0 along NextSibling, one
// node per window, named by the window's name; node 0 is the main window
// ("frmMain"). Below a window node (FirstChild, then NextSibling) are the
// nodes named by its controls' tags, one level per tagged container, the
// tabs "TAB0", "TAB1", ..., and under node 0 the key words of the menu
// commands and the tags of the grids and the page tree.
//
// The file is UTF-8 text of fields separated by commas or line breaks; a
// text is written in double quotes (it may then hold commas and line
// breaks, but no double quote), a number as decimal text; blanks around a
// field are ignored. First N, the number of nodes (1 to 65,536), and M, the
// number of records; then M records of eight fields:
//
//     index, "Name", "Tip", PrevSibling, NextSibling, Parent, FirstChild, LastChild
//
// Links are node indexes or -1 for none. A node no record defines has an
// empty name and tip. A file that breaks any of this (a record missing, an
// index or link out of range) turns the tips off. To add a window, append
// its records with new indexes, raise N and M, and link its node from the
// last window node's NextSibling.
//
// The tips show only while the program's help-tip switch (run state
// helpTipsOn) is on.

#include "common/help_tip_requests.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

struct ProgramContext;

struct HelpNode {
    std::u16string name;
    std::u16string value;  // the tip
    std::int32_t prevSibling = 0;
    std::int32_t nextSibling = 0;
    std::int32_t parent = 0;
    std::int32_t firstChild = 0;
    std::int32_t lastChild = 0;
    std::int32_t index = -1;  // the node's own index; -1 when no record defines it
};

// Where the tips are written: the caption and the text of the quick-help
// pane. Either may be empty.
struct HelpTipPane {
    std::function<void(std::u16string_view)> setTitle;
    std::function<void(std::u16string_view)> setText;
};

class HelpTips final : public HelpTipRequests {
public:
    static constexpr std::int32_t MaxNodes = 65536;
    // A help-tip file longer than this is not read; the files shipped are
    // a few kilobytes.
    static constexpr std::size_t MaxFileBytes = std::size_t{4} << 20;
    static constexpr std::size_t MaxTags = 6;  // tagged levels of a control path

    explicit HelpTips(const ProgramContext& ctx);

    void setPane(HelpTipPane pane) { pane_ = std::move(pane); }

    // The help-tip file of the current language (LoadHelpTips): true when it
    // exists and was read whole. The caller sets the help-tip switch from it.
    bool loadHelpTips();
    // Reads a help-tip file (LoadHelpFile); true when it was read whole.
    // Otherwise the tree is empty.
    bool loadHelpFile(const std::filesystem::path& file);

    // The child of parent with that name, or -1.
    std::int32_t findHelpChild(std::int32_t parent, std::u16string_view name) const;
    // Writes the tip of a node into the pane, and the title, when there is
    // one, as its caption. A node outside the tree writes no tip.
    void showHelpTip(std::int32_t node, std::u16string_view title);
    // The main window is the current window again: node 0's tip under the
    // title.
    void showMainTip(std::u16string_view title);
    // A text of a window's own, such as a key function's help sentence,
    // written into the pane whether the tips are on or not.
    void showText(std::u16string_view text);

    void showFormTip(std::u16string_view formName) override;
    void showKeyTip(std::u16string_view key) override;
    void showTabTip(int tab) override;
    void showControlTip(std::span<const std::u16string> tags) override;

    // The current window's node (HelpFormNode), -1 for none.
    std::int32_t helpFormNode() const { return formNode_; }
    const std::vector<HelpNode>& nodes() const { return nodes_; }

private:
    bool on() const;
    std::int32_t nodeCount() const { return static_cast<std::int32_t>(nodes_.size()); }

    const ProgramContext& ctx_;
    std::vector<HelpNode> nodes_;
    std::int32_t formNode_ = -1;
    HelpTipPane pane_;
};

// The help-tip file of a language file: "Help/" and the language file's
// name with its last three characters replaced by "HPT".
std::filesystem::path helpTipFilePath(const ProgramContext& ctx);

} // namespace qm
