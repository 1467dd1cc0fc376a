// Repeated zone and scan-list members: the first of each stays.

#include "codeplug/member_repair.h"

#include <gtest/gtest.h>

#include <vector>

namespace qm {
namespace {

struct RepeatCase {
    std::vector<std::int16_t> members;
    std::vector<std::int16_t> kept;
};

TEST(MemberRepair, RepeatedMembersGo)
{
    // Later repeats drop out while each first one keeps its place, so {5, 7, 5, 9, 7, 2} becomes
    // {5, 7, 9, 2}; the -1 in the third case is dropped too, giving {4, 6}.
    const RepeatCase cases[] = {
        {{5, 7, 5, 9, 7, 2}, {5, 7, 9, 2}},
        {{3, 3, 3}, {3}},
        {{4, -1, 6}, {4, 6}},
        {{1, 2}, {1, 2}},
    };
    for (const auto& c : cases) {
        std::vector<std::int16_t> members = c.members;
        members.push_back(77);  // beyond the count: untouched
        // The count covers only the case's own members, so the 77 pushed after them lies outside
        // it; delRepeatMembers lowers count in place.
        auto count = static_cast<std::int16_t>(c.members.size());
        delRepeatMembers(count, members);
        ASSERT_EQ(count, static_cast<std::int16_t>(c.kept.size()));
        EXPECT_EQ(std::vector<std::int16_t>(members.begin(), members.begin() + count), c.kept);
        // Slots between the new count and the old one must come back as -1.
        for (std::size_t i = c.kept.size(); i < c.members.size(); ++i)
            EXPECT_EQ(members[i], -1);
        EXPECT_EQ(members.back(), 77);
    }
}

TEST(MemberRepair, OnlyListsInUseAreRepaired)
{
    auto data = makeDataSet();
    // Lists 0 and 1 each hold channel 8 twice, but only list 0 is marked in use, so only its count
    // drops to 1 while list 1 keeps 2.
    for (int i : {0, 1}) {
        data->Zones[i].CHs = 2;
        data->Zones[i].CH_Index[0] = 8;
        data->Zones[i].CH_Index[1] = 8;
        data->ScanLists[i].CHs = 2;
        data->ScanLists[i].CH_Index[0] = 8;
        data->ScanLists[i].CH_Index[1] = 8;
    }
    data->Zones[0].Valid = 1;
    data->ScanLists[0].Valid = 1;
    checkZoneScanMembers(*data);
    EXPECT_EQ(data->Zones[0].CHs, 1);
    EXPECT_EQ(data->ScanLists[0].CHs, 1);
    EXPECT_EQ(data->Zones[1].CHs, 2);
    EXPECT_EQ(data->ScanLists[1].CHs, 2);
}

} // namespace
} // namespace qm
