/*
 * Resolves the spec's first count pieces in the current language and joins them in order.
 */
#include "csv/cell_text.h"

#include "platform/number_text.h"

namespace qm::csv {

std::u16string resolvePiece(const TextPiece& piece, const LangTexts& texts)
{
    // A key wins over a number, and a number over the literal.
    if (piece.key)
        return texts.text(*piece.key);
    if (piece.number >= 0)
        return decimalText(piece.number);
    return std::u16string(piece.literal);
}

std::u16string resolve(const TextSpec& spec, const LangTexts& texts)
{
    std::u16string out;
    for (int i = 0; i < spec.count; ++i)
        out += resolvePiece(spec.pieces[static_cast<std::size_t>(i)], texts);
    return out;
}

} // namespace qm::csv
