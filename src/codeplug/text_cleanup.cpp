/*
 * Cleans texts from CSV files and fixed fields and cuts texts to a byte limit in a code page, by
 * encoding and decoding through the platform code page helpers.
 */
#include "codeplug/text_cleanup.h"

#include "codeplug/fixed_text.h"
#include "platform/code_page.h"

#include <algorithm>

namespace qm {

std::u16string trimNullStr(std::u16string_view text)
{
    // An all-blank or empty text gives an empty result.
    std::size_t begin = text.find_first_not_of(u' ');
    if (begin == std::u16string_view::npos)
        return {};
    text = text.substr(begin, text.find_last_not_of(u' ') - begin + 1);
    // Blanks are trimmed before the NUL cut, so u" ab \0x" gives u"ab ".
    return std::u16string(text.substr(0, text.find(u'\0')));
}

std::u16string getLeftText(std::u16string_view text, int n)
{
    // A negative n gives an empty text.
    return rtrimNullStr(text).substr(0, static_cast<std::size_t>(std::max(n, 0)));
}

bool isOverByteLen(std::u16string_view text, int maxBytes, int codePage)
{
    return !text.empty() && codepage::byteLength(text, codePage) > static_cast<std::size_t>(std::max(maxBytes, 0));
}

std::u16string cutByteLen(std::u16string_view text, int maxBytes, int codePage)
{
    std::size_t limit = static_cast<std::size_t>(std::max(maxBytes, 0));
    // Encoding with the cut and decoding back keeps only whole characters.
    return codepage::decode(codepage::encodeCut(text, codePage, limit), codePage);
}

std::u16string limitToBytes(std::u16string_view text, int maxBytes, int codePage)
{
    const std::size_t first = text.find_first_not_of(u' ');
    // The trimmed text is only tested and, when over the limit, cut; a text within the limit comes
    // back with its blanks.
    const std::u16string_view trimmed =
        first == std::u16string_view::npos ? std::u16string_view{}
                                           : text.substr(first, text.find_last_not_of(u' ') - first + 1);
    return isOverByteLen(trimmed, maxBytes, codePage) ? cutByteLen(trimmed, maxBytes, codePage)
                                                      : std::u16string(text);
}

std::u16string getFileName(std::u16string_view path)
{
    // u"a\\b/c.dat" gives u"c.dat".
    std::size_t slash = path.find_last_of(u"\\/");
    return std::u16string(slash == std::u16string_view::npos ? path : path.substr(slash + 1));
}

} // namespace qm
