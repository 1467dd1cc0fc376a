#pragma once
// What the radio link's windows share: language texts, the user-interface
// font and their row of buttons.

#include "common/language_keys.h"

#include <QString>

#include <initializer_list>
#include <string_view>

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace qm {

struct ProgramContext;

QString qtext(std::u16string_view text);
// The text of the key in the current language.
QString langText(const ProgramContext& ctx, LangKey key);

// The user-interface font ("Soft_Font") for the window; its controls follow
// it. Without a font name the window keeps the system's.
void useUserFont(QWidget& window, const ProgramContext& ctx);

// A button named as the window's design names it ("CommandOK").
QPushButton* namedButton(const char* name, const QString& caption);
// The buttons in a row at the window's right edge.
QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons);

} // namespace qm
