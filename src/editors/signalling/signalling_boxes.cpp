/*
 * Implements the character tests that TextRule::admits runs after its length check; each test
 * walks every character, and some of them turn small letters into capitals in place. Every test
 * accepts empty text.
 */
#include "editors/signalling/signalling_boxes.h"
#include "platform/number_text.h"

#include <algorithm>

namespace qm {
namespace {

// Small letters a..last become capitals; true when the text then holds only
// digits and capitals A..last.
bool acceptDigitsAndCapitals(std::u16string& text, char16_t last)
{
    for (char16_t& c : text) {
        // Lower-case letters are folded only up to the counterpart of last, so with last 'F' the
        // text "1e" becomes "1E", while "g" stays small and is refused.
        if (c >= u'a' && c <= u'a' + (last - u'A'))
            c = static_cast<char16_t>(c - u'a' + u'A');
        if (!isDigit(c) && !(c >= u'A' && c <= last))
            return false;
    }
    return true;
}

} // namespace

bool acceptDtmfDigits(std::u16string& text)
{
    for (char16_t& c : text) {
        // In the same way only a..d are folded, so "1a#" becomes "1A#".
        if (c >= u'a' && c <= u'd')
            c = static_cast<char16_t>(c - u'a' + u'A');
        if (!isDigit(c) && c != u'*' && c != u'#' && !(c >= u'A' && c <= u'D'))
            return false;
    }
    return true;
}

bool acceptDecimalDigits(std::u16string& text) { return std::all_of(text.begin(), text.end(), isDigit); }

bool acceptToneText(std::u16string& text)
{
    // Any number of points passes; whether the text is a number is decided later, when it is
    // parsed.
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return isDigit(c) || c == u'.'; });
}

bool acceptToneName(std::u16string& text)
{
    // This range is printable ASCII from space to "~", minus the two characters excluded.
    return std::all_of(text.begin(), text.end(),
                       [](char16_t c) { return c >= 32 && c < 127 && c != u'~' && c != u'\\'; });
}

bool acceptSpecialId(std::u16string& text) { return acceptDigitsAndCapitals(text, u'A'); }

bool acceptHexDigits(std::u16string& text) { return acceptDigitsAndCapitals(text, u'F'); }

bool acceptAscii(std::u16string& text)
{
    // Every code below 128 passes, control characters included.
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return c < 128; });
}

bool acceptSpecialMessage(std::u16string& text) { return acceptDigitsAndCapitals(text, u'Z'); }

} // namespace qm
