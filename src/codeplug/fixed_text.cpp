#include "codeplug/fixed_text.h"

namespace qm {

std::u16string rtrimNullStr(std::u16string_view text) { return std::u16string(rtrimNullView(text)); }

std::u16string_view rtrimNullView(std::u16string_view text)
{
    std::size_t end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    text = text.substr(0, end);
    std::size_t nul = text.find(u'\0');
    if (nul != std::u16string_view::npos)
        text = text.substr(0, nul);
    return text;
}

} // namespace qm
