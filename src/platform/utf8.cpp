/*
 * Converts between UTF-8 bytes and UTF-16 text by way of a char32_t code point. decodeAt checks
 * one UTF-8 sequence, and both fromUtf8 and isUtf8 walk the bytes with it. toUtf8 joins surrogate
 * pairs and then encodes each point with appendUtf8. Bad input never stops a conversion: it
 * becomes U+FFFD, one for each rejected byte when decoding.
 */
#include "platform/utf8.h"

#include <cstdint>

namespace qm {
namespace {

constexpr char32_t Replacement = 0xFFFD;

// Picks 1 to 4 bytes by range; the only caller passes at most 0x10FFFF, so the last branch never
// needs more bits than it writes.
void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// The character that starts at bytes[i] and its length in bytes; length 0
// when no valid UTF-8 sequence starts there.
struct Decoded {
    char32_t c = 0;
    std::size_t length = 0;
};

Decoded decodeAt(std::string_view bytes, std::size_t i)
{
    auto b = static_cast<std::uint8_t>(bytes[i]);
    // extra is the count of continuation bytes the lead byte announces, and -1 for a stray
    // continuation byte or a lead of 0xF8 and above. The size test refuses a sequence cut short by
    // the end of the bytes.
    int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0 || i + extra >= bytes.size())
        return {};
    // The lead byte keeps only its payload bits. For C3 A9, 0xC3 & 0x1F gives 0x03, and the loop
    // makes (0x03 << 6) | 0x29 = 0xE9.
    char32_t c = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        auto t = static_cast<std::uint8_t>(bytes[i + k]);
        if ((t & 0xC0) != 0x80)
            return {};
        c = (c << 6) | (t & 0x3F);
    }
    // Overlong forms, surrogates and values above U+10FFFF are not UTF-8.
    static constexpr char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
    if (c < minimum[extra] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
        return {};
    return {c, static_cast<std::size_t>(extra) + 1};
}

} // namespace

void appendUtf16(std::u16string& out, char32_t c)
{
    if (c < 0x10000) {
        out.push_back(static_cast<char16_t>(c));
    } else {
        c -= 0x10000;
        // For U+1F600, 0xF600 >> 10 is 0x3D, giving 0xD83D, and 0xF600 & 0x3FF is 0x200, giving
        // 0xDE00.
        out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    }
}

std::u16string fromUtf8(std::string_view bytes)
{
    std::u16string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        Decoded d = decodeAt(bytes, i);
        if (d.length == 0) {
            out.push_back(static_cast<char16_t>(Replacement));
            // Skipping a single byte lets a valid sequence that begins inside a broken one still
            // decode.
            ++i;
            continue;
        }
        appendUtf16(out, d.c);
        i += d.length;
    }
    return out;
}

bool isUtf8(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        if (static_cast<std::uint8_t>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        Decoded d = decodeAt(bytes, i);
        if (d.length == 0)
            return false;
        i += d.length;
    }
    return true;
}

std::string toUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A high surrogate followed by a low one joins into one code point and uses up both units.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            // A lone low surrogate, or a high one without its partner.
            c = Replacement;
        }
        appendUtf8(out, c);
    }
    return out;
}

} // namespace qm
