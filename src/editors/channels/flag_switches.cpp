/*
 * Sets or clears one flag on every record in use, writing 1 or 0: the zones' hide flag for
 * ZoneHide, the channels' alias flag otherwise.
 */
#include "editors/channels/flag_switches.h"

namespace qm {
namespace {

template <class R, std::size_t N, class F>
void setWhereInUse(std::array<R, N>& records, F R::*flag, bool on)
{
    for (R& record : records)
        if (record.Valid == 1)
            record.*flag = on ? 1 : 0;
}

} // namespace

void switchFlag(DataSet& data, FlagSwitch which, bool on)
{
    // Any value other than ZoneHide switches the channel alias flag.
    if (which == FlagSwitch::ZoneHide)
        setWhereInUse(data.Zones, &ZoneData::ZoneHide, on);
    else
        setWhereInUse(data.Channels, &ChannelData::TalkAliasEn, on);
}

} // namespace qm
