#pragma once
// The page tree of the main window: its nodes and what a click on each does.
// Every leaf is a page: a list of records, shown in the grid of its list
// type, or a settings window that opens over the main window. The pages are
// grouped under "general" (NP), "digital" (ND) and "analog" (NA) below the
// root (NR). The received-contact page (N17) has ten children, one per
// 20000 received contacts (C170 to C179).
//
// Node keys are "N" and a number for a page: 0 to 19 the list type, 32 and
// 33 the list types 20 and 7, from 20 up a settings window or command.

#include <string>
#include <string_view>
#include <vector>

namespace qm {

struct ProgramContext;

struct PageNode {
    std::string key;
    std::string parentKey;  // empty for the root
    std::u16string caption;
    bool expanded = false;
};

// The nodes in the order they are added, each after its parent. List pages
// always exist (with an empty caption when the language lacks the text);
// settings pages only when the language file names them, the APRS pages
// only with the "APRS" option switch on as well.
std::vector<PageNode> pageTreeNodes(const ProgramContext& ctx);

struct PageAction {
    enum Kind {
        Nothing,          // the root, a group, an unknown or unnumbered key
        ShowList,         // show the grid of listType
        ShowContactPage,  // show contact page `contactPage` in the received-contact grid
        RunCommand,       // open the window or run the command named `command`
    };
    Kind kind = Nothing;
    int listType = 0;
    int contactPage = 0;
    std::string_view command{};

    bool operator==(const PageAction&) const = default;
};

// What a click on the node of that key does.
PageAction pageActionOfKey(std::string_view key);

} // namespace qm
