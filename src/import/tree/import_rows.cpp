/*
 * Turns node value texts into numbers for the import rows. nodeNumber refuses a text that parses
 * to nothing or to an infinite or NaN value. nodeWholeNumber also refuses a result outside
 * low..high.
 */
#include "import/tree/import_rows.h"

#include "platform/number_text.h"

#include <cmath>

namespace qm::import {

double nodeNumber(std::u16string_view text)
{
    std::optional<double> x = parseDecimal(text);
    if (!x || !std::isfinite(*x))
        throw NodeValueError("the value is not a number");
    return *x;
}

std::int64_t nodeWholeNumber(std::u16string_view text, std::int64_t low, std::int64_t high)
{
    std::optional<std::int64_t> n = toInt64(nodeNumber(text));
    if (!n || *n < low || *n > high)
        throw NodeValueError("the value is out of its field's range");
    return *n;
}

} // namespace qm::import
