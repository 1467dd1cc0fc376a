/*
 * Chooses the interface language and reads its texts as profile entries of the language files. At
 * start-up, the locale identifier and then the edition code lead to a language number, which
 * languageOfIndex turns into a file name. Lookups read the key's section and number from that file
 * in the program folder. getLangText falls back to english.ini, and readCurrentLangText does not.
 */
#include "program/language.h"

#include "program/program_context.h"

#include <utility>

namespace qm {
namespace {

constexpr std::size_t LangTextBufferSize = 255;

// The numbers count into LanguageFiles from 1, so 2 picks chinese.ini.
constexpr std::array<std::pair<std::string_view, int>, 4> LocaleLanguages{{
    {"804", 2},
    {"404", 3},
    {"407", 4},
    {"419", 5},
}};

constexpr std::array<std::pair<std::string_view, int>, 4> EditionLanguages{{
    {"Soft_English", 1},
    {"Soft_German", 4},
    {"Soft_Russian", 5},
    {"Soft_TChina", 3},
}};

std::u16string readText(const ProgramContext& ctx, std::string_view langFile, LangKey key, std::size_t bufferSize)
{
    return ctx.settings.profiles.readString(languageFilePath(ctx, langFile), sectionName(key.section()),
                                            std::to_string(key.number()), bufferSize);
}

} // namespace

LanguageChoice languageOfIndex(int langIndex)
{
    // 0, negatives and anything from 6 up become 1, which keeps LanguageFiles[langIndex - 1] in
    // range.
    if (langIndex < 2 || langIndex > static_cast<int>(LanguageFiles.size()))
        langIndex = 1;
    return {langIndex, std::string(LanguageFiles[langIndex - 1])};
}

LanguageChoice languageForLocale(std::string_view systemLcidText)
{
    for (const auto& [lcid, index] : LocaleLanguages) {
        if (systemLcidText == lcid)
            return languageOfIndex(index);
    }
    return languageOfIndex(1);
}

std::optional<LanguageChoice> languageForEdition(std::string_view editionCode)
{
    for (const auto& [edition, index] : EditionLanguages) {
        if (editionCode == edition)
            return languageOfIndex(index);
    }
    return std::nullopt;
}

void chooseStartLanguage(ProgramContext& ctx)
{
    Settings& s = ctx.settings;
    s.language = languageForLocale(s.system.systemLcidText);
    // With the flag set, the locale's choice stands even when the edition code names a language.
    if (!s.editionFlag) {
        if (auto edition = languageForEdition(s.editionCode))
            s.language = *edition;
    }
}

std::filesystem::path languageFilePath(const ProgramContext& ctx, std::string_view langFile)
{
    return ctx.programFolder / "language" / langFile;
}

std::u16string getLangText(const ProgramContext& ctx, LangKey key)
{
    const std::string& current = ctx.settings.language.langFile;
    std::u16string text = readText(ctx, current, key, LangTextBufferSize);
    // An empty text counts as missing, so a key that is present but empty also falls back.
    // english.ini is not read a second time when it is already the current file.
    if (text.empty() && current != EnglishLanguageFile)
        text = readText(ctx, EnglishLanguageFile, key, LangTextBufferSize);
    return text;
}

std::u16string readCurrentLangText(const ProgramContext& ctx, LangKey key, std::size_t bufferSize)
{
    std::u16string text = readText(ctx, ctx.settings.language.langFile, key, bufferSize);
    // Only trailing blanks go. For an all-blank text, find_last_not_of gives npos, and npos + 1
    // wraps to 0, leaving an empty string.
    return text.substr(0, text.find_last_not_of(u' ') + 1);
}

} // namespace qm
