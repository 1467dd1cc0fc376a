/*
 * Converts DTMF codes between stored and shown forms and handles the E notation, where E repeats
 * the previous digit. isSelfIdCode uses both directions of that notation to match a code against
 * the own ID.
 */
#include "codeplug/dtmf_digits.h"

#include <algorithm>

namespace qm {
namespace {

std::u16string replaced(std::u16string_view text, char16_t a, char16_t toA, char16_t b, char16_t toB)
{
    std::u16string out(text);
    // One pass maps a and b together, so a mapped character is never mapped again.
    for (char16_t& c : out)
        c = c == a ? toA : c == b ? toB : c;
    return out;
}

// Characters from this 0-based position on stay as they are in a code
// beginning with "E1".
constexpr std::size_t E1CopyFrom = 8;

} // namespace

std::u16string dtmfCodeToShow(std::u16string_view stored) { return replaced(stored, u'E', u'*', u'F', u'#'); }

std::u16string dtmfCodeFromShow(std::u16string_view shown) { return replaced(shown, u'*', u'E', u'#', u'F'); }

std::u16string compressRepeatE(std::u16string_view s)
{
    if (s.empty())
        return {};
    bool copyTail = s.starts_with(u"E1");
    std::u16string out(1, s[0]);
    for (std::size_t i = 1; i < s.size(); ++i) {
        if (copyTail && i >= E1CopyFrom)
            out.push_back(s[i]);
        else
            out.push_back(s[i] == s[i - 1] ? u'E' : s[i]);
    }
    return out;
}

std::u16string expandRepeatE(std::u16string_view s, int count)
{
    if (s.empty())
        return {};
    std::u16string out(1, s[0]);
    char16_t last = s[0];
    for (std::size_t i = 1; i < s.size(); ++i) {
        if (s[i] == u'E') {
            out.push_back(last);
        } else {
            out.push_back(s[i]);
            last = s[i];
        }
    }
    // Keeps the last count characters, and a negative count keeps none. For example, 1E2E with
    // count 3 expands to 1122 and keeps 122.
    std::size_t n = std::min(out.size(), static_cast<std::size_t>(std::max(count, 0)));
    return out.substr(out.size() - n);
}

bool isSelfIdCode(std::u16string_view code, std::u16string_view ownId)
{
    if (ownId.empty())
        return false;
    if (code.ends_with(u"SelfID"))
        return true;
    // An 11-character code matches on its last five characters, plain or compressed; a
    // 10-character one is expanded whole and its last five compared.
    if (code.size() == 11) {
        std::u16string_view tail = code.substr(6);
        return tail == ownId || tail == compressRepeatE(ownId);
    }
    if (code.size() == 10)
        return expandRepeatE(code, 5) == ownId;
    return false;
}

} // namespace qm
