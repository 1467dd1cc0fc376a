/*
 * Builds the label a list grid, dialog caption or default name shows for a row, with VFO rows past
 * the fixed channel ranges named instead of numbered.
 */
#include "codeplug/row_text.h"

#include "codeplug/list_type.h"
#include "platform/number_text.h"

namespace qm {

std::u16string rowNoText(int listType, long row, int page)
{
    // Row 4002 is 1 past u'A', giving "VFO B"; FM row 101 gives "VFO1".
    if (listType == LtChannels && row > 4000)
        return u"VFO " + std::u16string(1, static_cast<char16_t>(u'A' + (row - 4001)));
    if (listType == LtFmChannels && row > 100)
        return u"VFO" + decimalText(row - 100);
    if (listType == LtChannels || listType == LtFmChannels)
        return decimalText(row);
    // Page 2, row 5 gives 40005; the 64-bit product cannot overflow int.
    return decimalText(static_cast<std::int64_t>(page) * 20000 + row);
}

} // namespace qm
