#pragma once
// The help tips of a window's controls: when a control gains the focus, the
// tip found by the tags on its way up to the window (its own tag first,
// then those of the frames, tab pages and other containers around it;
// untagged containers add nothing). Controls with no tag on their way show
// nothing, so the tip shown stays.
//
// A dialog makes one call when it is built, after its object name (its
// window name, "Frm_ToolMode") is set:
//
//     watchHelpTips(*this, tips);
//
// That shows the window's own tip and, from then on, its controls' tips.

#include "common/help_tip_requests.h"

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace qm {

// The window's tip by its object name, then its controls' tips.
void watchHelpTips(QWidget& window, HelpTipRequests& tips);

// Only its controls' tips (the main window, whose own tip comes with the
// program's title; a dialog whose own tip is named otherwise). With
// showsTip, only the controls for which it holds show theirs.
void watchControlTips(QWidget& window, HelpTipRequests& tips,
                      std::function<bool(const QWidget&)> showsTip = {});

// The tags from the control up to, not including, its window: its own
// first; controls without a tag add nothing.
std::vector<std::u16string> helpTagPath(const QWidget& control);

} // namespace qm
