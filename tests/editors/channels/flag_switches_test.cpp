// Tools > Zone hide and Channel alias: the flag of every record in use, and
// only of those.

#include "editors/channels/flag_switches.h"

#include "support/edit_code_plug.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(FlagSwitches, SetOrClearTheFlagOfEveryRecordWhoseInUseFieldIsOne)
{
    auto d = test::editCodePlug();
    d->Zones[2].Valid = 2;  // neither 0 nor 1: skipped
    d->Zones[2].ZoneHide = 0;
    d->Zones[3].ZoneHide = 1;  // not in use: keeps its flag
    d->Channels[VfoA].Valid = 1;
    d->Channels[7].TalkAliasEn = 1;  // not in use

    switchFlag(*d, FlagSwitch::ZoneHide, true);
    EXPECT_EQ(d->Zones[0].ZoneHide, 1);
    EXPECT_EQ(d->Zones[1].ZoneHide, 1);
    EXPECT_EQ(d->Zones[2].ZoneHide, 0);
    switchFlag(*d, FlagSwitch::ZoneHide, false);
    EXPECT_EQ(d->Zones[0].ZoneHide, 0);
    EXPECT_EQ(d->Zones[3].ZoneHide, 1);

    switchFlag(*d, FlagSwitch::ChannelAlias, true);
    EXPECT_EQ(d->Channels[0].TalkAliasEn, 1);
    EXPECT_EQ(d->Channels[ChannelRows - 1].TalkAliasEn, 1);
    EXPECT_EQ(d->Channels[VfoA].TalkAliasEn, 1);
    switchFlag(*d, FlagSwitch::ChannelAlias, false);
    EXPECT_EQ(d->Channels[VfoA].TalkAliasEn, 0);
    EXPECT_EQ(d->Channels[7].TalkAliasEn, 1);
}

} // namespace
} // namespace qm
