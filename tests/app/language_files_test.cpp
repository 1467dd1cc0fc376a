// The language files that come with the program.
//
// Every text the code looks up is named through langKey() or langKeyList(),
// which do not compile for a key missing from langkeys::Catalogue; these
// tests check the catalogue against english.ini, so a lookup of a key that
// english.ini lacks fails here. They also keep the other files honest: a
// key that no code looks up is a mistyped number.

#include "common/language_keys.h"
#include "platform/ini_file.h"
#include "platform/utf8.h"
#include "program/language.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

namespace qm {
namespace {

const std::filesystem::path LanguageFolder = test::sourceDataDir() / "language";

std::string fileText(std::string_view name)
{
    std::ifstream in(LanguageFolder / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct FileKey {
    std::string section;
    std::int32_t number;
};

// The keys a language file holds, section by section.
std::vector<FileKey> keysOf(const std::string& text)
{
    std::vector<FileKey> keys;
    std::string section;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == ';')
            continue;
        if (line[first] == '[') {
            section = line.substr(first + 1, line.find(']') - first - 1);
            continue;
        }
        auto digits = line.find_first_not_of("0123456789", first);
        if (digits > first && digits != std::string::npos && line[digits] == '=')
            keys.push_back({section, std::stoi(line.substr(first, digits - first))});
        else
            ADD_FAILURE() << "not a numbered text: " << line;
    }
    return keys;
}

std::optional<LangSection> sectionOf(const std::string& name)
{
    for (auto s : {LangSection::Other, LangSection::Msg, LangSection::Option}) {
        if (sectionName(s) == name)
            return s;
    }
    return std::nullopt;
}

TEST(LanguageFiles, EnglishHoldsATextForEveryKeyTheCodeLooksUp)
{
    const IniFile english(fileText(EnglishLanguageFile));
    for (const auto& range : langkeys::Catalogue) {
        for (std::int32_t n = range.first; n <= range.last; ++n) {
            std::optional<std::string> text = english.value(sectionName(range.section), std::to_string(n));
            if (range.mayBeAbsent)
                EXPECT_FALSE(text) << "key " << n << " (" << range.meaning << ") would add a page that does nothing";
            else
                EXPECT_TRUE(text && !text->empty()) << "english.ini lacks key " << n << ": " << range.meaning;
        }
    }
}

// Every language shows the whole program in its own words: a file that
// lacks a text would show the English one in its place.
TEST(LanguageFiles, EveryLanguageHoldsEveryCataloguedTextThatEnglishHolds)
{
    const IniFile english(fileText(EnglishLanguageFile));
    for (std::string_view name : LanguageFiles) {
        const IniFile file(fileText(name));
        std::string lacking;
        for (const auto& range : langkeys::Catalogue) {
            const std::string_view section = sectionName(range.section);
            for (std::int32_t n = range.first; n <= range.last; ++n) {
                const std::string key = std::to_string(n);
                std::optional<std::string> text = file.value(section, key);
                if (english.value(section, key) && !(text && !text->empty()))
                    lacking += "\n  [" + std::string(section) + "] " + key + " (" + std::string(range.meaning) + ")";
            }
        }
        EXPECT_TRUE(lacking.empty()) << name << " lacks:" << lacking;
    }
}

// A key written twice in a section gives the reader one of its texts only.
TEST(LanguageFiles, EveryFileHoldsOnlyCataloguedKeysAsUtf8EachOnce)
{
    for (std::string_view name : LanguageFiles) {
        std::string text = fileText(name);
        ASSERT_FALSE(text.empty()) << name;
        EXPECT_EQ(fromUtf8(text).find(u'\uFFFD'), std::u16string::npos) << name << " is not UTF-8";
        std::set<std::pair<std::string, std::int32_t>> seen;
        for (const auto& key : keysOf(text)) {
            std::optional<LangSection> section = sectionOf(key.section);
            EXPECT_TRUE(section && isCatalogued(*section, key.number))
                << name << ": [" << key.section << "] " << key.number << " is not looked up by the program";
            EXPECT_TRUE(seen.emplace(key.section, key.number).second)
                << name << ": [" << key.section << "] " << key.number << " is written twice";
        }
    }
}

} // namespace
} // namespace qm
