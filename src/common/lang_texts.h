#pragma once
// Language texts by key, as the code plug's lookups and cell formatters
// read them. The program's source (program/program_lang_texts.h) is the
// current language file with English as fallback; tests give texts of their
// own.

#include "common/language_keys.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace qm {

class LangTexts {
public:
    virtual ~LangTexts() = default;
    virtual std::u16string text(LangKey key) const = 0;
};

// The texts of the keys, in order (the rows of a fixed choice list).
inline std::vector<std::u16string> textsOf(const LangTexts& texts, std::initializer_list<LangKey> keys)
{
    std::vector<std::u16string> items;
    items.reserve(keys.size());
    for (LangKey key : keys)
        items.push_back(texts.text(key));
    return items;
}

} // namespace qm
