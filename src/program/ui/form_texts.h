#pragma once
// Language texts and the user-interface font applied to a window and its
// controls. A control names its text by its tag, the dynamic property "tag"
// holding the decimal number of a text of section "OTHER"; a tab carries its
// tag as its tab data. Tool tips, and menu entries without a tag, may be
// designed with the number itself as their text.

#include "common/language_keys.h"
#include "common/ui/control_tag.h"

#include <QString>

class QObject;
class QWidget;

namespace qm {

struct ProgramContext;

inline constexpr const char* LangTagProperty = ControlTagProperty;

// The number of a key as a tag, tab data, tool tip or menu caption holds it.
QString langKeyText(LangKey key);

void setLangTag(QObject& control, LangKey key);

// The texts of the current language and the user-interface font applied to
// the window and every control of it (the main window, after loading and
// after a change of language). Controls whose tag or design text is not a
// number keep what they show.
void setFormLang(QWidget& form, const ProgramContext& ctx);

// The user-interface font name ("Soft_Font") applied to the window and to
// its controls that show text; sizes and styles stay as designed. Other
// controls (tool bars, menus, pictures) keep a font of their own; without
// one they follow the window, as every widget does. Without a font name the
// fonts stay as they are.
void setFormFont(QWidget& form, const ProgramContext& ctx);

// The caption of the window's close button "CommandClose".
void setCloseCaption(QWidget& form, const ProgramContext& ctx);

} // namespace qm
