#pragma once
// A text field of exactly N characters, held inline as N UTF-16 units so a
// record stays trivially copyable and a copy or comparison is a plain memory
// operation.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace qm {

// Trailing blanks removed, then the text cut before its first NUL.
// Blanks standing before the NUL stay.
std::u16string rtrimNullStr(std::u16string_view text);
// The same, as a view into text.
std::u16string_view rtrimNullView(std::u16string_view text);

template <std::size_t N>
struct FixedText {
    static constexpr std::size_t size = N;
    std::array<char16_t, N> units{};

    // Keeps the first N units of text and pads the rest with blanks.
    void assign(std::u16string_view text)
    {
        std::size_t n = text.size() < N ? text.size() : N;
        for (std::size_t i = 0; i < n; ++i)
            units[i] = text[i];
        for (std::size_t i = n; i < N; ++i)
            units[i] = u' ';
    }
    // The text followed by one NUL character (lost when the text fills the field).
    void assignWithNul(std::u16string_view text)
    {
        std::u16string s(text);
        s.push_back(u'\0');
        assign(s);
    }
    // A single NUL followed by blanks: reads back as the empty text.
    void setNul() { assign(std::u16string_view(u"\0", 1)); }

    std::u16string_view raw() const { return {units.data(), N}; }
    // The field's value as readers take it (rtrimNullStr).
    std::u16string text() const { return rtrimNullStr(raw()); }
    // The text up to its first NUL, blanks kept: the field taken as it stands.
    std::u16string stored() const { return std::u16string(raw().substr(0, raw().find(u'\0'))); }

    bool operator==(const FixedText&) const = default;
};

} // namespace qm
