// The lists a write cannot go without, and the repair of a data set
// converted from another model's file.

#include "codeplug/list_checks.h"

#include "support/edit_code_plug.h"
#include "support/numbered_texts.h"

#include <gtest/gtest.h>

#include <vector>

namespace qm {
namespace {

using test::membersOf;

TEST(ListChecks, WriteNeedsRadioIDsContactsAndZones)
{
    auto d = test::editCodePlug();
    const test::NumberedTexts texts;
    // The edit code plug starts with all three lists filled, so no message is given.
    EXPECT_EQ(emptyListWriteMessage(*d, texts), std::nullopt);
    struct Case {
        std::string emptied;
        std::u16string message;
    };
    // The lists are emptied one after another and never refilled, so each case also has the
    // earlier lists empty. The message names the first empty list in the check order (radio IDs,
    // contacts, zones), followed by T99125. For example, with zones and contacts both empty, the
    // contacts text comes out.
    const Case cases[] = {
        {"zones", u"T12002 T99125"},
        {"contacts", u"T12005 T99125"},
        {"radio IDs", u"T12001 T99125"},  // the first in the order of the checks
    };
    for (const Case& c : cases) {
        if (c.emptied == "zones")
            d->Zones = {};
        else if (c.emptied == "contacts")
            d->Contacts = {};
        else
            d->RadioIDs = {};
        EXPECT_EQ(emptyListWriteMessage(*d, texts), c.message) << c.emptied;
    }
    EXPECT_TRUE(isRadioIDListEmpty(*d));
    EXPECT_TRUE(isContactListEmpty(*d));
    EXPECT_TRUE(isZoneListEmpty(*d));
}

class ImportRepair : public ::testing::Test {
protected:
    // Marks zone i in use and sets its count, members, and current and sub channels. Slots past
    // the new count keep what an earlier call left, and the count hides them.
    ZoneData& zone(int i, std::vector<int> members, int current, int sub)
    {
        ZoneData& z = d->Zones[static_cast<std::size_t>(i)];
        z.Valid = 1;
        z.CHs = static_cast<std::int16_t>(members.size());
        for (std::size_t k = 0; k < members.size(); ++k)
            z.CH_Index[k] = static_cast<std::int16_t>(members[k]);
        z.CurWorkCH = static_cast<std::int16_t>(current);
        z.CurWorkCH_Sub = static_cast<std::int16_t>(sub);
        return z;
    }

    std::unique_ptr<DataSet> d = test::editCodePlug();
};

TEST_F(ImportRepair, ZonesKeepTheirChannelsInUse)
{
    struct Case {
        std::string what;
        std::vector<int> members;
        int current, sub;
        std::vector<int> kept;
        int newCurrent, newSub;
        bool inUse;
    };
    // The kept lists show that channels 6 and 7 are unused while 0, 1, 2 and 9 are in use. An
    // unused current channel becomes the first remaining member that isn't the sub channel, and an
    // unused sub channel becomes the first member other than the current one. With 9 as the only
    // member, both become 9. A zone left with no members is marked unused and keeps its current
    // and sub values.
    const Case cases[] = {
        {"unused channels go", {6, 7, 9}, 6, 7, {9}, 9, 9, true},
        {"the second member when the first is the sub channel", {0, 1, 2}, 7, 0, {0, 1, 2}, 1, 0, true},
        {"the first member otherwise", {0, 1, 2}, 7, 2, {0, 1, 2}, 0, 2, true},
        {"the sub channel moves off the current", {0, 1}, 0, 8, {0, 1}, 0, 1, true},
        {"VFO members stay", {VfoA, 6, VfoB}, VfoA, 6, {VfoA, VfoB}, VfoA, 6, true},
        {"members beyond the channels go", {-1, 4002, 30000, 2}, 2, 4002, {2}, 2, 2, true},
        {"a current channel beyond the channels is unused", {1, 2}, 5000, 2, {1, 2}, 1, 2, true},
        {"no member left", {6, 7}, 6, 7, {}, 6, 7, false},
    };
    for (const Case& c : cases) {
        // Zone 5 is reused by every case and repaired again on each call.
        ZoneData& z = zone(5, c.members, c.current, c.sub);
        dataFileUpdate(*d);
        EXPECT_EQ(membersOf(z), c.kept) << c.what;
        EXPECT_EQ(z.CurWorkCH, c.newCurrent) << c.what;
        EXPECT_EQ(z.CurWorkCH_Sub, c.newSub) << c.what;
        EXPECT_EQ(inUse(z.Valid), c.inUse) << c.what;
    }
}

TEST_F(ImportRepair, ScanListsAlertAndChannelScanLists)
{
    ScanData& s = d->ScanLists[0];
    s.CHs = 5;
    for (int k = 0; k < 5; ++k)
        s.CH_Index[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(std::array{1, 6, VfoA, 4002, 9}[k]);
    // Priority values are channel indexes plus 2, so 6+2 names channel 6, which is unused and is
    // cleared to 0.
    s.Set.Scn_PriorityCH1 = 6 + 2;
    // Once VfoA is marked unused, it leaves the scan list like channel 6 and the out-of-range
    // 4002.
    d->Channels[VfoA].Valid = 0;
    // Scan list 1 holds only the unused channels 6 and 7, so the repair marks it unused and
    // channel 3's reference to it becomes 255.
    d->ScanLists[1].Valid = 1;
    d->ScanLists[1].CHs = 2;
    d->ScanLists[1].CH_Index[0] = 6;
    d->ScanLists[1].CH_Index[1] = 7;
    d->Channels[3].ScanList = 1;
    d->Channels[4].ScanList = 300;  // outside the lists: left as it is
    d->Globe.Alarm.AnaChan = 1;     // a digital channel

    dataFileUpdate(*d);
    EXPECT_EQ(membersOf(s), (std::vector{1, 9}));
    EXPECT_EQ(s.Set.Scn_PriorityCH1, 0);
    EXPECT_EQ(d->ScanLists[1].Valid, 0);
    EXPECT_EQ(d->Channels[3].ScanList, 255);
    EXPECT_EQ(d->Channels[4].ScanList, 300);
    EXPECT_EQ(d->Channels[1].ScanList, 0);
    EXPECT_EQ(d->Globe.Alarm.AnaChan, 0);
}

} // namespace
} // namespace qm
