#pragma once
// Language texts by key, as the code plug's lookups and cell formatters
// read them. The program's source (program/program_lang_texts.h) is the
// current language file with English as fallback; tests give texts of their
// own.

#include "common/language_keys.h"

#include <string>

namespace qm {

class LangTexts {
public:
    virtual ~LangTexts() = default;
    virtual std::u16string text(LangKey key) const = 0;
};

} // namespace qm
