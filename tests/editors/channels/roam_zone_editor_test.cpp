// The roaming zone dialog's model in the edit frame: 64 members at most,
// Out to the end of the available list, the repair of stored members and
// the empty rules.

#include "editors/channels/roam_zone_editor.h"

#include "platform/number_text.h"
#include "support/editor_harness.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::membersOf;
using test::numbersOf;

// button turns a control of the member lists into a dialog control number by adding
// RoamZoneMembersBase.
class RoamZoneEditorTest : public ::testing::Test, public test::EditorHarness<RoamZoneEditor> {
protected:
    static int button(int memberControl) { return RoamZoneMembersBase + memberControl; }
    void useRoamChannels(int count)
    {
        // Rows 0 to 2 stay as the shared plug has them; every roaming channel from index 3 to
        // count − 1 is put in use and named "R" followed by its number counted from one.
        for (int i = 3; i < count; ++i) {
            Wander_CHData& ch = d().RoamChannels[static_cast<std::size_t>(i)];
            ch.Valid = 1;
            ch.WCName.assignWithNul(u"R" + decimalText(i + 1));
        }
    }
};

// The zone holds 60 members, so of the ten rows selected only four fit under the cap of 64, and a
// second In adds nothing. A member moved Out is appended to the end of the available list, which
// leaves 63 members to store.
TEST_F(RoamZoneEditorTest, InStopsAtSixtyFourAndOutGoesToTheEnd)
{
    useRoamChannels(100);
    RomaZoneData& zone = d().RoamZones[0];
    zone.RomaCH_Count = 60;
    for (int k = 0; k < 60; ++k)
        zone.RomaCH_Index[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(k);
    open(LtRoamZones, 1, [&](RoamZoneEditor& e, RecordEditFrame& frame) {
        const std::vector<int> rows{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        e.lists().selectAvailable(rows, 0);
        e.press(button(InButton));
        EXPECT_EQ(e.lists().members().count(), 64);
        EXPECT_EQ(numbersOf(e.lists().members().rows).back(), 64);  // the first four moved
        e.press(button(InButton));
        EXPECT_EQ(e.lists().members().count(), 64);
        e.lists().selectMember(0);
        e.press(button(OutButton));
        EXPECT_EQ(numbersOf(e.lists().available().rows).back(), 1);
        frame.store(StoreMove::Ok);
    });
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(d().RoamZones[0].RomaCH_Count, 63);
}

// The stored list holds a repeat of 2, a −1 and channel 240, which is not in use. Only the first
// copy of each channel in use is shown, as numbers counted from one.
TEST_F(RoamZoneEditorTest, StoredRepeatsAreRemovedOnShowAndMissingMembersDropOut)
{
    RomaZoneData& zone = d().RoamZones[0];
    zone.RomaCH_Count = 6;
    const std::int16_t stored[] = {2, 0, 2, -1, 240, 1};  // 240: a roaming channel not in use
    std::copy(std::begin(stored), std::end(stored), zone.RomaCH_Index.begin());
    open(LtRoamZones, 1, [&](RoamZoneEditor& e, RecordEditFrame&) {
        EXPECT_EQ(numbersOf(e.lists().members().rows), (std::vector{3, 1, 2}));
    });
    // The repeat and the −1 are gone from the record before any store, while 240 stays until a
    // store with Ok.
    EXPECT_EQ(membersOf(d().RoamZones[0]), (std::vector{2, 0, 240, 1}));  // cleaned, even on Cancel
    open(LtRoamZones, 1, [&](RoamZoneEditor&, RecordEditFrame& frame) { frame.store(StoreMove::Ok); });
    EXPECT_EQ(membersOf(d().RoamZones[0]), (std::vector{2, 0, 1}));
}

// Once every member is moved out, storing only clears Valid; every other field of the record is
// left as it was, and no message appears.
TEST_F(RoamZoneEditorTest, WithoutMembersTheZoneGoesOutOfUseAsItWas)
{
    RomaZoneData before = d().RoamZones[0];
    open(LtRoamZones, 1, [&](RoamZoneEditor& e, RecordEditFrame& frame) {
        while (e.lists().members().count() > 0) {
            e.lists().selectMember(0);
            e.press(button(OutButton));
        }
        frame.store(StoreMove::Next);
        EXPECT_EQ(e.form()[RoamZoneNameBox].text, u"Roam Zone 1");  // row 2, not in use
        EXPECT_EQ(e.lists().available().count(), 3);
    });
    before.Valid = 0;
    EXPECT_EQ(d().RoamZones[0], before);
    EXPECT_TRUE(messages().empty());
}

} // namespace
} // namespace qm
