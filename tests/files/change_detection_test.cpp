// Change detection: which edits of the working set count as changes against
// the snapshot, and that a snapshot or a load leaves nothing to save.

#include "body_field_tables.h"

#include "files/change_detection.h"
#include "files/data_sets.h"
#include "support/code_plugs.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>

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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto working = std::make_unique<DataSet>(*snapshot);
        c.edit(*working);
        EXPECT_EQ(isDataModified(*working, *snapshot), c.modified) << firstDifference(*working, *snapshot);
    }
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

} // namespace
} // namespace qm
