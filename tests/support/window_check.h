#pragma once
// Checks of a window as the user sees it: every caption a real text (not
// empty, not a text number left over) shown whole, and a picture of it to
// look at.

#include <QString>

class QWidget;

namespace qm::test {

inline constexpr const char* NumberLabelProperty = "showsNumber";

// The window's title and every visible label, button and check box: a text
// that is not a number, as wide (and, wrapped, as high) as it needs. A
// label designed to show a number (a row number) carries the property
// NumberLabelProperty, true.
void expectRealTextsShownWhole(QWidget& window);

// Shows the window as a screen large enough for it shows it: grown by what
// its scroll area (a child of the window) hides.
void showWhole(QWidget& window);

// Shows the window, lets it lay out and paint, and saves it as name.png in
// the build folder's screenshots folder.
void saveScreenshot(QWidget& window, const QString& name);

} // namespace qm::test
