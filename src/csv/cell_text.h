#pragma once
// The texts of header and value cells, written as data: a language text, a
// literal, a number, or several of them joined ("TX Contact" " " "Call
// Type"). They are looked up in the current language when a file is
// written or read, so a file names its columns in the language it was
// written in.

#include "common/lang_texts.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qm::csv {

struct TextPiece {
    std::optional<LangKey> key;  // a language text
    std::u16string_view literal; // else a literal
    std::int32_t number = -1;    // else, when 0 or more, a number in decimal
};

struct TextSpec {
    static constexpr int MaxPieces = 5;
    std::array<TextPiece, MaxPieces> pieces{};
    int count = 0;

    constexpr bool empty() const { return count == 0; }
};

constexpr TextPiece piece(LangKey key) { return {key, {}, -1}; }
constexpr TextPiece piece(std::u16string_view literal) { return {std::nullopt, literal, -1}; }
constexpr TextPiece piece(const char16_t* literal) { return {std::nullopt, literal, -1}; }
constexpr TextPiece piece(TextPiece p) { return p; }
// A language text of section "OTHER" by its number.
consteval TextPiece piece(int number) { return {langKey(number), {}, -1}; }
constexpr TextPiece numberPiece(std::int32_t n) { return {std::nullopt, {}, n}; }

// The pieces joined without anything between them: text(20025, u" ",
// 20521) is text 20025, a blank and text 20521.
template <class... Pieces>
consteval TextSpec text(Pieces... pieces)
{
    static_assert(sizeof...(Pieces) <= TextSpec::MaxPieces);
    return TextSpec{{piece(pieces)...}, static_cast<int>(sizeof...(Pieces))};
}

// A text of section "OPTION".
consteval TextPiece option(int number) { return piece(langKey(number, LangSection::Option)); }

// The spec with one more piece at its end.
constexpr TextSpec withPiece(TextSpec spec, TextPiece p)
{
    spec.pieces[static_cast<std::size_t>(spec.count++)] = p;
    return spec;
}

std::u16string resolvePiece(const TextPiece& piece, const LangTexts& texts);
std::u16string resolve(const TextSpec& spec, const LangTexts& texts);

} // namespace qm::csv
