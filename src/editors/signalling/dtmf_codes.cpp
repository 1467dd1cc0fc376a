/*
 * Converts between the DTMF record's code entries and the text of their boxes, and keeps the
 * special codes in line with the own ID. codeEntry maps a box index to its entry, while shownCode
 * and storeCode convert between entry and text. shownOwnId and padToThree bring an ID to three
 * characters. followOwnId and followSeparator scan the first FollowingBoxes texts for the two
 * special-code shapes and swap in a new own ID or a new separator. composeAniCode builds a fresh
 * code of the full shape.
 */
#include "editors/signalling/dtmf_codes.h"

#include "codeplug/dtmf_digits.h"
#include "platform/number_text.h"

#include <algorithm>

namespace qm {
namespace {

bool allDigits(std::u16string_view s) { return std::all_of(s.begin(), s.end(), isDigit); }

// "123A456": three digits, one character, three digits.
bool isFullSpecialCode(std::u16string_view s)
{
    // The separator slot can be any character, so "1234567" also matches; the callers decide what
    // that slot must hold.
    return s.size() == 7 && allDigits(s.substr(0, 3)) && allDigits(s.substr(4));
}
// "A456": one character, three digits.
bool isShortSpecialCode(std::u16string_view s) { return s.size() == 4 && allDigits(s.substr(1)); }

} // namespace

DTMFCodeEntry& codeEntry(DTMFData& d, int box)
{
    switch (box) {
    case PttIdStartBox: return d.EncStart;
    case PttIdEndBox: return d.EncEnd;
    case KillBox: return d.Kill;
    case StunBox: return d.Stun;
    // Boxes 0..15 index EncInfo through at(), which throws std::out_of_range for an index past its
    // size, including a negative box cast to size_t.
    default: return d.EncInfo.at(static_cast<std::size_t>(box));
    }
}

const DTMFCodeEntry& codeEntry(const DTMFData& d, int box) { return codeEntry(const_cast<DTMFData&>(d), box); }

std::u16string shownCode(const DTMFCodeEntry& entry)
{
    // A negative Length shows nothing; a Length of 20 shows the first 16 characters.
    const std::size_t length = static_cast<std::size_t>(std::clamp<int>(entry.Length, 0, 16));
    return dtmfCodeToShow(entry.Code.raw().substr(0, length));
}

void storeCode(DTMFCodeEntry& entry, std::u16string_view shown)
{
    entry.Code.assign(dtmfCodeFromShow(shown));
    entry.Length = static_cast<std::int16_t>(std::min<std::size_t>(shown.size(), 16));
}

std::u16string shownOwnId(const FixedText<3>& stored)
{
    const std::u16string s = stored.text();
    // Empty or non-digit stored text gives an empty own ID; a stored "7" shows "700".
    if (s.empty() || !allDigits(s))
        return {};
    return padToThree(s.substr(0, 3));
}

std::u16string padToThree(std::u16string_view text)
{
    std::u16string s(text);
    // Longer text is returned whole, not cut.
    if (s.size() < 3)
        s.append(3 - s.size(), u'0');
    return s;
}

void followOwnId(CodeTexts& codes, std::u16string_view separator, std::u16string_view id)
{
    for (int i = 0; i < FollowingBoxes; ++i) {
        std::u16string& s = codes[static_cast<std::size_t>(i)];
        // "123A456" with separator "A" and id "789" becomes "123A789"; a code whose slot holds
        // another character is left alone.
        if (isFullSpecialCode(s) && std::u16string_view(s).substr(3, 1) == separator)
            s = s.substr(0, 4) + std::u16string(id);
        else if (isShortSpecialCode(s) && std::u16string_view(s).substr(0, 1) == separator)
            s = s.substr(0, 1) + std::u16string(id);
    }
}

void followSeparator(CodeTexts& codes, std::u16string_view separator, std::u16string_view id)
{
    for (int i = 0; i < FollowingBoxes; ++i) {
        std::u16string& s = codes[static_cast<std::size_t>(i)];
        // Only a non-digit slot is replaced: "123B456" with separator "A" and id "456" becomes
        // "123A456", while "1234456" stays as it is.
        if (isFullSpecialCode(s) && std::u16string_view(s).substr(4) == id && !isDigit(s[3]))
            s = s.substr(0, 3) + std::u16string(separator) + s.substr(4);
        else if (isShortSpecialCode(s) && std::u16string_view(s).substr(1) == id && !isDigit(s[0]))
            s = std::u16string(separator) + s.substr(1);
    }
}

std::u16string composeAniCode(std::u16string_view called, std::u16string_view separator, std::u16string_view ownId)
{
    // "12", "*" and "456" give "120*456".
    return padToThree(called) + std::u16string(separator) + std::u16string(ownId);
}

} // namespace qm
