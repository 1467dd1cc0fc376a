#pragma once
// What the radio link's windows take from the program: language texts and
// the user-interface font.

#include "common/language_keys.h"

#include <QString>

#include <string_view>

class QWidget;

namespace qm {

struct ProgramContext;

QString qtext(std::u16string_view text);
// The text of the key in the current language.
QString langText(const ProgramContext& ctx, LangKey key);

// The user-interface font ("Soft_Font") for the window; its controls follow
// it. Without a font name the window keeps the system's.
void useUserFont(QWidget& window, const ProgramContext& ctx);

} // namespace qm
