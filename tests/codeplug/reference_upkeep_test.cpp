// Upkeep of the references between lists after a record changed.

#include "codeplug/reference_upkeep.h"

#include "codeplug/row_operations.h"
#include "support/code_plugs.h"
#include "support/edit_code_plug.h"

#include <gtest/gtest.h>

#include <vector>

namespace qm {
namespace {

using test::membersOf;

class Upkeep : public ::testing::Test {
protected:
    // Takes channel row out of use and runs its upkeep.
    GridRefills deleteChannel(int row)
    {
        const int earlier = d->Channels[static_cast<std::size_t>(row - 1)].Valid;
        d->Channels[static_cast<std::size_t>(row - 1)].Valid = 0;
        return updateChannelChange(*d, row, earlier);
    }

    std::unique_ptr<DataSet> d = test::editCodePlug();
};

TEST_F(Upkeep, DeletedChannelLeavesZonesAndScanLists)
{
    d->Zones[0].CurWorkCH_Sub = 4;  // both current channels name channel 5
    EXPECT_EQ(deleteChannel(5), refillOf(LtZones));

    const ZoneData& a = d->Zones[0];
    EXPECT_EQ(membersOf(a), (std::vector{0, 1, 2}));
    EXPECT_EQ(a.CH_Index[3], -1);
    EXPECT_EQ(a.CurWorkCH, 0);      // the first member
    EXPECT_EQ(a.CurWorkCH_Sub, 1);  // the first member other than the current channel
    EXPECT_EQ(membersOf(d->Zones[1]), (std::vector{9, ChannelRows - 1, VfoA}));
    EXPECT_EQ(d->Zones[1].CurWorkCH, ChannelRows - 1);
    EXPECT_EQ(membersOf(d->ScanLists[0]), (std::vector{1, 2, 9}));
    EXPECT_EQ(d->ScanLists[0].Set.Scn_PriorityCH1, 0);  // channel 5 is no member any more
    EXPECT_EQ(d->ScanLists[0].Set.Scn_PriorityCH2, 1);  // the selected channel stays
    EXPECT_EQ(d->Globe.Alarm.AnaChan, 0);                // the first analog channel
    EXPECT_EQ(d->Globe.Alarm.DigiChan, 5);
}

TEST_F(Upkeep, ZoneLosingItsOnlyChannelIsNoLongerInUse)
{
    ZoneData& z = d->Zones[2];
    z.Valid = 1;
    z.CHs = 1;
    z.CH_Index[0] = 9;
    z.CurWorkCH = 9;
    z.CurWorkCH_Sub = 9;
    deleteChannel(10);
    EXPECT_EQ(z.Valid, 0);
    EXPECT_EQ(z.CHs, 0);
    EXPECT_EQ(z.CurWorkCH, 9);      // no member left to move to
    EXPECT_EQ(z.CurWorkCH_Sub, 9);  // the current channel, as none other is left
}

TEST_F(Upkeep, VfoOrAddedChannelTouchesOnlyTheAlertAndThePriorityChannels)
{
    const auto zones = d->Zones;
    d->Globe.Alarm.DigiChan = 4;                      // names an analog channel
    d->ScanLists[0].Set.Scn_PriorityCH1 = 2 + 0;      // channel 1, no member
    EXPECT_EQ(deleteChannel(VfoA + 1), refillOf(LtZones));
    EXPECT_EQ(d->Zones, zones);
    EXPECT_EQ(d->Globe.Alarm.DigiChan, 1);            // the first digital channel
    EXPECT_EQ(d->ScanLists[0].Set.Scn_PriorityCH1, 0);

    d->ScanLists[0].Set.Scn_PriorityCH1 = 2 + 0;
    d->Channels[7].Valid = 1;
    updateChannelChange(*d, 8, 0);
    EXPECT_EQ(d->Zones, zones);
    EXPECT_EQ(d->ScanLists[0].Set.Scn_PriorityCH1, 0);

    // Nothing changed in use: only the alert is checked.
    d->ScanLists[0].Set.Scn_PriorityCH1 = 2 + 0;
    EXPECT_TRUE(updateChannelChange(*d, 8, 1).empty());
    EXPECT_EQ(d->ScanLists[0].Set.Scn_PriorityCH1, 2);
}

// Deleting many channels at once leaves the data exactly as deleting them
// one by one in row order, also with repeated members and current channels
// that move onto members deleted later.
TEST_F(Upkeep, ChannelsDeletedTogetherAsOneByOne)
{
    struct Range {
        int first;
        int last;
    };
    auto original = makeDataSet();
    auto together = makeDataSet();
    auto oneByOne = makeDataSet();
    ListClipboard clipboard;
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        test::randomizeCodePlug(*original, seed);
        for (std::size_t i = 0; i < ZoneCount; i += 3)  // zones that empty early
            original->Zones[i].CHs = static_cast<std::int16_t>(i % 5);
        for (const Range r : {Range{1, ChannelRows}, Range{3, 77}, Range{40, 40}}) {
            *together = *original;
            *oneByOne = *original;
            RowEditContext rows{*oneByOne, clipboard};
            for (int row = r.first; row <= r.last; ++row)
                deleteListRow(rows, LtChannels, row);
            deleteChannelRows(*together, r.first, r.last);
            ASSERT_TRUE(test::equalDataSets(*together, *oneByOne))
                << "seed " << seed << " rows " << r.first << ".." << r.last;
        }
    }
}

TEST_F(Upkeep, RadioIDsGivenToChannels)
{
    for (ChannelData& ch : d->Channels)
        ch.Own_ID = 1;
    d->RadioIDs[1].Valid = 0;
    EXPECT_EQ(updateRadioIDChange(*d, 2, 1), refillOf(LtChannels));
    EXPECT_EQ(d->Channels[1].Own_ID, 0);  // the first radio ID in use
    EXPECT_EQ(d->Channels[7].Own_ID, 1);  // channels not in use keep theirs

    d->RadioIDs[0].Valid = 0;
    EXPECT_TRUE(updateRadioIDChange(*d, 1, 1).empty());  // none left: kept
    EXPECT_EQ(d->Channels[1].Own_ID, 0);

    d->RadioIDs[4].Valid = 1;  // the only radio ID now
    updateRadioIDChange(*d, 5, 0);
    EXPECT_EQ(d->Channels[1].Own_ID, 4);
    EXPECT_EQ(d->Channels[VfoB].Own_ID, 4);

    d->RadioIDs[6].Valid = 1;  // a second one changes nothing
    EXPECT_TRUE(updateRadioIDChange(*d, 7, 0).empty());
    EXPECT_EQ(d->Channels[1].Own_ID, 4);
}

TEST_F(Upkeep, GroupCallContactChangingItsTypeLeavesTheGroupLists)
{
    d->GroupLists[0].G_Count = 1;  // holds contact 0 only
    d->Contacts[0].Call_Type = 0;
    const GridRefills refills = updateContactChange(*d, 1, 1, 1);
    EXPECT_TRUE(refills.contains(LtGroupLists));
    EXPECT_TRUE(refills.contains(LtChannels));
    EXPECT_EQ(d->GroupLists[0].Valid, 0);  // left empty
    EXPECT_EQ(d->Channels[1].GroupID, 0);
    EXPECT_EQ(d->Globe.OneKey.OneKeys[1].CallKind, 2);  // private call key
    EXPECT_EQ(d->Globe.OneKey.OneKeys[1].CallList, 1);
    EXPECT_EQ(d->Globe.OneKey.OneKeys[0].CallKind, 2);  // another contact's key
}

TEST_F(Upkeep, DeletedContactLeavesKeysAndChannels)
{
    d->Contacts[1].Valid = 0;
    EXPECT_EQ(updateContactChange(*d, 2, 1, 0), refillOf(LtChannels));
    EXPECT_EQ(d->Globe.OneKey.OneKeys[0].CallList, 0);
    EXPECT_EQ(d->Channels[1].Call_ID, 0);  // the first contact in use
    EXPECT_EQ(d->Channels[5].Call_ID, 2);

    for (int i : {0, 2, 3})
        d->Contacts[static_cast<std::size_t>(i)].Valid = 0;
    EXPECT_TRUE(updateContactChange(*d, 3, 1, 2).empty());  // none left: channels keep theirs
    EXPECT_EQ(d->Channels[5].Call_ID, 2);

    d->Contacts[40].Valid = 1;  // the first contact again
    updateContactChange(*d, 41, 0, 0);
    EXPECT_EQ(d->Channels[5].Call_ID, 40);
    EXPECT_EQ(d->Channels[VfoA].Call_ID, 40);
}

TEST_F(Upkeep, ContactRefsOfARadioReadMoveOnce)
{
    for (int i : {1, 3, 5})
        d->Channels[static_cast<std::size_t>(i)].PendingContactRef = i == 1 ? 0 : 1;
    // Radio contact 0 becomes contact 1, radio contact 1 becomes 2: one
    // call after the other would move contact 0's references twice.
    std::vector<std::int32_t> newIndexOf(ContactCount, -1);
    newIndexOf[0] = 1;
    newIndexOf[1] = 2;
    auto single = test::copyOf(*d);
    updateContactRefs(*d, newIndexOf);

    EXPECT_EQ(d->Channels[1].Call_ID, 1);
    EXPECT_EQ(d->Channels[3].Call_ID, 2);
    EXPECT_EQ(d->Channels[1].PendingContactRef, -1);
    EXPECT_EQ(d->Globe.OneKey.OneKeys[1].CallList, 2);  // contact 0 + 1 -> 1 + 1
    EXPECT_EQ(d->Globe.OneKey.OneKeys[0].CallList, 3);
    EXPECT_EQ(membersOf(d->GroupLists[0]), (std::vector{1, 3}));

    updateContactRef(*single, 0, 1);
    updateContactRef(*single, 1, 2);
    EXPECT_EQ(single->Globe.OneKey.OneKeys[1].CallList, 3);  // moved twice

    // Where no number moves onto another, the batch is the calls in turn.
    d->Channels[2].PendingContactRef = 3;
    d->Channels[4].PendingContactRef = 2;
    auto batch = test::copyOf(*d);
    std::vector<std::int32_t> identity(ContactCount, -1);
    for (int i = 0; i < 4; ++i)
        identity[static_cast<std::size_t>(i)] = i;
    for (int i = 0; i < 4; ++i)
        updateContactRef(*d, i, i);
    updateContactRefs(*batch, identity);
    EXPECT_EQ(*batch, *d);
}

TEST(ContactMoves, ReferencesFollowTheirContactOnce)
{
    auto d = makeDataSet();
    // 7 -> 5 and 5 -> 3: a reference to 7 ends at 5, not at 3.
    std::vector<std::int32_t> newIndexOf(ContactCount, -1);
    newIndexOf[7] = 5;
    newIndexOf[5] = 3;
    const std::pair<std::int16_t, std::int32_t> channels[] = {{1, 7}, {1, 5}, {0, 7}};  // in use, TX contact
    for (int i = 0; i < 3; ++i) {
        d->Channels[static_cast<std::size_t>(i)].Valid = channels[i].first;
        d->Channels[static_cast<std::size_t>(i)].Call_ID = channels[i].second;
    }
    d->Channels[VfoB].Valid = 1;
    d->Channels[VfoB].Call_ID = 7;
    GCallData& g = d->GroupLists[0];
    g.Valid = 1;
    g.G_Count = 3;
    g.ContactID[0] = 5;
    g.ContactID[1] = 9;
    g.ContactID[2] = 7;
    g.ContactID[3] = 7;  // beyond the count: stays
    d->GroupLists[1] = g;
    d->GroupLists[1].Valid = 0;
    auto& keys = d->Globe.OneKey.OneKeys;
    keys[0] = {2, 0, 2, 8, 0, 0, 0, 0};  // calls contact 7
    keys[1] = {0, 0, 2, 6, 0, 0, 0, 0};  // contact 5: the call attribute decides, not the kind
    keys[2] = {2, 0, 1, 8, 0, 0, 0, 0};  // not a contact call: stays

    moveContactRefs(*d, newIndexOf);
    EXPECT_EQ(d->Channels[0].Call_ID, 5);
    EXPECT_EQ(d->Channels[1].Call_ID, 3);
    EXPECT_EQ(d->Channels[2].Call_ID, 7);
    EXPECT_EQ(d->Channels[VfoB].Call_ID, 5);
    EXPECT_EQ(std::vector<std::int32_t>(g.ContactID.begin(), g.ContactID.begin() + 4),
              (std::vector<std::int32_t>{3, 9, 5, 7}));
    EXPECT_EQ(d->GroupLists[1].ContactID[0], 5);
    EXPECT_EQ(keys[0].CallList, 6);
    EXPECT_EQ(keys[0].CallAttr, 2);
    EXPECT_EQ(keys[1].CallList, 4);
    EXPECT_EQ(keys[2].CallList, 8);
}

TEST_F(Upkeep, OptionsFollowZonesAndFmChannels)
{
    OptionData& o = d->Globe.Option;
    d->Zones[1].Valid = 0;
    o.PriZoneB = 251;
    updateZoneRef(*d);
    EXPECT_EQ(o.Work_Zone1, 0);
    EXPECT_EQ(o.Work_Zone2, 0);
    EXPECT_EQ(o.PriZoneA, 0);  // zone 2 is not in use
    EXPECT_EQ(o.PriZoneB, 0);

    o.Work_FMCH = FmVfo;
    d->FM[0].Valid = 0;
    updateFMRef(*d);
    EXPECT_EQ(o.Work_FMCH, 1);
}

TEST_F(Upkeep, SignallingEntriesAndRepeaterOffsets)
{
    ChannelData& ch = d->Channels[1];
    ch.DTMFCode = 5;
    ch.RPGRCODE_2T = 3;
    ch.RPGRCODE_5T = 0;
    ch.R2ToneDecGroup = 7;
    d->Globe.Alarm.ToneType = 2;
    d->Globe.Alarm.Tone_ID = 40;
    d->Globe.OneKey.Q_Call[0] = {1, 9};
    d->Globe.OneKey.Q_Call[1] = {2, 1};
    d->Globe.OneKey.Q_Call[2] = {4, 9};
    EXPECT_EQ(updateToneIDRef(*d), refillOf(LtChannels));
    EXPECT_EQ(ch.DTMFCode, 0);
    EXPECT_EQ(ch.RPGRCODE_2T, 0);
    EXPECT_EQ(ch.RPGRCODE_5T, 0);
    EXPECT_EQ(ch.R2ToneDecGroup, 1);
    EXPECT_EQ(d->Globe.Alarm.Tone_ID, 0);
    EXPECT_EQ(d->Globe.OneKey.Q_Call[0].Call_ID, 0);
    EXPECT_EQ(d->Globe.OneKey.Q_Call[1].Call_ID, 1);
    EXPECT_EQ(d->Globe.OneKey.Q_Call[2].Call_ID, 9);  // other kinds stay

    OptionData& o = d->Globe.Option;
    o.VhfAutoRep = 2;  // an entry without frequency
    updateAutoRepRef(*d);
    EXPECT_EQ(o.UhfAutoRep, 1);
    EXPECT_EQ(o.VhfAutoRep, 0);
    o.UhfAutoRep = 251;
    updateAutoRepRef(*d);
    EXPECT_EQ(o.UhfAutoRep, 0);
}

TEST_F(Upkeep, ExchangedRecordsSwapTheirReferences)
{
    ZoneData& z = d->Zones[0];
    z.CHs = 3;
    z.CH_Index[0] = 8;
    z.CH_Index[1] = 3;
    z.CH_Index[2] = 5;
    z.CurWorkCH = 3;
    d->ScanLists[0].Set.Scn_PriorityCH1 = 8 + 2;
    swapListRefs(*d, 3, 8, LtChannels);
    EXPECT_EQ(membersOf(z), (std::vector{3, 8, 5}));
    EXPECT_EQ(z.CurWorkCH, 8);
    EXPECT_EQ(d->ScanLists[0].Set.Scn_PriorityCH1, 3 + 2);

    OptionData& o = d->Globe.Option;  // working zones 1, 0; priority zone A 2 (zone 1)
    swapListRefs(*d, 0, 1, LtZones);
    EXPECT_EQ(o.Work_Zone1, 0);
    EXPECT_EQ(o.Work_Zone2, 1);
    EXPECT_EQ(o.PriZoneA, 1);
    EXPECT_EQ(o.PriZoneB, 0);  // none stays none

    swapListRefs(*d, 0, 1, LtRoamChannels);
    EXPECT_EQ(membersOf(d->RoamZones[0]), (std::vector{1, 2, 0}));
}

TEST_F(Upkeep, RoamingChannelLeavesItsZones)
{
    removeRoamChannelFromZones(*d, 2);
    EXPECT_EQ(membersOf(d->RoamZones[0]), (std::vector{0, 1}));
    removeRoamChannelFromZones(*d, 7);
    EXPECT_EQ(membersOf(d->RoamZones[0]), (std::vector{0, 1}));
}

// Counts beyond their member arrays, or negative, are read within the
// arrays and never written past them.
TEST_F(Upkeep, HostileMemberCounts)
{
    d->Zones[0].CHs = 300;
    d->Zones[0].CH_Index.fill(4);
    d->Zones[1].CHs = -4;
    d->ScanLists[0].CHs = 51;
    d->ScanLists[0].CH_Index.fill(4);
    d->GroupLists[0].G_Count = 99;
    d->RoamZones[0].RomaCH_Count = 70;
    d->RoamZones[0].RomaCH_Index.fill(1);

    deleteChannel(5);
    EXPECT_EQ(d->Zones[0].CHs, ZoneData::MaxMembers - 1);
    EXPECT_EQ(d->Zones[1].CHs, -4);
    EXPECT_EQ(d->ScanLists[0].CHs, ScanData::MaxMembers - 1);
    removeRoamChannelFromZones(*d, 1);
    EXPECT_EQ(d->RoamZones[0].RomaCH_Count, RomaZoneData::MaxMembers - 1);
    d->Contacts[0].Valid = 0;
    updateContactChange(*d, 1, 1, 1);
    EXPECT_EQ(d->GroupLists[0].G_Count, GCallData::MaxMembers - 1);
    updateContactRef(*d, 3, 4);
    swapListRefs(*d, 4, 6, LtChannels);
    EXPECT_EQ(d->Zones[0].CH_Index[0], 6);
}

} // namespace
} // namespace qm
