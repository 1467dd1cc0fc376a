#pragma once
// The language texts of the run: the current language file with English as
// fallback, each key read once.

#include "common/lang_texts.h"

#include <cstdint>
#include <unordered_map>

namespace qm {

struct ProgramContext;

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
