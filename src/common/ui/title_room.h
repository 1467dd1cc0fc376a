#pragma once
// Room for a window's title. A window sizes itself by its controls; a
// longer title would be cut in the title bar. The bar's font is the window
// system's: the window's own stands in for it, with room for the bar's
// icon and buttons.

class QSpacerItem;
class QWidget;

namespace qm {

// A spacer as wide as the window's title needs, of no height: added to the
// window's layout, it keeps the window that wide. Made once the window has
// its title and font.
QSpacerItem* newTitleRoom(const QWidget& window);

} // namespace qm
