// Copy, cut, paste, delete, insert and move of list rows, with the
// clipboard of each list type and the upkeep of the references.

#include "codeplug/row_operations.h"

#include "codeplug/reference_upkeep.h"
#include "support/code_plugs.h"
#include "support/edit_code_plug.h"

#include <gtest/gtest.h>

#include <vector>

namespace qm {
namespace {

using test::membersOf;

// Drives copy, cut, paste, delete, insert and move of list rows on an edited code plug through a
// RowEditContext that joins the data set to one ListClipboard. It then checks the records, the
// clipboard slots and the references that other lists hold. Rows are passed 1-based while the
// arrays are read 0-based, so row 5 lands in Zones[4]. Each operation returns a RowEdit: done says
// whether the list changed, and refills names the other lists whose references moved.
// referenceInsert rebuilds an insert step by step and serves as the reference for the randomized
// comparison.
class RowOperations : public ::testing::Test {
protected:
    // Each test gets its own fixture object, so every test starts from a fresh edited code plug
    // and no change leaks into the next test.
    std::unique_ptr<DataSet> d = test::editCodePlug();
    ListClipboard clipboard;
    // Must be declared after d and clipboard, because members are initialized in declaration order
    // and this one is built from both.
    RowEditContext rows{*d, clipboard};
};

TEST_F(RowOperations, PastedRecordsTakeTheRowAndAFreeName)
{
    // Row 1 is Zones[0], named Zone A. That name ends in a letter, so the numbering rule appends 1
    // and gives Zone A1. The pasted record at row 5 takes 5 as its ID.
    copyListRow(rows, LtZones, 1);
    ASSERT_TRUE(pasteListRow(rows, LtZones, 5).done);
    const ZoneData& zone = d->Zones[4];
    EXPECT_EQ(zone.ID, 5);
    EXPECT_EQ(zone.ZoneName.text(), u"Zone A1");
    EXPECT_EQ(membersOf(zone), membersOf(d->Zones[0]));

    // A copy of a channel named with a number gets the first free number.
    d->Channels[2].Name.assignWithNul(u"Channel 3");
    copyListRow(rows, LtChannels, 3);
    ASSERT_TRUE(pasteListRow(rows, LtChannels, 8).done);
    EXPECT_EQ(d->Channels[7].Name.text(), u"Channel 1");
    EXPECT_EQ(d->Channels[7].ID, 8);
    EXPECT_EQ(d->Channels[7].RX_Fre, d->Channels[2].RX_Fre);

    copyListRow(rows, LtScanLists, 1);
    pasteListRow(rows, LtScanLists, 2);
    EXPECT_EQ(d->ScanLists[1].Name.text(), u"Scan 2");
    copyListRow(rows, LtRoamChannels, 1);
    pasteListRow(rows, LtRoamChannels, 9);
    EXPECT_EQ(d->RoamChannels[8].WCName.text(), u"Roam 4");
    copyListRow(rows, LtGroupLists, 1);
    // Pasting a group list reports the channel list for a refill, since channels hold GroupID
    // references.
    EXPECT_TRUE(pasteListRow(rows, LtGroupLists, 3).refills.contains(LtChannels));
    EXPECT_EQ(d->GroupLists[2].G_Name.text(), u"RX Group1");
    EXPECT_EQ(d->GroupLists[2].ID, 3);
}

TEST_F(RowOperations, ListsWithoutPasteRefuseIt)
{
    // Copy may still fill a clipboard slot for some of these types, so only the data set is
    // compared, not the clipboard.
    for (int listType : {LtRadioIds, LtAddressBook, LtPositionZones, LtArc4Keys, LtSms1, LtSms2, LtSms3, LtNone,
                         LtAesKeys, LtRxContacts, LtAutoRepOffsets, LtCodePairs}) {
        copyListRow(rows, listType, 1);
        const auto before = test::copyOf(*d);
        EXPECT_FALSE(pasteListRow(rows, listType, 2).done) << listType;
        EXPECT_EQ(*d, *before) << listType;
    }
    EXPECT_FALSE(pasteListRow(rows, LtZones, 2).done);  // nothing copied yet
}

TEST_F(RowOperations, SmsListsShareOneClipboard)
{
    copyListRow(rows, LtSms1, 1);
    // The slot filled from LtSms1 is pasted into LtSms4. LtSms2 is refused below because it
    // belongs to the no-paste set above.
    ASSERT_TRUE(pasteListRow(rows, LtSms4, 7).done);
    EXPECT_EQ(d->preparedSms()[6].ID, 7);
    EXPECT_EQ(d->preparedSms()[6].Context.text(), u"Hello");
    EXPECT_FALSE(pasteListRow(rows, LtSms2, 3).done);

    d->Sms[2][4].Valid = 1;
    d->Sms[2][4].Context.assignWithNul(u"Third");
    // Copying from list 3 moves the shared slot to it: the LtSms1 flag clears and the LtSms3 flag
    // sets. holds(LtSms4) is still true with only that flag set, so it checks the SMS slot as a
    // whole.
    copyListRow(rows, LtSms3, 5);
    EXPECT_FALSE(clipboard.filled[LtSms1]);
    EXPECT_TRUE(clipboard.filled[LtSms3]);
    EXPECT_EQ(clipboard.sms.Context.text(), u"Third");
    EXPECT_TRUE(clipboard.holds(LtSms4));
    clipboard.clear();
    EXPECT_FALSE(clipboard.holds(LtSms4));
}

TEST_F(RowOperations, OnlyGroupCallContactStays)
{
    d->Contacts[3].Valid = 0;  // contact 0 is the only group call left
    // Cut still copies the contact to the clipboard and reports done, yet it leaves the only group
    // call contact in use.
    RowEdit cut = cutListRow(rows, LtContacts, 1);
    EXPECT_TRUE(cut.done);
    EXPECT_TRUE(clipboard.filled[LtContacts]);
    EXPECT_EQ(d->Contacts[0].Valid, 1);
    // Delete skips it too.
    deleteListRow(rows, LtContacts, 1);
    EXPECT_EQ(d->Contacts[0].Valid, 1);

    // Paste does not protect it.
    copyListRow(rows, LtContacts, 2);
    ASSERT_TRUE(pasteListRow(rows, LtContacts, 1).done);
    EXPECT_EQ(d->Contacts[0].Call_Type, 0);
}

// One probe of isOnlyType1Contact: a 0-based contact index and whether that contact is the
// protected one.
struct ProtectedCase {
    int index;
    bool protectedContact;
};

TEST_F(RowOperations, TheOnlyGroupCallContact)
{
    d->Contacts[3].Valid = 0;
    d->Contacts[9].Call_Type = 1;  // not in use
    // The indexes -1 and ContactCount lie outside the list and are never protected. Contact 9 has
    // the type but is not in use, so it does not count as a second.
    const ProtectedCase cases[] = {{0, true}, {1, false}, {3, false}, {9, false}, {-1, false}, {ContactCount, false}};
    for (const auto& c : cases)
        EXPECT_EQ(isOnlyType1Contact(*d, c.index), c.protectedContact) << c.index;
    // With contact 3 back in use there are two contacts of the type, and contact 0 loses the
    // protection.
    d->Contacts[3].Valid = 1;
    EXPECT_FALSE(isOnlyType1Contact(*d, 0));
}

TEST_F(RowOperations, PastedContactIsNumberedByItsRowAndKeepsReferencesUp)
{
    copyListRow(rows, LtContacts, 2);  // Bob, a private call
    RowEdit paste = pasteListRow(rows, LtContacts, 12);
    EXPECT_TRUE(paste.done);
    // ID and Code both follow the row, 12. The name Bob ends in a letter, so it becomes Bob1.
    EXPECT_EQ(d->Contacts[11].ID, 12);
    EXPECT_EQ(d->Contacts[11].Code, 12);
    EXPECT_EQ(d->Contacts[11].Name.text(), u"Bob1");

    // Over the group call contact 0: it leaves the group list and its key
    // turns into a private call key.
    paste = pasteListRow(rows, LtContacts, 1);
    EXPECT_TRUE(paste.refills.contains(LtGroupLists));
    EXPECT_EQ(d->GroupLists[0].G_Count, 1);
    // Only one member is left in group list 0 once the pasted private call replaces contact 0.
    EXPECT_EQ(d->GroupLists[0].ContactID[0], 3);
    EXPECT_EQ(d->Globe.OneKey.OneKeys[1].CallKind, 2);
}

TEST_F(RowOperations, VfoRowsStayInUse)
{
    d->Channels[7].Name.assignWithNul(u"Unused");
    copyListRow(rows, LtChannels, 8);  // not in use
    // A row that is not in use may not be pasted over VFO A, so the VFO never goes out of use.
    EXPECT_FALSE(pasteListRow(rows, LtChannels, VfoA + 1).done);
    EXPECT_EQ(d->Channels[VfoA].Name.text(), u"VFO A");

    copyListRow(rows, LtChannels, 6);  // Digi 6
    ASSERT_TRUE(pasteListRow(rows, LtChannels, VfoA + 1).done);
    // An in-use channel may overwrite VFO A. The VFO keeps its own name and its slot ID, and
    // settings such as Type come over from the pasted channel.
    EXPECT_EQ(d->Channels[VfoA].Name.text(), u"VFO A");
    EXPECT_EQ(d->Channels[VfoA].Type, 1);
    EXPECT_EQ(d->Channels[VfoA].ID, VfoA + 1);

    // Cut of VFO B is refused but still copies the channel onto the clipboard, and delete leaves
    // it in use.
    EXPECT_FALSE(cutListRow(rows, LtChannels, VfoB + 1).done);
    EXPECT_EQ(clipboard.channel.Name.text(), u"VFO B");
    deleteListRow(rows, LtChannels, VfoB + 1);
    EXPECT_EQ(d->Channels[VfoB].Valid, 1);

    // The FM VFO follows the same rule: cut is refused, its copy still fills the FM slot, and
    // delete leaves it in use.
    EXPECT_FALSE(cutListRow(rows, LtFmChannels, FmVfo + 1).done);
    EXPECT_TRUE(clipboard.filled[LtFmChannels]);
    deleteListRow(rows, LtFmChannels, FmVfo + 1);
    EXPECT_EQ(d->FM[FmVfo].Valid, 1);
}

TEST_F(RowOperations, CutKeepsAZoneWhileDeleteBlanksIt)
{
    // Cut clears only the in-use flag and leaves the name and member count. Delete below blanks
    // all three.
    ASSERT_TRUE(cutListRow(rows, LtZones, 2).done);
    EXPECT_EQ(d->Zones[1].Valid, 0);
    EXPECT_EQ(d->Zones[1].ZoneName.text(), u"Zone B");
    EXPECT_EQ(d->Zones[1].CHs, 4);
    EXPECT_EQ(d->Globe.Option.Work_Zone1, 0);  // named zone 1
    EXPECT_EQ(d->Globe.Option.PriZoneA, 0);

    deleteListRow(rows, LtZones, 1);
    EXPECT_EQ(d->Zones[0].Valid, 0);
    EXPECT_EQ(d->Zones[0].ZoneName.text(), u"");
    EXPECT_EQ(d->Zones[0].CHs, 0);
}

TEST_F(RowOperations, CutAndDeleteRunTheListsUpkeep)
{
    // Cutting row 5 (index 4) removes member 4 from zone 0, so the zone list is reported for a
    // refill.
    EXPECT_TRUE(cutListRow(rows, LtChannels, 5).refills.contains(LtZones));
    EXPECT_EQ(membersOf(d->Zones[0]), (std::vector{0, 1, 2}));
    EXPECT_EQ(clipboard.channel.Name.text(), u"Ana 5");

    deleteListRow(rows, LtScanLists, 1);
    // Channels that named the deleted scan list get 255, the none code of a byte index.
    EXPECT_EQ(d->Channels[1].ScanList, 255);

    // Cutting group list 1 clears the GroupID of the channels that used it.
    EXPECT_TRUE(cutListRow(rows, LtGroupLists, 1).refills.contains(LtChannels));
    EXPECT_EQ(d->Channels[1].GroupID, 0);
    EXPECT_TRUE(deleteListRow(rows, LtGroupLists, 1).empty());  // it was out of use already

    deleteListRow(rows, LtRadioIds, 1);
    EXPECT_EQ(d->Channels[1].Own_ID, 1);

    deleteListRow(rows, LtFmChannels, 4);
    EXPECT_EQ(d->Globe.Option.Work_FMCH, 0);

    cutListRow(rows, LtRoamChannels, 3);
    // Cutting row 3 drops member 2 from roaming zone 0.
    EXPECT_EQ(membersOf(d->RoamZones[0]), (std::vector{0, 1}));

    d->RxContacts[20000 * 2 + 4].Valid = 1;
    // RX contacts are paged. With rxContactPage 2, row 5 is element 2 * 20000 + 4, the fifth
    // record of the third page.
    rows.rxContactPage = 2;
    cutListRow(rows, LtRxContacts, 5);
    EXPECT_EQ(d->RxContacts[20000 * 2 + 4].Valid, 0);
    EXPECT_TRUE(clipboard.filled[LtRxContacts]);
}

// Lists without an in-use field, and the position zones and ARC4 keys:
// nothing to cut or delete.
TEST_F(RowOperations, ListsWithoutInUseFieldKeepTheirRows)
{
    // These records get data so that any change by cut or delete would show in the comparison.
    d->PositionZones[0].BarName.assignWithNul(u"Home");
    d->Arc4Keys[0].KeySet = 1;
    d->AesKeys[0].KeySet = 1;
    d->Legacy44[1][0].Valid = 1;
    d->Legacy52[0].Valid = 1;
    const auto before = test::copyOf(*d);
    for (int listType : {LtPositionZones, LtArc4Keys, LtNone, LtAesKeys, LtAutoRepOffsets, LtCodePairs}) {
        // Cut reports done for these lists although nothing changes, and the position zone slot
        // stays empty.
        EXPECT_TRUE(cutListRow(rows, listType, 1).done) << listType;
        deleteListRow(rows, listType, 1);
    }
    EXPECT_EQ(*d, *before);
    EXPECT_FALSE(clipboard.holds(LtPositionZones));
}

TEST_F(RowOperations, RowsOutsideTheListChangeNothing)
{
    copyListRow(rows, LtChannels, 1);
    const auto before = test::copyOf(*d);
    // The filled channel slot is saved so the out-of-range copies below can be shown not to
    // overwrite it.
    const ListClipboard clipBefore = clipboard;
    struct Case {
        int listType;
        int row;
    };
    // Row 0 and negative rows fall below the 1-based range and the Count + 1 rows fall above it.
    // The last two cases pass list types that the operations reject.
    const Case cases[] = {{LtChannels, 0}, {LtChannels, ChannelCount + 1}, {LtZones, 251}, {LtContacts, -3},
                          {LtFmChannels, FmCount + 1}, {LtRxContacts, RxContactPageRows + 1}, {-1, 1}, {21, 1}};
    for (const Case& c : cases) {
        copyListRow(rows, c.listType, c.row);
        EXPECT_FALSE(cutListRow(rows, c.listType, c.row).done);
        EXPECT_FALSE(pasteListRow(rows, c.listType, c.row).done);
        deleteListRow(rows, c.listType, c.row);
        EXPECT_FALSE(insertListRow(rows, c.listType, c.row).done);
        moveListRow(rows, c.listType, c.row, 1);
        EXPECT_EQ(*d, *before) << c.listType << " row " << c.row;
    }
    EXPECT_EQ(clipboard.filled, clipBefore.filled);
    EXPECT_EQ(clipboard.channel, clipBefore.channel);
}

TEST_F(RowOperations, InsertMovesChannelsDownAndReferencesFollow)
{
    EXPECT_TRUE(insertDropsChannel(*d, LtChannels, 10));
    copyListRow(rows, LtChannels, 1);  // Ana 1
    // Rows from 10 on shift one place toward the end, each slot keeping its ID, and the clipboard
    // channel fills the opened row.
    RowEdit insert = insertListRow(rows, LtChannels, 10);
    ASSERT_TRUE(insert.done);
    EXPECT_TRUE(insert.refills.contains(LtZones));

    EXPECT_EQ(d->Channels[10].Name.text(), u"Ana 10");  // one row lower
    EXPECT_EQ(d->Channels[10].ID, 11);                 // the slot keeps its number
    EXPECT_EQ(d->Channels[9].Name.text(), u"Ana 2");   // the clipboard channel, named freely
    // Channel 4000 left its zone before the move: nothing names the
    // channel that took its slot.
    EXPECT_EQ(membersOf(d->Zones[1]), (std::vector{4, 10, VfoA}));
    // A channel index at or past the inserted row's index 9 rises by one along with its channel.
    // Index 4 lies above the insert and stays.
    EXPECT_EQ(d->Zones[1].CurWorkCH, 4);
    EXPECT_EQ(d->Zones[1].CurWorkCH_Sub, 10);
    EXPECT_EQ(membersOf(d->ScanLists[0]), (std::vector{1, 2, 4, 10}));
    EXPECT_EQ(d->Channels[ChannelRows - 1].Valid, 0);  // old channel 3999 was not in use

    // Without a channel on the clipboard the new row stays empty.
    clipboard.clear();
    EXPECT_FALSE(insertDropsChannel(*d, LtChannels, 1));
    ASSERT_TRUE(insertListRow(rows, LtChannels, 1).done);
    // With an empty clipboard, row 1 is opened out of use while everything below shifts. DigiChan
    // follows its channel one row down.
    EXPECT_EQ(d->Channels[0].Valid, 0);
    EXPECT_EQ(d->Channels[1].Name.text(), u"Ana 1");
    EXPECT_EQ(d->Globe.Alarm.DigiChan, 6);

    // Insert is offered only for channels, and never at the VFO A row.
    EXPECT_FALSE(insertListRow(rows, LtZones, 1).done);
    EXPECT_FALSE(insertListRow(rows, LtChannels, VfoA + 1).done);
    EXPECT_EQ(d->Channels[VfoA].Valid, 1);
}

// The insert's references, step by step as channel after channel moves down
// from the bottom: every reference to a moved channel in use rises by one.
void referenceInsert(DataSet& d, ListClipboard& clipboard, int row)
{
    // The bottom row is lost in the shift, so if it is in use it is first taken out of use. The
    // upkeep is told its 1-based row and its former flag.
    ChannelData& last = d.Channels[ChannelRows - 1];
    if (last.Valid != 0) {
        const int earlier = last.Valid;
        last.Valid = 0;
        updateChannelChange(d, ChannelRows, earlier);
    }
    // Moves a reference that named the channel's old row onto its new row and leaves any other
    // value alone.
    auto inc = [](std::int16_t& ref, int old) {
        if (ref == old)
            ref = static_cast<std::int16_t>(old + 1);
    };
    // Going from the bottom up copies each row before the row above it is overwritten. Going top
    // down would copy one record all the way down.
    for (int k = ChannelRows - 1; k >= row; --k) {
        const std::int16_t id = d.Channels[k].ID;
        d.Channels[k] = d.Channels[k - 1];
        // The slot keeps its own ID, so IDs stay tied to rows, not to records.
        d.Channels[k].ID = id;
        // A row that is not in use moves without any reference being touched.
        if (!inUse(d.Channels[k].Valid))
            continue;
        inc(d.Globe.Alarm.AnaChan, k - 1);
        inc(d.Globe.Alarm.DigiChan, k - 1);
        for (ZoneData& z : d.Zones) {
            if (!inUse(z.Valid))
                continue;
            inc(z.CurWorkCH, k - 1);
            inc(z.CurWorkCH_Sub, k - 1);
            // The loop stops at the stored count capped at MaxMembers, so a count above the cap
            // still stays inside the array.
            for (int m = 0; m < std::min<int>(z.CHs, ZoneData::MaxMembers); ++m)
                inc(z.CH_Index[m], k - 1);
        }
        for (ScanData& s : d.ScanLists) {
            if (!inUse(s.Valid))
                continue;
            for (std::int16_t* p : {&s.Set.Scn_PriorityCH1, &s.Set.Scn_PriorityCH2})
                if (*p >= 2)
                    inc(*p, k + 1);
            for (int m = 0; m < std::min<int>(s.CHs, ScanData::MaxMembers); ++m)
                inc(s.CH_Index[m], k - 1);
        }
    }
    // The opened row is cleared and then filled by a normal paste. With an empty clipboard the
    // paste fails and the row stays out of use.
    d.Channels[row - 1].Valid = 0;
    // This second context binds the given clipboard, so the stepwise run uses its own copy.
    RowEditContext rows{d, clipboard};
    pasteListRow(rows, LtChannels, row);
}

TEST_F(RowOperations, InsertRenumbersAsChannelAfterChannelMovingDown)
{
    auto stepwise = makeDataSet();
    // For each seed, an insert at the first, a middle and the last row is compared with the
    // stepwise result built from the same data and the same clipboard.
    for (std::uint32_t seed : {4u, 5u}) {
        test::randomizeCodePlug(*d, seed);
        for (int row : {1, 60, ChannelRows}) {
            *stepwise = *d;
            // Both paths get an equal clipboard, so both pastes fill the opened row with the same
            // channel.
            ListClipboard stepClipboard = clipboard;
            referenceInsert(*stepwise, stepClipboard, row);
            insertListRow(rows, LtChannels, row);
            ASSERT_TRUE(test::equalDataSets(*d, *stepwise)) << "seed " << seed << " row " << row;
            // Refills the channel slot from the changed plug, so the later rows insert a channel
            // in use.
            copyListRow(rows, LtChannels, 3);
        }
    }
}

TEST_F(RowOperations, ChannelMovesExchangeNeighboursAndReferencesFollow)
{
    moveListRow(rows, LtChannels, 5, 1);  // Ana 5 down
    EXPECT_EQ(d->Channels[5].Name.text(), u"Ana 5");
    EXPECT_EQ(d->Channels[4].Name.text(), u"Digi 6");
    EXPECT_EQ(d->Channels[4].ID, 5);
    // Member 4, the old row of Ana 5, moved to 5 with it, and the two alarm references swapped the
    // same way.
    EXPECT_EQ(membersOf(d->Zones[0]), (std::vector{0, 1, 2, 5}));
    EXPECT_EQ(d->Globe.Alarm.AnaChan, 5);
    EXPECT_EQ(d->Globe.Alarm.DigiChan, 4);

    // Each move below is refused, either at an edge of the list or for a bad direction, so the
    // data set must not change.
    const auto before = test::copyOf(*d);
    moveListRow(rows, LtChannels, 1, -1);
    moveListRow(rows, LtChannels, ChannelRows, 1);   // never onto VFO A
    moveListRow(rows, LtChannels, VfoA + 1, -1);     // VFO A stays
    moveListRow(rows, LtChannels, 5, 2);             // no such direction
    EXPECT_EQ(*d, *before);

    moveListRow(rows, LtZones, 1, 1);  // other lists: a copy
    EXPECT_EQ(*d, *before);
    EXPECT_TRUE(clipboard.filled[LtZones]);
}

TEST_F(RowOperations, RecordExchangesOfZonesAndRoamingChannels)
{
    // The contents swap while each slot keeps its ID, and the work zone setting moves along with
    // zone B.
    ASSERT_TRUE(swapListRecords(*d, 0, 1, LtZones));
    EXPECT_EQ(d->Zones[0].ZoneName.text(), u"Zone B");
    EXPECT_EQ(d->Zones[0].ID, 1);
    EXPECT_EQ(d->Globe.Option.Work_Zone1, 0);  // still zone B

    ASSERT_TRUE(swapListRecords(*d, 1, 2, LtRoamChannels));
    EXPECT_EQ(d->RoamChannels[1].WCName.text(), u"Roam 3");
    // Roaming zone members follow the swap, so the member list reads the same.
    EXPECT_EQ(membersOf(d->RoamZones[0]), (std::vector{0, 1, 2}));

    // Contacts have no record swap, and index ZoneCount lies past the end, so both calls return
    // false.
    EXPECT_FALSE(swapListRecords(*d, 0, 1, LtContacts));
    EXPECT_FALSE(swapListRecords(*d, ZoneCount - 1, ZoneCount, LtZones));
}

TEST_F(RowOperations, PastedEmptyRoamingChannelLeavesItsZones)
{
    copyListRow(rows, LtRoamChannels, 10);  // not in use
    // Pasting a record that is not in use takes row 3 out of use and removes member 2 from roaming
    // zone 0.
    ASSERT_TRUE(pasteListRow(rows, LtRoamChannels, 3).done);
    EXPECT_EQ(d->RoamChannels[2].Valid, 0);
    EXPECT_EQ(membersOf(d->RoamZones[0]), (std::vector{0, 1}));
}

} // namespace
} // namespace qm
