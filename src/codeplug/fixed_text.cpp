#include "codeplug/fixed_text.h"

namespace qm {

std::u16string rtrimNullStr(std::u16string_view text) { return std::u16string(rtrimNullView(text)); }

std::u16string_view rtrimNullView(std::u16string_view text)
{
    // Blanks are trimmed from the end before the text is cut at its first
    // NUL; with a NUL they can only stand behind it.
    const std::size_t nul = text.find(u'\0');
    if (nul != std::u16string_view::npos)
        return text.substr(0, nul);
    std::size_t end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    return text.substr(0, end);
}

} // namespace qm
