/*
 * Formats numbers as UTF-16 node text: whole numbers through std::to_chars, and floating numbers
 * in fixed notation with as many decimals as their significant digits need, trimmed of trailing
 * zeros.
 */
#include "import/tree/node_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace qm {

void appendWholeNumber(std::u16string& out, std::int64_t n)
{
    char digits[24];
    auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    out.append(digits, end);
}

void appendFloatingNumber(std::u16string& out, double x, int significantDigits)
{
    if (x == 0) {
        out.push_back(u'0');
        return;
    }
    // The decimals left after the integer digits: 438.125 with 7 digits has floor(log10) = 2, so 7
    // - 1 - 2 = 4 decimals, giving "438.1250", which is trimmed to "438.125".
    int decimals = 0;
    if (std::isfinite(x))
        decimals = std::max(0, significantDigits - 1 - static_cast<int>(std::floor(std::log10(std::fabs(x)))));
    char text[800];
    auto r = std::to_chars(text, text + sizeof text, x, std::chars_format::fixed, decimals);
    char* end = r.ptr;
    if (std::find(text, end, '.') != end) {
        while (end[-1] == '0')
            --end;
        if (end[-1] == '.')
            --end;
    }
    if (end - text == 2 && text[0] == '-' && text[1] == '0')  // a value that rounds to zero
        out.push_back(u'0');
    else
        out.append(text, end);
}

} // namespace qm
