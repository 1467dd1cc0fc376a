#pragma once
// What a window asks of the help tips, the short texts the main window's
// quick-help pane shows for the window, control, tab or command in use. The
// program's help tips (app/help_tips.h) answer; every request does nothing
// while the tips are off.
//
// A dialog shows its tips with one call when it is built, which also shows
// the tip of each control that gains the focus (common/ui/help_tip_watch.h):
//
//     watchHelpTips(*this, tips);   // tips: the HelpTipRequests& it was given
//
// Its nodes in the help-tip files are found by the dialog's object name
// (the window name, such as "Frm_ToolMode") and by the "tag" properties of
// its controls.

#include <span>
#include <string>
#include <string_view>

namespace qm {

class HelpTipRequests {
public:
    virtual ~HelpTipRequests() = default;

    // The window of that name becomes the current one and its tip is shown;
    // with no such window the current one is none, and the requests below
    // show nothing until another window announces itself.
    virtual void showFormTip(std::u16string_view formName) = 0;
    // The tip of a key word of the current window (the main window's menu
    // commands: "FileOpen", ...).
    virtual void showKeyTip(std::u16string_view key) = 0;
    // The tip of tab number `tab` of the current window ("TAB3").
    virtual void showTabTip(int tab) = 0;
    // The tip of a control of the current window, by the tags on its way up
    // to the window: the control's own first, its outermost tagged container
    // last. No tags: the window's own tip.
    virtual void showControlTip(std::span<const std::u16string> tags) = 0;
};

} // namespace qm
