// The re-link at the end of an import run: the import copies of the
// imported kinds replace the lists, and every reference names again the
// record of the same name, with the fallbacks each field has. The run's
// copies and reference records are filled here as the import of the files
// leaves them.

#include "codeplug/default_channel.h"
#include "codeplug/fixed_text.h"
#include "csv/import_run.h"
#include "csv/relink/relink.h"
#include "program/loaded_values.h"
#include "program/program_context.h"
#include "support/code_plugs.h"
#include "support/numbered_texts.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

namespace qm::csv {
namespace {

using qm::test::NumberedTexts;
using qm::test::T;

// Tests relinkImportedLists. The fixture fills ctx.working with a small plug whose
// cross-references are known: contacts, radio IDs, five channels counting the two VFOs, a scan
// list, a group list, two zones, alarm channels, roaming records, a quick call, two keys and
// repeater offsets. It then starts the run and resets its copies. Each test puts records into
// run.copies() and run.refs, marks kinds imported, runs the re-link and reads the references left
// in ctx.working. channel() and contact() put one record in use with the given fields and return
// it for further changes.
ChannelData& channel(DataSet& d, int i, std::u16string_view name, double rx, int type = 0)
{
    ChannelData& ch = d.Channels[i];
    ch.ID = static_cast<std::int16_t>(i + 1);
    ch.Valid = 1;
    ch.Name.assignWithNul(name);
    ch.RX_Fre = rx;
    ch.Dup = 0;
    ch.Type = static_cast<std::int16_t>(type);
    ch.ScanList = 255;
    return ch;
}

// Only validity, name, call type and code are set; other fields keep what the record held.
ContactData& contact(DataSet& d, int i, std::u16string_view name, int callType, std::int32_t code)
{
    ContactData& c = d.Contacts[i];
    c.Valid = 1;
    c.Name.assignWithNul(name);
    c.Call_Type = static_cast<std::int16_t>(callType);
    c.Code = code;
    return c;
}

class RelinkTest : public ::testing::Test {
protected:
    RelinkTest()
    {
        initDefaultChannel(ctx.defaultChannel, ctx.band.Limits);
        DataSet& d = *ctx.working;
        contact(d, 0, u"Alpha", 0, 100);
        contact(d, 1, u"Group", 1, 200);
        contact(d, 2, u"Beta", 0, 300);
        d.RadioIDs[0].Valid = 1;
        d.RadioIDs[0].Name.assignWithNul(u"Me");
        d.RadioIDs[1].Valid = 1;
        d.RadioIDs[1].Name.assignWithNul(u"Other");
        channel(d, 0, u"CH1", 430.0);
        ChannelData& ch2 = channel(d, 1, u"CH2", 431.0, 1);
        // CH2 holds a reference of each kind the tests follow: contact 2 (Beta), radio ID 1, scan
        // list 0, and group list and roaming zone values of 1.
        ch2.Call_ID = 2;
        ch2.Own_ID = 1;
        ch2.ScanList = 0;
        ch2.GroupID = 1;
        ch2.CurRoamZone = 1;
        // CH3 calls contact 1, the group call Group; VFO A calls Beta and VFO B uses radio ID 1,
        // so the tests can see whether VFO references survive an import.
        channel(d, 2, u"CH3", 432.0, 1).Call_ID = 1;
        channel(d, VfoA, u"VFO A", 433.0, 1).Call_ID = 2;
        channel(d, VfoB, u"VFO B", 434.0).Own_ID = 1;
        ScanData& scan = d.ScanLists[0];
        scan.Valid = 1;
        scan.Name.assignWithNul(u"Scan");
        scan.CHs = 2;
        scan.CH_Index = {};
        scan.CH_Index[0] = 0;
        scan.CH_Index[1] = 1;
        scan.Set.Scn_PriorityCH1 = 3;  // CH2
        scan.Set.Scn_PriorityCH2 = 1;
        GCallData& group = d.GroupLists[0];
        group.Valid = 1;
        group.G_Name.assignWithNul(u"GL");
        group.G_Count = 1;
        // The group list's only member is contact 1, Group.
        group.ContactID[0] = 1;
        ZoneData& zone = d.Zones[0];
        zone.Valid = 1;
        zone.ZoneName.assignWithNul(u"Zone");
        zone.CHs = 3;
        zone.CH_Index[0] = 0;
        zone.CH_Index[1] = 1;
        zone.CH_Index[2] = 2;
        // CurWorkCH and CurWorkCH_Sub hold channel indexes, CH2 and CH3, as the zone test reads
        // them back.
        zone.CurWorkCH = 1;
        zone.CurWorkCH_Sub = 2;
        d.Zones[1] = zone;
        d.Zones[1].ZoneName.assignWithNul(u"Zone 2");
        // Work_Zone1 and the alarm channels are plain indexes: Zone 2, CH2 and CH3.
        d.Globe.Option.Work_Zone1 = 1;
        d.Globe.Alarm.AnaChan = 1;
        d.Globe.Alarm.DigiChan = 2;
        d.RoamChannels[0].Valid = 1;
        d.RoamChannels[0].WCName.assignWithNul(u"R1");
        d.RoamZones[0].Valid = 1;
        d.RoamZones[0].Name.assignWithNul(u"RZ");
        d.RoamZones[0].RomaCH_Count = 1;
        d.RoamZones[0].RomaCH_Index[0] = 0;
        d.Globe.DTMF.EncInfo[0].Length = 3;
        // Quick call entry 3 is in use. Key 1 names it as CallList 4, and key 0 names Beta as
        // CallList 3, each value one above the index.
        d.Globe.OneKey.Q_Call[3] = QuickCallEntry{1, 1};
        d.Globe.OneKey.OneKeys[0].CallAttr = 2;
        d.Globe.OneKey.OneKeys[0].CallList = 3;  // Beta
        d.Globe.OneKey.OneKeys[1].CallAttr = 1;
        d.Globe.OneKey.OneKeys[1].CallList = 4;
        d.AutoRepFreqs[0] = 5.0;
        d.AutoRepFreqs[1] = 0.6;
        // The offset choices count from 1: UHF picks 5.0 and VHF picks 0.6.
        d.Globe.Option.UhfAutoRep = 1;
        d.Globe.Option.VhfAutoRep = 2;
        // The copies are reset only after the working set is filled; each test fills the copies of
        // the kinds it imports.
        run.start();
        run.resetCopies();
    }

    DataSet& working() { return *ctx.working; }
    DataSet& copy() { return run.copies(); }

    // The kind's copy as the working list, ready to be changed before the
    // relink, as an import of the unchanged list would leave it.
    void importAs(int kind) { run.importedKinds[static_cast<std::size_t>(kind)] = true; }

    NumberedTexts texts;
    qm::test::ScriptedUi ui;
    ProgramContext ctx;
    ImportRun run{ctx, texts, ui};
};

TEST_F(RelinkTest, ARunWithNothingImportedChangesNothing)
{
    auto before = makeDataSet();
    *before = working();
    // The pointer is kept as well as the contents: with nothing imported, the test expects the
    // same data set object afterwards.
    DataSet* same = ctx.working.get();
    relinkImportedLists(run);
    EXPECT_EQ(ctx.working.get(), same);
    EXPECT_TRUE(working() == *before);
}

TEST_F(RelinkTest, AListNothingNamesReplacedKeepsEveryReference)
{
    auto before = makeDataSet();
    *before = working();
    // An address book record that nothing refers to is put in use.
    copy().AddressBook[3].Valid = 1;
    importAs(KindAddressBook);
    relinkImportedLists(run);
    // The run ends with the values in range as after a load: the fixture's
    // DTMF code of three counted digits holds none.
    before->AddressBook = copy().AddressBook;
    fitLoadedData(*before, ctx.ansiCodePage);
    EXPECT_TRUE(qm::test::equalDataSets(working(), *before));
}

TEST_F(RelinkTest, ImportedContactsAreFollowedByName)
{
    // The working contacts are copied and all taken out of use, then three are put back at new
    // places: Beta at 0, Group at 5, Alpha at 7.
    copy().Contacts = working().Contacts;
    for (ContactData& c : copy().Contacts)
        c.Valid = 0;
    contact(copy(), 0, u"Beta", 0, 300);
    contact(copy(), 5, u"Group", 1, 200);
    contact(copy(), 7, u"Alpha", 0, 100);
    importAs(KindContacts);
    relinkImportedLists(run);
    const DataSet& d = working();
    // Each reference moves to the new index of its name: CH2's Beta goes from 2 to 0, CH3's Group
    // from 1 to 5, and VFO A's Beta to 0. The group list member becomes 5, and key 0 becomes 1,
    // one above Beta's new index.
    EXPECT_EQ(d.Channels[1].Call_ID, 0);
    EXPECT_EQ(d.Channels[2].Call_ID, 5);
    EXPECT_EQ(d.Channels[VfoA].Call_ID, 0);
    EXPECT_EQ(d.GroupLists[0].G_Count, 1);
    EXPECT_EQ(d.GroupLists[0].ContactID[0], 5);
    EXPECT_EQ(d.Globe.OneKey.OneKeys[0].CallList, 1);
    EXPECT_EQ(d.Globe.OneKey.OneKeys[1].CallList, 4) << "quick call 4 is kept";
    // Lists that were not imported keep their indexes.
    EXPECT_EQ(d.Channels[1].GroupID, 1);
    EXPECT_EQ(d.Channels[1].ScanList, 0);
    EXPECT_EQ(d.Channels[1].Own_ID, 1);
}

TEST_F(RelinkTest, ContactsNoLongerThereFallBack)
{
    // Group is now a private call and Beta is gone; only records 4 and 6 are in use in the copy.
    contact(copy(), 4, u"Group", 2, 200);  // now a private call
    contact(copy(), 6, u"Else", 0, 1);
    importAs(KindContacts);
    relinkImportedLists(run);
    const DataSet& d = working();
    EXPECT_EQ(d.Channels[1].Call_ID, 4) << "the first contact in use, any call type";
    EXPECT_EQ(d.Channels[2].Call_ID, 4) << "the call type must match";
    EXPECT_EQ(d.GroupLists[0].Valid, 1) << "a list not imported stays in use";
    // The group list keeps its place but loses its only member, which is no longer a group call.
    EXPECT_EQ(d.GroupLists[0].G_Count, 0);
    // Key 0's contact, Beta, is gone, so its target is cleared.
    EXPECT_EQ(d.Globe.OneKey.OneKeys[0].CallList, 0);
}

TEST_F(RelinkTest, ChannelsWithoutVfoLinesKeepTheVfosAndTheirReferences)
{
    channel(copy(), 0, u"CH1", 430.0);
    channel(copy(), 1, u"CH2", 431.0, 1);
    channel(copy(), 2, u"CH3", 432.0, 1);
    // Contact names read from a channel file wait in the refs until the re-link resolves them;
    // Beta resolves to contact 2.
    run.refs.channels[1].PendingContactName = u"Beta";
    run.refs.channels[2].PendingContactName = u"Group";
    // A new first contact: a cleared reference would fall back to it.
    contact(working(), 0, u"Zulu", 0, 1);
    importAs(KindChannels);
    relinkImportedLists(run);
    const DataSet& d = working();
    EXPECT_EQ(d.Channels[VfoA].Name.text(), u"VFO A");
    EXPECT_EQ(d.Channels[VfoA].Call_ID, 2);
    EXPECT_EQ(d.Channels[VfoB].Own_ID, 1);
    EXPECT_EQ(d.Channels[1].Call_ID, 2);
    EXPECT_EQ(d.Channels[1].Own_ID, 0) << "no radio ID named: the first in use";
    // Scan list, group list and roaming zone read 255, 0 and 0, not CH2's working 0, 1 and 1.
    EXPECT_EQ(d.Channels[1].ScanList, 255);
    EXPECT_EQ(d.Channels[1].GroupID, 0);
    EXPECT_EQ(d.Channels[1].CurRoamZone, 0);
}

TEST_F(RelinkTest, AChannelFileWithAVfoLineReplacesThatVfo)
{
    // Only VFO B has a line in the copy; VFO A keeps the working one.
    channel(copy(), VfoB, u"New VFO", 440.0);
    importAs(KindChannels);
    relinkImportedLists(run);
    EXPECT_EQ(working().Channels[VfoB].Name.text(), u"New VFO");
    EXPECT_EQ(working().Channels[VfoA].Name.text(), u"VFO A");
}

TEST_F(RelinkTest, ImportedChannelsMoveTheAlarmChannelsByName)
{
    // In the copy, CH2 sits at 5 as type 0 and CH3 at 6 as type 1, after two unrelated channels.
    channel(copy(), 0, u"X", 400.0);
    channel(copy(), 3, u"D", 401.0, 1);
    channel(copy(), 5, u"CH2", 431.0, 0);
    channel(copy(), 6, u"CH3", 432.0, 1);
    importAs(KindChannels);
    relinkImportedLists(run);
    EXPECT_EQ(working().Globe.Alarm.AnaChan, 5) << "any type";
    EXPECT_EQ(working().Globe.Alarm.DigiChan, 6);

    // A second run in which neither name is imported, so the fallbacks choose by use and type.
    run.start();
    run.resetCopies();
    channel(copy(), 0, u"X", 400.0);
    channel(copy(), 3, u"D", 401.0, 1);
    importAs(KindChannels);
    relinkImportedLists(run);
    EXPECT_EQ(working().Globe.Alarm.AnaChan, 0) << "the first channel in use";
    EXPECT_EQ(working().Globe.Alarm.DigiChan, 3) << "the first digital channel in use";
}

TEST_F(RelinkTest, ZonesResolveMembersAndCurrentChannels)
{
    copy().Zones = working().Zones;
    // A second working channel named CH2 at index 3; member names resolve to the first one, index
    // 1.
    channel(working(), 3, u"CH2", 431.0, 1);  // a second channel of that name
    for (ZoneData& z : copy().Zones)
        z.CH_Index.fill(-1);
    ZoneImportRefs& r = run.refs.zones[0];
    // Members are CH3, CH2, an unknown name and CH3 again; ChannelA is a member, while ChannelB is
    // not.
    r.MemberNames[0] = u"CH3";
    r.MemberNames[1] = u"CH2";
    r.MemberNames[2] = u"nothing";
    r.MemberNames[3] = u"CH3";
    r.ChannelA = u"CH2";
    r.ChannelB = u"CH1";  // not a member
    // The second zone names only an unknown channel.
    ZoneImportRefs& empty = run.refs.zones[1];
    empty.MemberNames[0] = u"nothing";
    importAs(KindZones);
    relinkImportedLists(run);
    const ZoneData& z = working().Zones[0];
    ASSERT_EQ(z.CHs, 2) << "the repeat removed";
    EXPECT_EQ(z.CH_Index[0], 2);
    EXPECT_EQ(z.CH_Index[1], 1) << "the first of the channels named CH2";
    EXPECT_EQ(z.CurWorkCH, 1);
    EXPECT_EQ(z.CurWorkCH_Sub, 2) << "a current channel no longer a member becomes the first member";
    EXPECT_EQ(working().Zones[1].Valid, 0);
    EXPECT_EQ(working().Globe.Option.Work_Zone1, 0) << "zone index 0 when no zone has the name";
}

TEST_F(RelinkTest, WithSameNameMembersMatchTheirFrequencies)
{
    run.sameName = true;
    // There are now three CH2 channels: 431.0 at 1, 431.000001 at 3 and 439.0 at 4. With the
    // same-name setting, a member needs both its name and its frequencies to match.
    channel(working(), 3, u"CH2", 431.000001, 1);
    channel(working(), 4, u"CH2", 439.0, 1);
    copy().Zones[0] = working().Zones[0];
    ZoneImportRefs& r = run.refs.zones[0];
    r.MemberNames[0] = u"CH2";
    r.MemberRx[0] = 439.0;
    r.MemberTx[0] = 439.0;
    r.MemberNames[1] = u"CH2";  // no frequencies in the file: lost
    r.MemberNames[2] = u"CH2";
    r.MemberRx[2] = 431.0;
    r.MemberTx[2] = 431.0;
    r.ChannelA = u"CH2";
    r.ChannelARx = 431.0;
    r.ChannelATx = 431.0;
    copy().Zones[1] = working().Zones[0];
    run.refs.zones[1].MemberNames[0] = u"CH1";  // only a name: the zone ends not in use
    importAs(KindZones);
    relinkImportedLists(run);
    const ZoneData& z = working().Zones[0];
    ASSERT_EQ(z.CHs, 2);
    EXPECT_EQ(z.CH_Index[0], 4);
    EXPECT_EQ(z.CH_Index[1], 1) << "431.000001 agrees with 431.0 to 10 Hz; the first such channel";
    EXPECT_EQ(z.CurWorkCH, 1);
    EXPECT_EQ(working().Zones[1].Valid, 0);
}

TEST_F(RelinkTest, ScanListPrioritiesByTextAndName)
{
    struct Case {
        std::u16string text;
        bool sameName;
        std::int16_t expected;
    };
    // Priority 1 given as text: the two numbered texts give 0 and 1, and CH3 gives 4, its index 2
    // plus 2, just as CH2 is 3 in the fixture. An unknown name gives 2 without the same-name
    // setting and 0 with it.
    const Case cases[] = {
        {T(2430), false, 0},   {T(10320), false, 1}, {u"CH3", false, 4},  {u"nothing", false, 2},
        {T(2430), true, 0},    {u"CH3", true, 4},    {u"nothing", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()) + (c.sameName ? " same name" : ""));
        run.start();
        run.resetCopies();
        run.sameName = c.sameName;
        // Only the scan list itself is copied; its members and priority come from the refs.
        copy().ScanLists[0] = working().ScanLists[0];
        ScanImportRefs& r = run.refs.scanLists[0];
        r.MemberNames[0] = u"CH1";
        // CH1 at 430.0 is the listed member, and the priority frequencies 432.0 are CH3's.
        r.MemberRx[0] = r.MemberTx[0] = 430.0;
        r.PriorityCh1 = c.text;
        r.PriorityCh1Rx = r.PriorityCh1Tx = 432.0;
        importAs(KindScanLists);
        relinkImportedLists(run);
        EXPECT_EQ(working().ScanLists[0].Set.Scn_PriorityCH1, c.expected);
    }
}

TEST_F(RelinkTest, KeyTargetsByContactOrQuickCall)
{
    struct Case {
        std::int16_t callAttr;
        std::u16string target;
        std::int32_t expected;
    };
    const Case cases[] = {
        {1, u"QuickCall 3", 3}, {1, u"QuickCall 5", 0},  {1, u"QuickCall", 0},  {1, u"QuickCall 2.6", 3},
        {1, u"QuickCall -1", 0}, {1, u"QuickCallX4", 4}, {1, u"QuickCall x", 0}, {2, u"Beta", 3},
        {2, u"Nobody", 0},       {0, u"Beta", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.target.begin(), c.target.end()));
        run.start();
        run.resetCopies();
        copy().Globe.OneKey.OneKeys[0].CallAttr = c.callAttr;
        run.refs.keys[0].TargetName = c.target;
        importAs(KindOneTouchKeys);
        relinkImportedLists(run);
        EXPECT_EQ(working().Globe.OneKey.OneKeys[0].CallList, c.expected);
    }
}

TEST_F(RelinkTest, QuickCallsNotInUseLoseTheirTarget)
{
    // Quick call entry 3, which key 1 targets, is taken out of use; an address book import then
    // clears the key's target.
    working().Globe.OneKey.Q_Call[3].Kind = 0;
    importAs(KindAddressBook);
    relinkImportedLists(run);
    EXPECT_EQ(working().Globe.OneKey.OneKeys[1].CallList, 0);
}

TEST_F(RelinkTest, ImportedSignallingListsCheckTheCodesThatPointIntoThem)
{
    // CH2's DTMF code is 0, and two quick calls of kind 1 hold 1 and 200; in the imported list
    // only ID 2 is in use.
    working().Channels[1].DTMFCode = 0;
    working().Globe.OneKey.Q_Call[0] = QuickCallEntry{1, 1};
    working().Globe.OneKey.Q_Call[1] = QuickCallEntry{1, 200};
    copy().Globe.DTMF.EncInfo[2].Length = 2;
    importAs(KindDtmfIds);
    relinkImportedLists(run);
    EXPECT_EQ(working().Channels[1].DTMFCode, 2) << "the first DTMF ID in use";
    EXPECT_EQ(working().Globe.OneKey.Q_Call[0].Call_ID, 0);
    EXPECT_EQ(working().Globe.OneKey.Q_Call[1].Call_ID, 0);
}

TEST_F(RelinkTest, ImportedGroupListsAreCompleted)
{
    GCallData& list = copy().GroupLists[0];
    list.Valid = 1;
    list.G_Name.assignWithNul(u"GL");
    GCallImportRefs& r = run.refs.groupLists[0];
    // Group, Alpha and Group again: the private Alpha and the repeat are dropped, leaving Group at
    // index 1.
    r.MemberNames = {u"Group", u"Alpha", u"Group"};
    run.refs.groupLists[1].MemberNames[0] = u"Alpha";  // a private call: no member
    copy().GroupLists[1].Valid = 1;
    importAs(KindRxGroupLists);
    relinkImportedLists(run);
    EXPECT_EQ(working().GroupLists[0].G_Count, 1);
    EXPECT_EQ(working().GroupLists[0].ContactID[0], 1);
    EXPECT_EQ(working().GroupLists[1].Valid, 0);
    EXPECT_EQ(working().Channels[1].GroupID, 1);
}

TEST_F(RelinkTest, ImportedOffsetsMoveTheChoicesByFrequency)
{
    // In the copy, 0.6 sits at index 4 and 5.0 is absent. Since choices count from 1, VHF moves
    // from 2 to 5, and UHF, whose offset is gone, becomes 0.
    copy().AutoRepFreqs[4] = 0.6;
    importAs(KindRepeaterOffsets);
    relinkImportedLists(run);
    EXPECT_EQ(working().Globe.Option.UhfAutoRep, 0) << "5 MHz is gone";
    EXPECT_EQ(working().Globe.Option.VhfAutoRep, 5);
}

TEST_F(RelinkTest, ImportedRoamingChannelsAreFollowedByName)
{
    // R1 moves to index 9, and a second roaming zone named RZ is added to the working set.
    copy().RoamChannels[9].Valid = 1;
    copy().RoamChannels[9].WCName.assignWithNul(u"R1");
    working().RoamZones[1] = working().RoamZones[0];
    working().RoamZones[1].Name.assignWithNul(u"RZ");
    importAs(KindRoamingChannels);
    relinkImportedLists(run);
    EXPECT_EQ(working().RoamZones[0].RomaCH_Index[0], 9);
    EXPECT_EQ(working().Channels[1].CurRoamZone, 2) << "of two zones named alike, the last";
}

TEST_F(RelinkTest, FmRecord100IsNeverReplaced)
{
    // FM record FmVfo is put in use at 88.0 before an FM import.
    working().FM[FmVfo].Valid = 1;
    working().FM[FmVfo].RxFre = 88.0;
    const FMData vfo = working().FM[FmVfo];
    importAs(KindFmChannels);
    relinkImportedLists(run);
    EXPECT_EQ(working().FM[FmVfo], vfo);
    EXPECT_EQ(working().FM[0].Valid, 0);
}

TEST_F(RelinkTest, ImportedReceivedContactsKeepTheFriendMarks)
{
    // Puts a received contact in use as a private call with the given name, ID and call sign.
    auto mark = [](ContactData& c, std::u16string_view name, std::int32_t code, std::u16string_view sign) {
        c.Valid = 1;
        c.Call_Type = 0;
        c.Name.assignWithNul(name);
        c.Code = code;
        c.CallSign.assignWithNul(sign);
    };
    mark(working().RxContacts[0], u"Friend", 1, u"CALL");
    working().RxContacts[0].MyFriend = 1;
    mark(working().RxContacts[1], u"Moved", 2, u"X");
    working().RxContacts[1].MyFriend = 1;
    mark(copy().RxContacts[5], u"Friend", 1, u"CALL");
    mark(copy().RxContacts[6], u"Moved", 3, u"X");   // another ID: no longer the friend
    mark(copy().RxContacts[7], u"Friend", 1, u"CALL");
    // Record 8 repeats record 7 but as a group call.
    copy().RxContacts[8] = copy().RxContacts[7];
    copy().RxContacts[8].Call_Type = 1;
    // The copy's own mark on Moved is set, yet it ends cleared: the re-link takes the marks from
    // the working friends, not from the copy, and both copies of Friend, 5 and 7, get one.
    copy().RxContacts[6].MyFriend = 1;
    importAs(KindIdDatabase);
    relinkImportedLists(run);
    const auto& rx = working().RxContacts;
    EXPECT_EQ(rx[5].MyFriend, 1);
    EXPECT_EQ(rx[6].MyFriend, 0);
    EXPECT_EQ(rx[7].MyFriend, 1);
    EXPECT_EQ(rx[8].MyFriend, 0) << "only private calls";
}

} // namespace
} // namespace qm::csv
