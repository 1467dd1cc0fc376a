#pragma once
// Language texts by key, as the code plug's lookups and cell formatters
// read them. The program's source is the current language file with English
// as fallback; tests give texts of their own.

#include "app/language_keys.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace qm {

struct ProgramContext;

class LangTexts {
public:
    virtual ~LangTexts() = default;
    virtual std::u16string text(LangKey key) const = 0;
};

// getLangText of the run, each key read once until forget().
class ProgramLangTexts final : public LangTexts {
public:
    explicit ProgramLangTexts(const ProgramContext& ctx) : ctx_(ctx) {}
    std::u16string text(LangKey key) const override;
    // Forgets the texts read, after the language changed.
    void forget() { known_.clear(); }

private:
    const ProgramContext& ctx_;
    mutable std::unordered_map<std::int64_t, std::u16string> known_;
};

} // namespace qm
