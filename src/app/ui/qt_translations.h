#pragma once
// Qt's own texts (the buttons of message boxes, the file dialogs, the
// context menus of text fields) in the language of the user interface,
// from the translations that come with Qt.

#include <QString>

namespace qm {

// The Qt locale name of a language number (1 English, 2 simplified Chinese,
// 3 traditional Chinese, 4 German, 5 Russian); English for any other.
QString qtLocaleOfLanguage(int langIndex);

// Replaces the Qt translation installed before with the one of the
// language; English needs none. False when Qt's translation of the language
// is not installed: Qt's texts then stay English.
bool useQtTranslation(int langIndex);

} // namespace qm
