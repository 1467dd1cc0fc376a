#pragma once
// Checks of a window as the user sees it: every caption a real text (not
// empty, not a text number left over) shown whole, no text left in English
// under another language, and a picture of it to look at.

#include <QString>

#include <string>
#include <vector>

class QTreeView;
class QWidget;

namespace qm {
struct ProgramContext;
}

namespace qm::test {

inline constexpr const char* NumberLabelProperty = "showsNumber";

// The window's title and every visible label, button and check box: a text
// that is not a number, as wide (and, wrapped, as high) as it needs. A
// label designed to show a number (a row number) carries the property
// NumberLabelProperty, true. The title has room beside the title bar's
// icon and buttons; the text of every visible text box, and every item a
// tree shows, are shown whole too.
void expectRealTextsShownWhole(QWidget& window);

// Every item the tree shows (in a branch that is open), whole.
void expectTreeItemsShownWhole(const QTreeView& tree);

// Every text the window shows, on whichever tab: its title, captions,
// group box titles, tab captions, list items, grid titles and cells; each
// with where it is shown ("Frame4", "ComboBox1_2 item 0", "MSHFlexGrid1
// 3,1", "SSTab1 tab 2", "MSHFlexGrid1 title 2"). Controls hidden, and
// those in a hidden frame (a cell editor not open), show nothing.
struct ShownText {
    std::string where;
    QString text;
};
std::vector<ShownText> shownTexts(const QWidget& window);

// The texts shown that the English language file has and the current
// language file has not: under another language, texts left in English.
std::vector<ShownText> textsLeftInEnglish(const QWidget& window, const ProgramContext& ctx);

// Shows the window as a screen large enough for it shows it: grown by what
// its scroll area (a child of the window) hides.
void showWhole(QWidget& window);

// Shows the window, lets it lay out and paint, and saves it as name.png in
// the build folder's screenshots folder.
void saveScreenshot(QWidget& window, const QString& name);

} // namespace qm::test
