#pragma once
// The user-interface language: the five language files in the "language"
// folder, the choice at start-up from the system locale and the edition, and
// the lookup of a text by its key with the English file as fallback.

#include "common/language_keys.h"
#include "program/settings.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

struct ProgramContext;

// By language number 1 to 5.
inline constexpr std::array<std::string_view, 5> LanguageFiles{
    "english.ini", "chinese.ini", "Tchinese.ini", "German.ini", "Russian.ini"};

inline constexpr std::string_view EnglishLanguageFile = LanguageFiles[0];

// The language of a number; any number but 2 to 5 is English.
LanguageChoice languageOfIndex(int langIndex);

// The language the system locale asks for ("804", "404", "407", "419";
// English for any other identifier).
LanguageChoice languageForLocale(std::string_view systemLcidText);

// The language an edition fixes, when it fixes one.
std::optional<LanguageChoice> languageForEdition(std::string_view editionCode);

// Start-up's choice: the system locale's language, then the edition's when
// the edition flag is off. Needs the system profile and the edition code.
void chooseStartLanguage(ProgramContext& ctx);

// The file of a language in the program folder.
std::filesystem::path languageFilePath(const ProgramContext& ctx, std::string_view langFile);

// The text of the key in the current language, cut to 254 characters,
// leading blanks removed; from english.ini when the current file lacks it;
// empty when neither holds it.
std::u16string getLangText(const ProgramContext& ctx, LangKey key);

// The text of the key read from the current language file only, without
// the English fallback (the questions of section "MSG"), trimmed and cut to
// bufferSize - 1 characters.
std::u16string readCurrentLangText(const ProgramContext& ctx, LangKey key, std::size_t bufferSize);

} // namespace qm
