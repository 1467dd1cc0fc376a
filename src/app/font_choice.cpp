/*
 * Finds the font-list entry whose name matches typed text. Case is folded for ASCII, Latin-1 and
 * the basic Cyrillic capitals.
 */
#include "app/font_choice.h"

#include <algorithm>

namespace qm {
namespace {

// Letters compared without case, Latin and Cyrillic among them.
char16_t foldCase(char16_t c)
{
    if (c >= u'A' && c <= u'Z')
        return static_cast<char16_t>(c + (u'a' - u'A'));
    // Cyrillic capitals А..Я move 0x20 up to а..я.
    if (c >= u'\u0410' && c <= u'\u042F')  // А..Я
        return static_cast<char16_t>(c + 0x20);
    // Ѐ..Џ move 0x50 up to ѐ..џ.
    if (c >= u'\u0400' && c <= u'\u040F')  // Ѐ..Џ
        return static_cast<char16_t>(c + 0x50);
    // U+00D7, the multiplication sign, is excluded because it is no letter.
    if (c >= u'\u00C0' && c <= u'\u00DE' && c != u'\u00D7')  // À..Þ
        return static_cast<char16_t>(c + 0x20);
    return c;
}

bool equalIgnoringCase(std::u16string_view a, std::u16string_view b)
{
    // The four-iterator form also compares lengths, so a prefix never matches.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char16_t x, char16_t y) { return foldCase(x) == foldCase(y); });
}

} // namespace

int fontEntryByName(std::span<const std::u16string> names, std::u16string_view text)
{
    // Scans from the end, so among duplicate names the last one wins. An empty list gives -1.
    for (std::size_t i = names.size(); i-- > 0;) {
        if (equalIgnoringCase(names[i], text))
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace qm
