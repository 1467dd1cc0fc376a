#pragma once
// Windows on a small screen. A window whose controls may be more than the
// screen holds lays them out once, in a scroll area above its row of
// buttons:
//
//     QScrollArea& scroll = scrollControls(*this, *buttonRow);
//     scroll.setWidget(controls);
//
// When the window is first shown it takes the size that shows every
// control, held to the screen's available area with the window's frame;
// what does not fit scrolls, and the buttons stay in sight below.

#include <QMargins>

class QLayout;
class QScrollArea;
class QWidget;

namespace qm {

// Gives the window a layout of a scroll area, for the controls, above the
// button row, and fits the window to its screen when it is first shown.
QScrollArea& scrollControls(QWidget& window, QLayout& buttonRow);

// The window system's frame around the window's contents; none until the
// window system has framed the window.
QMargins windowFrame(const QWidget& window);

} // namespace qm
