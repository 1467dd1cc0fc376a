/*
 * Two helpers for editor tests: one puts channels in use under numbered names, the other gives the
 * numbers of list rows.
 */
#include "support/editor_harness.h"

#include "platform/number_text.h"

namespace qm::test {

void useChannels(DataSet& d, int count)
{
    for (int i = 0; i < count; ++i) {
        ChannelData& ch = d.Channels[static_cast<std::size_t>(i)];
        // Channels already in use keep their fixture names; index i gets "Ch <i+1>".
        if (ch.Valid == 1)
            continue;
        ch.Valid = 1;
        ch.Name.assignWithNul(u"Ch " + decimalText(i + 1));
    }
}

std::vector<int> numbersOf(const std::vector<ListRow>& rows)
{
    std::vector<int> numbers;
    for (const ListRow& row : rows)
        numbers.push_back(row.number);
    return numbers;
}

} // namespace qm::test
