#pragma once
// What the radio link's windows share: language texts, the user-interface
// font and their row of buttons.

#include "common/language_keys.h"
#include "common/ui/qt_text.h"

#include <QString>

#include <initializer_list>
#include <string_view>

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace qm {

class HelpTipRequests;
struct ProgramContext;

// The text of the key in the current language.
QString langText(const ProgramContext& ctx, LangKey key);

// The user-interface font ("Soft_Font") for the window; its controls follow
// it. Without a font name the window keeps the system's.
void useUserFont(QWidget& window, const ProgramContext& ctx);

// What every window does when it loads, once its object name is set: the
// user-interface font, and the help tips of the window and its controls
// when there are tips.
void loadWindow(QWidget& window, const ProgramContext& ctx, HelpTipRequests* tips);

// A button named as the window's design names it ("CommandOK").
QPushButton* namedButton(const char* name, const QString& caption);
// The buttons in a row at the window's right edge.
QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons);

} // namespace qm
