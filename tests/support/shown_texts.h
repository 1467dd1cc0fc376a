#pragma once
// What a test compares the messages shown with: the language texts of keys
// in order, and a readable name for a row of a table of cases.

#include "program/language.h"
#include "support/scripted_ui.h"

#include <cctype>
#include <initializer_list>
#include <string>
#include <vector>

namespace qm::test {

inline std::vector<std::u16string> langTextsOf(const ProgramContext& ctx, std::initializer_list<int> keys)
{
    std::vector<std::u16string> out;
    for (int key : keys)
        out.push_back(getLangText(ctx, LangKey::fromTag(key)));
    return out;
}

inline std::vector<std::u16string> shownTexts(const ScriptedUi& ui)
{
    std::vector<std::u16string> out;
    for (const auto& m : ui.messages)
        out.push_back(m.text);
    return out;
}

// A row's name as a test name: letters and digits, the rest "_".
inline std::string caseName(const char* name)
{
    std::string out;
    for (const char* c = name; *c; ++c)
        out += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return out;
}

} // namespace qm::test
