/*
 * Caches getLangText per key in a mutable map, so the const text() can fill it.
 */
#include "program/program_lang_texts.h"

#include "program/language.h"

namespace qm {

std::u16string ProgramLangTexts::text(LangKey key) const
{
    // The section goes in the high 32 bits and the number in the low 32, so distinct keys never
    // share an id.
    const std::int64_t id = (static_cast<std::int64_t>(key.section()) << 32) | static_cast<std::uint32_t>(key.number());
    auto found = known_.find(id);
    if (found == known_.end())
        found = known_.emplace(id, getLangText(ctx_, key)).first;
    return found->second;
}

} // namespace qm
