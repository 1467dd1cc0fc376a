// Change detection: which edits of the working set count as changes against
// the snapshot, and that a snapshot or a load leaves nothing to save.

#include "body_field_tables.h"

#include "codeplug/data_parts.h"
#include "files/change_detection.h"
#include "platform/shared_pages.h"
#include "program/loaded_values.h"
#include "program/data_sets.h"
#include "support/code_plugs.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qm {
namespace {

struct EditCase {
    std::string_view name;
    std::function<void(DataSet&)> edit;
    bool modified;
};

class ChangeDetection : public ::testing::Test {
protected:
    ChangeDetection()
    {
        test::randomizeCodePlug(*snapshot, 11);
        DataSet& d = *snapshot;
        d.Channels[0].Valid = 1;
        d.Channels[0].Name.assign(u"Base");
        d.Channels[0].RX_Fre = 438.5;
        d.Channels[1].Valid = 0;
        d.Zones[0].Valid = 1;
        d.Contacts[0].Valid = 1;
        d.RxContacts[0].Valid = 1;
        d.RoamChannels[0].Valid = 1;
        d.RoamChannels[1].Valid = 2;
        for (auto& list : d.Sms)
            list[0].Valid = 1;
        d.Legacy44[0][0].Valid = 1;
        d.Globe.Tone2.Inf[0].Valid = 0;
        d.Legacy52[0].Valid = 1;
        d.Legacy52[0].BlockLength = 3;
        d.LegacyBlobBytes = {1, 2, 3};
        d.LegacyBlobs[0] = {1, 0, 0, 3};
    }

    std::unique_ptr<DataSet> snapshot = makeDataSet();
};

TEST_F(ChangeDetection, EditsThatCount)
{
    const EditCase cases[] = {
        {"nothing", [](DataSet&) {}, false},
        {"a channel deleted", [](DataSet& d) { d.Channels[0].Valid = 0; }, true},
        {"a field of a channel not in use", [](DataSet& d) { d.Channels[1].RX_Fre = 150.0; }, false},
        {"a name's fill: a NUL before the spaces", [](DataSet& d) { d.Channels[0].Name.assignWithNul(u"Base"); },
         false},
        {"text after a name's NUL",
         [](DataSet& d) { d.Channels[0].Name.assign(std::u16string_view(u"Base\0xyz", 8)); }, false},
        {"the case of a letter", [](DataSet& d) { d.Channels[0].Name.assign(u"BASE"); }, true},
        {"438.5 to 438.500001 MHz", [](DataSet& d) { d.Channels[0].RX_Fre = 438.500001; }, true},
        // Saved and editable, though never compared before.
        {"channel DMR mode", [](DataSet& d) { d.Channels[0].DmrMode ^= 1; }, true},
        {"channel receive only", [](DataSet& d) { d.Channels[0].RxOnly ^= 1; }, true},
        {"channel alias switch", [](DataSet& d) { d.Channels[0].TalkAliasEn ^= 1; }, true},
        {"channel ARC4 key", [](DataSet& d) { d.Channels[0].ARC4Key ^= 1; }, true},
        {"channel encryption kind", [](DataSet& d) { d.Channels[0].EncryptType ^= 1; }, true},
        {"zone hidden", [](DataSet& d) { d.Zones[0].ZoneHide ^= 1; }, true},
        {"an ARC4 key", [](DataSet& d) { d.Arc4Keys[7].KeyText.assign(u"0123456789"); }, true},
        {"the last option byte", [](DataSet& d) { d.OptionEx.LowBandOption() ^= 1; }, true},
        {"the last APRS byte", [](DataSet& d) { d.Aprs.AnaAprsBsEnWait ^= 1; }, true},
        {"tone tips of the fifth group", [](DataSet& d) { d.ToneTips.ToneTip5[2].Freq += 1; }, true},
        {"an auto-repeater offset", [](DataSet& d) { d.AutoRepFreqs[3] += 0.5; }, true},
        // Not the user's data in the file, or not saved at all.
        {"a position zone of the working set", [](DataSet& d) { d.PositionZones[0].BarRange += 1; }, false},
        {"the data-set header", [](DataSet& d) { d.Globe.Head.Band += 1; }, false},
        {"key entered flags", [](DataSet& d) { d.AesKeys[0].KeySet ^= 1, d.Arc4Keys[0].KeySet ^= 1; }, false},
        {"AES key fill: NULs for spaces",
         [](DataSet& d) {
             d.AesKeys[0].KeyText.assign(u"AB");
             for (std::size_t i = 2; i < 64; ++i)
                 d.AesKeys[0].KeyText.units[i] = u'\0';
         },
         true},
        {"friend mark of a received contact", [](DataSet& d) { d.RxContacts[0].MyFriend ^= 1; }, true},
        {"friend mark of a digital contact", [](DataSet& d) { d.Contacts[0].MyFriend ^= 1; }, false},
        {"SMS list 1 second attribute", [](DataSet& d) { d.Sms[0][0].SmsAttr2 += 1; }, true},
        {"SMS list 3 second attribute", [](DataSet& d) { d.Sms[2][0].SmsAttr2 += 1; }, false},
        {"prepared SMS second attribute", [](DataSet& d) { d.Sms[3][0].SmsAttr2 += 1; }, false},
        {"SMS list 2 text", [](DataSet& d) { d.Sms[1][0].Context.assign(u"changed"); }, true},
        {"roaming channel in use", [](DataSet& d) { d.RoamChannels[0].WCName.assign(u"changed"); }, true},
        {"roaming channel marked 2", [](DataSet& d) { d.RoamChannels[1].WCName.assign(u"changed"); }, false},
        {"two-tone entry not in use", [](DataSet& d) { d.Globe.Tone2.Inf[0].FirstTone += 1; }, true},
        {"legacy list A value", [](DataSet& d) { d.Legacy44[0][0].Value1 += 1; }, true},
        {"legacy block bytes", [](DataSet& d) { d.LegacyBlobBytes[2] += 1; }, true},
        {"legacy block shorter than its length", [](DataSet& d) { d.LegacyBlobs[0].Length = 2; }, true},
        {"alarm text", [](DataSet& d) { d.Globe.Alarm.KillSms.assign(u"changed"); }, true},
    };
    // A second snapshot whose pages the working sets below share, as after
    // a snapshot: they are compared on the pages the edit wrote alone, with
    // the same answers as the walk of every record.
    auto sharedSnapshot = std::make_unique<DataSet>(*snapshot);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto working = std::make_unique<DataSet>(*snapshot);
        c.edit(*working);
        const std::string difference = firstDifference(*working, *snapshot);
        EXPECT_EQ(!difference.empty(), c.modified) << difference;

        auto shared = makeDataSet();
        copyParts(*sharedSnapshot, *shared, DataParts::all());
        EXPECT_EQ(viewsOfBase(shared.get()) >= 2, pageSharingWorks());
        c.edit(*shared);
        EXPECT_EQ(firstDifference(*shared, *sharedSnapshot), difference);
    }
}

// The fields compared beyond those the data file carries, list by list in
// the order the comparison takes them: record numbers, the lists only older
// files carry, signalling and alarm fields, and the entries of the lists
// compared whether in use or not. Each edited alone is a change. Of a run
// of values compared together, the first and the last: every row costs a
// walk through the whole code plug.
struct FieldEdit {
    std::string name;
    std::function<void(DataSet&)> edit;
};

// The entry each list compared only while in use puts in use.
constexpr int E = 5;

template <class T>
void bump(T& v)
{
    v = static_cast<T>(v + 1);
}

std::string at(std::string_view name, int i) { return std::string(name) + " " + std::to_string(i); }

std::unique_ptr<DataSet> beyondFileSnapshot()
{
    auto d = makeDataSet();
    d->Channels[E].Valid = d->RadioIDs[E].Valid = d->Zones[E].Valid = d->ScanLists[E].Valid = 1;
    d->AddressBook[E].Valid = d->Contacts[E].Valid = d->RxContacts[E].Valid = d->FM[E].Valid = 1;
    d->GroupLists[E].Valid = 1;
    for (auto& list : d->Legacy44)
        list[E].Valid = 1;
    for (auto& list : d->Sms)
        list[E].Valid = 1;
    d->Legacy52[E].Valid = 1;
    d->Legacy52[E].BlockLength = 3;
    // A block of more bytes than its record's length names, so that a
    // longer length still finds its bytes.
    d->LegacyBlobBytes = {1, 2, 3, 4, 5, 6, 7, 8};
    d->LegacyBlobs[E] = {1, 0, 0, 8};
    // The last entry of each list compared whether in use or not, not in use.
    d->Globe.DTMF.EncInfo[15].Length = 0;
    d->Globe.Tone2.Inf[23].Valid = 0;
    d->Globe.Tone5.Info[99].Valid = 0;
    d->Globe.OneKey.S_Content[31].Valid = 0;
    d->Tone2Decode[15].Valid = 0;
    return d;
}

std::vector<FieldEdit> beyondFileFields()
{
#define BUMP(path) FieldEdit{#path, [=](DataSet& d) { bump(d.path); }}
#define RETEXT(path) FieldEdit{#path, [=](DataSet& d) { d.path.assign(u"changed"); }}
    std::vector<FieldEdit> rows = {
        BUMP(Channels[E].ID),
        BUMP(RadioIDs[E].ID),
        BUMP(RadioIDs[E].CC),
        BUMP(Zones[E].ID),
        BUMP(ScanLists[E].ID),
        BUMP(AddressBook[E].ID),
        BUMP(Contacts[E].ID),
        BUMP(RxContacts[E].ID),
    };
    // Legacy lists A, B and C: the record number, the first 32-bit value,
    // the six 16-bit values, the last 32-bit value.
    for (int l = 0; l < 3; ++l) {
        rows.push_back({at("legacy list ID", l), [=](DataSet& d) { bump(d.Legacy44[l][E].ID); }});
        rows.push_back({at("legacy list first value", l), [=](DataSet& d) { bump(d.Legacy44[l][E].Value1); }});
        for (int w : {0, 5})
            rows.push_back({at(at("legacy list 16-bit value", w), l),
                            [=](DataSet& d) { bump(d.Legacy44[l][E].Words[w]); }});
        rows.push_back({at("legacy list last value", l), [=](DataSet& d) { bump(d.Legacy44[l][E].Value2); }});
    }
    // SMS lists 1 to 4: the record number, the text, the 16-bit field at
    // byte 28 and the 32-bit field at byte 32; lists 1 and 2 also the
    // 16-bit field at byte 6.
    for (int l = 0; l < 4; ++l) {
        rows.push_back({at("SMS ID", l), [=](DataSet& d) { bump(d.Sms[l][E].ID); }});
        rows.push_back({at("SMS text", l), [=](DataSet& d) { d.Sms[l][E].Context.assign(u"changed"); }});
        rows.push_back({at("SMS field at byte 28", l), [=](DataSet& d) { bump(d.Sms[l][E].SmsKind); }});
        rows.push_back({at("SMS field at byte 32", l), [=](DataSet& d) { bump(d.Sms[l][E].SmsNumber); }});
        if (l < 2)
            rows.push_back({at("SMS field at byte 6", l), [=](DataSet& d) { bump(d.Sms[l][E].SmsAttr2); }});
    }
    rows.insert(rows.end(), {
        BUMP(FM[E].ID),
        // The legacy records: the record number, the three 32-bit values,
        // the six 16-bit values; the block's flag and its bytes 0 to the
        // length - 1.
        BUMP(Legacy52[E].ID),
        BUMP(Legacy52[E].Value1),
        BUMP(Legacy52[E].Value3),
        BUMP(LegacyBlobs[E].Flag),
        BUMP(LegacyBlobBytes[0]),
        BUMP(LegacyBlobBytes[2]),
        BUMP(Legacy52[E].BlockLength),
    });
    for (int w : {0, 5})
        rows.push_back({at("legacy record 16-bit value", w), [=](DataSet& d) { bump(d.Legacy52[E].Words[w]); }});
    rows.insert(rows.end(), {
        // Of the lists compared whether in use or not, the record numbers
        // and, for the others, one field the file carries (each of those
        // counts on an entry in use: FileFieldChanges below).
        RETEXT(Globe.DTMF.EncInfo[15].Code),
        BUMP(Globe.Tone2.Decode_FirstTone),
        BUMP(Globe.Tone2.Decode_SecondTone),
        BUMP(Globe.Tone2.Decode_ACK),
        BUMP(Globe.Tone2.Inf[23].ID),
        BUMP(Globe.Tone2.Inf[23].FirstTone),
        BUMP(Globe.Tone5.Tone5Mode),
        BUMP(Globe.Tone5.InfoStart.CodeType),
        RETEXT(Globe.Tone5.InfoStart.ToneShow),
        BUMP(Globe.Tone5.InfoEnd.CodeType),
        RETEXT(Globe.Tone5.InfoEnd.ToneShow),
        RETEXT(Globe.Tone5.InfoCode[15].Tones),
        RETEXT(Globe.Tone5.Info[99].Tones),
    });
    for (int i : {0, 15})
        rows.push_back({at("5-tone user tone", i), [=](DataSet& d) { bump(d.Globe.Tone5.DefineTS[i]); }});
    rows.insert(rows.end(), {
        BUMP(Globe.Option.AprsUpDate),
        BUMP(Globe.Option.AprsTxFreq),
        RETEXT(Globe.Alarm.CallTarget.Name),
        RETEXT(Globe.Alarm.CallTarget.City),
        BUMP(Globe.Alarm.CallTarget.Ring),
        RETEXT(Globe.Alarm.AlarmSms),
        RETEXT(Globe.Alarm.StunSms),
        RETEXT(Globe.Alarm.KillSms),
        RETEXT(Globe.Alarm.WakeSms),
        BUMP(Globe.OneKey.S_Content[31].ID),
        RETEXT(Globe.OneKey.S_Content[31].Content),
        BUMP(Globe.OneKey.S_Content[31].Valid),
        BUMP(Globe.OneKey.OneKeys[17].MenuType),
        BUMP(GroupLists[E].ID),
        BUMP(Tone2Decode[15].ID),
        BUMP(Tone2Decode[15].FirstTone),
        BUMP(Tone2Decode[15].Valid),
    });
#undef BUMP
#undef RETEXT
    return rows;
}

// The edits pile up: each is made on the working set, checked, then made on
// the snapshot too, which makes the two equal again (as the last check
// shows: otherwise the later rows would prove nothing).
TEST(ChangeDetectionBeyondFileFields, EachFieldEditedAloneCounts)
{
    auto snapshot = beyondFileSnapshot();
    auto working = std::make_unique<DataSet>(*snapshot);
    ASSERT_FALSE(isDataModified(*working, *snapshot));
    for (const FieldEdit& f : beyondFileFields()) {
        f.edit(*working);
        EXPECT_TRUE(isDataModified(*working, *snapshot)) << f.name;
        f.edit(*snapshot);
    }
    EXPECT_FALSE(isDataModified(*working, *snapshot)) << firstDifference(*working, *snapshot);
}

// One row per field the data file carries, from the tables written down
// from the file format (body_field_tables.h): a field left out of the
// comparison would be lost without the question to save it. One test per
// body section.
class FileFieldChanges : public testing::TestWithParam<int> {};

// Sections 2 to 37 but 36: the file's position zones are not the ones the
// program edits (the working set's never reach the file), so they are not
// compared.
std::vector<int> comparedSections()
{
    std::vector<int> sections;
    for (int s = 2; s <= 37; ++s) {
        if (s != 36)
            sections.push_back(s);
    }
    return sections;
}

TEST_P(FileFieldChanges, EveryFieldOfTheSectionCounts)
{
    for (const test::SectionTable& t : test::bodySectionTables()) {
        if (t.section != GetParam())
            continue;
        auto working = makeDataSet();
        t.prepare(*working);
        for (const test::Width& f : t.fields)
            f.set(*working, f.bytes, 1);
        const auto snapshot = std::make_unique<DataSet>(*working);
        for (const test::Width& f : t.fields) {
            if (!f.varied)
                continue;
            f.set(*working, f.bytes, 2);
            EXPECT_TRUE(isDataModified(*working, *snapshot)) << f.field;
            f.set(*working, f.bytes, 1);
        }
        EXPECT_FALSE(isDataModified(*working, *snapshot)) << firstDifference(*working, *snapshot);
    }
}

INSTANTIATE_TEST_SUITE_P(BodySections, FileFieldChanges, testing::ValuesIn(comparedSections()),
                         [](const auto& info) { return "section" + std::to_string(info.param); });

TEST(ChangeDetectionOfFileFields, ReceivedContactsAndMemberCounts)
{
    auto working = makeDataSet();
    working->RxContacts[9].Valid = 1;
    working->Zones[9].Valid = 1;
    working->Zones[9].CHs = 1;
    working->ScanLists[9].Valid = 1;
    working->ScanLists[9].CHs = 1;
    working->AddressBook[9].Valid = 1;
    working->AddressBook[9].Num = 2;
    working->AddressBook[9].CallID.assign(u"12");
    working->GroupLists[9].Valid = 1;
    working->GroupLists[9].G_Count = 1;
    working->RoamZones[9].Valid = 1;
    working->RoamZones[9].RomaCH_Count = 1;
    const std::vector<test::Width> received = test::receivedContactFields();
    for (const test::Width& f : received)
        f.set(*working, f.bytes, 1);
    const auto snapshot = std::make_unique<DataSet>(*working);
    for (const test::Width& f : received) {
        f.set(*working, f.bytes, 2);
        EXPECT_TRUE(isDataModified(*working, *snapshot)) << "received contact " << f.field;
        f.set(*working, f.bytes, 1);
    }
    const EditCase counts[] = {
        {"zone member count", [](DataSet& d) { d.Zones[9].CHs = 2; }, true},
        {"scan list member count", [](DataSet& d) { d.ScanLists[9].CHs = 2; }, true},
        {"address-book number length", [](DataSet& d) { d.AddressBook[9].Num = 1; }, true},
        {"group list member count", [](DataSet& d) { d.GroupLists[9].G_Count = 2; }, true},
        {"roaming zone member count", [](DataSet& d) { d.RoamZones[9].RomaCH_Count = 2; }, true},
    };
    for (const auto& c : counts) {
        auto edited = std::make_unique<DataSet>(*working);
        c.edit(*edited);
        EXPECT_EQ(isDataModified(*edited, *snapshot), c.modified) << c.name;
    }
}

TEST_F(ChangeDetection, NamesTheFirstDifference)
{
    auto working = std::make_unique<DataSet>(*snapshot);
    working->Channels[0].DmrMode ^= 1;
    EXPECT_EQ(firstDifference(*working, *snapshot), "channels, record 1, field DmrMode");
    working->Channels[0].Valid = 0;
    EXPECT_EQ(firstDifference(*working, *snapshot), "channels, record 1, field in use");
}

// What a fit changed: every field that differs, once however many records
// it differs in, in the order of the file, the header and the position
// zones included, which change detection leaves alone.
TEST_F(ChangeDetection, NamesEveryDifferingFieldOnce)
{
    snapshot->Channels[2].Valid = 1;
    auto fitted = std::make_unique<DataSet>(*snapshot);
    for (int slot : {0, 2}) {
        fitted->Channels[slot].RX_Fre += 1;
        fitted->Channels[slot].Power ^= 1;
    }
    fitted->Globe.Head.Band ^= 1;
    fitted->PositionZones[3].BarRange ^= 1;
    fitted->RxContacts[0].MyFriend ^= 1;
    EXPECT_EQ(differingFields(*snapshot, *fitted), (FittedFields{{"data-set header", {"Band"}},
                                                                  {"channels", {"RX_Fre", "Power"}},
                                                                  {"friends", {"MyFriend"}},
                                                                  {"position zones", {"BarRange"}}}));
    EXPECT_EQ(differingFields(*snapshot, *snapshot), FittedFields{});
}

TEST(ChangeDetectionAfterCopies, SnapshotAndLoadLeaveNothingToSave)
{
    test::TempDir folder, config;
    ProgramContext ctx(folder.path(), config.path());
    test::randomizeCodePlug(*ctx.working, 5);
    ctx.working->Globe.Head.Band = 0;
    ctx.working->PositionZones[0].BarRange = 1;
    EXPECT_TRUE(isDataModified(*ctx.working, *ctx.fileImage));

    getCurAllData(ctx);
    EXPECT_FALSE(isDataModified(*ctx.working, *ctx.fileImage)) << firstDifference(*ctx.working, *ctx.fileImage);

    ctx.fileImage->AesKeys[1].KeySet = 1;
    ASSERT_TRUE(setCurAllData(ctx));
    EXPECT_EQ(ctx.working->AesKeys[1].KeySet, 0);
    EXPECT_FALSE(isDataModified(*ctx.working, *ctx.fileImage)) << firstDifference(*ctx.working, *ctx.fileImage);
}

// After a snapshot the two sets share their pages where the system allows
// it; with sharing and without, the comparison gives the same answers.
class ChangeDetectionAfterSnapshot : public testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        if (GetParam() && !pageSharingWorks())
            GTEST_SKIP() << "no page sharing here";
        allowPageSharing(GetParam());
        DataSet& w = *ctx.working;
        w.Channels[0].Valid = 1;
        w.Channels[0].Name.assign(u"Base");
        for (int i : {5000, 5001}) {
            w.RxContacts[i].Valid = 1;
            w.RxContacts[i].Code = i;
        }
        w.Legacy52[0].Valid = 1;
        w.Legacy52[0].BlockLength = 3;
        w.LegacyBlobBytes = {1, 2, 3};
        w.LegacyBlobs[0] = {1, 0, 0, 3};
        getCurAllData(ctx);
    }
    void TearDown() override { allowPageSharing(true); }

    std::string difference() { return firstDifference(*ctx.working, *ctx.fileImage); }

    test::TempDir folder, config;
    ProgramContext ctx{folder.path(), config.path()};
};

TEST_P(ChangeDetectionAfterSnapshot, FindsChangesOnThePagesEitherSetWrote)
{
    DataSet& w = *ctx.working;
    DataSet& f = *ctx.fileImage;
    EXPECT_EQ(viewsOfBase(&w), GetParam() ? 2 : 0);
    EXPECT_EQ(difference(), "");

    // An edit and its undo: the page is written, its bytes are as they were.
    w.Channels[0].Name.assign(u"Edited");
    EXPECT_EQ(difference(), "channels, record 1, field Name");
    w.Channels[0].Name.assign(u"Base");
    EXPECT_EQ(difference(), "");

    // A change on a page the file-image set wrote and the working set did not.
    f.RxContacts[5000].Code = 1;
    EXPECT_EQ(difference(), "received contacts, record 5001, field Code");
    // The working set writes the same page, another record of it.
    w.RxContacts[5001].Code = 1;
    EXPECT_EQ(difference(), "received contacts, record 5001, field Code");
    f.RxContacts[5000].Code = 5000;
    EXPECT_EQ(difference(), "received contacts, record 5002, field Code");
    w.RxContacts[5001].Code = 5001;
    EXPECT_EQ(difference(), "");

    // The legacy blocks' bytes lie outside the shared pages.
    w.LegacyBlobBytes[1] = 9;
    EXPECT_EQ(difference(), "legacy blocks, record 1");
}

INSTANTIATE_TEST_SUITE_P(PageSharing, ChangeDetectionAfterSnapshot, testing::Bool(),
                         [](const auto& info) { return info.param ? "Shared" : "Copied"; });

} // namespace
} // namespace qm
