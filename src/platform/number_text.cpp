#include "platform/number_text.h"

#include <charconv>

namespace qm {

std::optional<double> parseDecimal(std::u16string_view text)
{
    std::size_t b = 0, e = text.size();
    while (b < e && text[b] == u' ')
        ++b;
    while (e > b && text[e - 1] == u' ')
        --e;
    if (b == e)
        return std::nullopt;
    std::string ascii;
    for (std::size_t i = b; i < e; ++i) {
        char16_t c = text[i];
        if (!((c >= u'0' && c <= u'9') || c == u'.' || c == u'-' || c == u'+'))
            return std::nullopt;
        ascii.push_back(static_cast<char>(c));
    }
    if (ascii[0] == '+')
        ascii.erase(0, 1);
    double value = 0;
    auto [ptr, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (ec != std::errc() || ptr != ascii.data() + ascii.size())
        return std::nullopt;
    return value;
}

std::u16string toU16(std::string_view ascii)
{
    std::u16string out;
    out.reserve(ascii.size());
    for (char c : ascii)
        out.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
    return out;
}

std::string toAscii(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char16_t c : text)
        out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return out;
}

} // namespace qm
