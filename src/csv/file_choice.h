#pragma once
// The choice of a file for one list kind in the import and export windows.

#include "common/lang_texts.h"

#include <optional>
#include <string>

namespace qm {
class UserInterface;
}

namespace qm::csv {

// The kind's caption as its button shows it, without "&".
std::u16string kindCaption(const LangTexts& texts, int kind);

// A file to import: CSV files, and for the digital and received contacts
// also contact downloads. Nothing when the user cancels.
std::optional<std::u16string> chooseImportFile(UserInterface& ui, const LangTexts& texts, int kind);

// A file to export into. When it exists the user is asked whether to
// replace it: No gives the empty text (the kind is not exported). Nothing
// when the user cancels.
std::optional<std::u16string> chooseExportFile(UserInterface& ui, const LangTexts& texts, int kind);

} // namespace qm::csv
