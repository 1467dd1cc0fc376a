#pragma once
// Language texts that name their own key ("T10053"), so a test sees which
// text a formatter chose.

#include "common/lang_texts.h"

#include <string>

namespace qm::test {

class NumberedTexts final : public LangTexts {
public:
    std::u16string text(LangKey key) const override { return named(key.number()); }
    static std::u16string named(int number)
    {
        std::string s = "T" + std::to_string(number);
        return std::u16string(s.begin(), s.end());
    }
};

// "T" and the key's number, as NumberedTexts shows a language text.
inline std::u16string T(int number) { return NumberedTexts::named(number); }

} // namespace qm::test
