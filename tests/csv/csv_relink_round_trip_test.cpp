// The whole import road: a rich code plug exported as a list file and
// imported through the import window's seams into a fresh program context,
// with the same-name option off and on. Every list the files carry must
// come back into the working data set with every carried field, and every
// reference must name the record it named in the source. The documented
// losses: a channel's roaming zone (no column carries it) comes back as
// none; fields no column carries are not compared (every list's export
// text is).
//
// The rich code plug also holds references the re-link does not keep on
// purpose: codes of signalling entries not in use, a receive group list in
// use without members, a zone's current channel that is no member. So the
// source first goes through one import of its own files, which gives it
// what an import gives; the trip into the fresh context must then bring
// every list and reference back unchanged.

#include "codeplug/lookups.h"
#include "csv/csv_export.h"
#include "csv/csv_import.h"
#include "csv/relink/import_seams.h"
#include "platform/utf8.h"
#include "program/program_context.h"
#include "csv_test_support.h"
#include "rich_code_plug.h"

#include <gtest/gtest.h>

namespace qm::csv {
namespace {

std::vector<std::string> linesOf(std::u16string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(u"\r\n", start)) != std::u16string_view::npos; start = end + 2)
        lines.push_back(toUtf8(text.substr(start, end - start)));
    return lines;
}

class CsvRelinkRoundTrip : public ::testing::TestWithParam<bool>, protected test::SourceAndTarget {
protected:
    CsvRelinkRoundTrip()
    {
        for (ProgramContext* ctx : {&source, &target}) {
            ctx->settings.user.sameName = GetParam() ? 1 : 0;
            std::fill_n(ctx->settings.extendedOptions.begin(), 5, std::uint8_t{1});
        }
        test::fillRichCodePlug(*source.working);
        const std::filesystem::path first = dir / "first.LST";
        EXPECT_TRUE(exportToFileList(exportSourceOf(source, texts), ui, first));
        ImportRun run(source, texts, ui, importSeams());
        EXPECT_EQ(importListFile(run, first), RunResult::Completed);
    }
};

TEST_P(CsvRelinkRoundTrip, EveryListAndEveryReferenceComesBack)
{
    const std::filesystem::path listFile = dir / "all.LST";
    ASSERT_TRUE(exportToFileList(exportSourceOf(source, texts), ui, listFile));
    ImportRun run(target, texts, ui, importSeams());
    ASSERT_EQ(importListFile(run, listFile), RunResult::Completed) << ui.texts().front();
    EXPECT_TRUE(run.conflicts.empty());

    for (int kind = 0; kind < ListKindCount; ++kind) {
        const std::vector<std::string> expected = linesOf(listFileContent(exportSourceOf(source, texts), kind));
        const std::vector<std::string> actual = linesOf(listFileContent(exportSourceOf(target, texts), kind));
        ASSERT_EQ(actual.size(), expected.size()) << "kind " << kind;
        for (std::size_t i = 0; i < actual.size(); ++i)
            EXPECT_EQ(actual[i], expected[i]) << "kind " << kind << " line " << i + 1;
    }

    const DataSet& s = *source.working;
    const DataSet& t = *target.working;
    for (int i = 0; i < ChannelCount; ++i) {
        const ChannelData& a = s.Channels[static_cast<std::size_t>(i)];
        const ChannelData& b = t.Channels[static_cast<std::size_t>(i)];
        SCOPED_TRACE("channel " + std::to_string(i + 1));
        ASSERT_EQ(b.Valid > 0, a.Valid > 0);
        if (a.Valid <= 0)
            continue;
        EXPECT_EQ(b.Call_ID, a.Call_ID);
        EXPECT_EQ(b.Own_ID, a.Own_ID);
        EXPECT_EQ(b.ScanList, a.ScanList);
        EXPECT_EQ(b.GroupID, a.GroupID);
        EXPECT_EQ(b.DTMFCode, a.DTMFCode);
        EXPECT_EQ(b.RPGRCODE_2T, a.RPGRCODE_2T);
        EXPECT_EQ(b.RPGRCODE_5T, a.RPGRCODE_5T);
        EXPECT_EQ(b.CurRoamZone, 0) << "no column carries the roaming zone";
    }
    for (int z = 0; z < ZoneCount; ++z) {
        const ZoneData& a = s.Zones[static_cast<std::size_t>(z)];
        const ZoneData& b = t.Zones[static_cast<std::size_t>(z)];
        ASSERT_EQ(b.Valid > 0, a.Valid > 0) << "zone " << z;
        if (a.Valid <= 0)
            continue;
        ASSERT_EQ(b.CHs, a.CHs) << "zone " << z;
        EXPECT_TRUE(std::equal(a.CH_Index.begin(), a.CH_Index.begin() + a.CHs, b.CH_Index.begin())) << "zone " << z;
        EXPECT_EQ(b.CurWorkCH, a.CurWorkCH) << "zone " << z;
        EXPECT_EQ(b.CurWorkCH_Sub, a.CurWorkCH_Sub) << "zone " << z;
    }
    for (int i = 0; i < ScanListCount; ++i) {
        const ScanData& a = s.ScanLists[static_cast<std::size_t>(i)];
        const ScanData& b = t.ScanLists[static_cast<std::size_t>(i)];
        ASSERT_EQ(b.Valid > 0, a.Valid > 0) << "scan list " << i;
        if (a.Valid <= 0)
            continue;
        ASSERT_EQ(b.CHs, a.CHs) << "scan list " << i;
        EXPECT_TRUE(std::equal(a.CH_Index.begin(), a.CH_Index.begin() + a.CHs, b.CH_Index.begin()));
        EXPECT_EQ(b.Set.Scn_PriorityCH1, a.Set.Scn_PriorityCH1) << "scan list " << i;
        EXPECT_EQ(b.Set.Scn_PriorityCH2, a.Set.Scn_PriorityCH2) << "scan list " << i;
    }
    for (int g = 0; g < GroupListCount; ++g) {
        const GCallData& a = s.GroupLists[static_cast<std::size_t>(g)];
        const GCallData& b = t.GroupLists[static_cast<std::size_t>(g)];
        ASSERT_EQ(b.Valid > 0, a.Valid > 0) << "group list " << g;
        if (a.Valid <= 0)
            continue;
        ASSERT_EQ(b.G_Count, a.G_Count) << "group list " << g;
        EXPECT_TRUE(std::equal(a.ContactID.begin(), a.ContactID.begin() + a.G_Count, b.ContactID.begin()));
    }
    for (int z = 0; z < RoamZoneCount; ++z) {
        const RomaZoneData& a = s.RoamZones[static_cast<std::size_t>(z)];
        const RomaZoneData& b = t.RoamZones[static_cast<std::size_t>(z)];
        ASSERT_EQ(b.Valid > 0, a.Valid > 0) << "roaming zone " << z;
        if (a.Valid <= 0)
            continue;
        ASSERT_EQ(b.RomaCH_Count, a.RomaCH_Count);
        EXPECT_TRUE(std::equal(a.RomaCH_Index.begin(), a.RomaCH_Index.begin() + a.RomaCH_Count, b.RomaCH_Index.begin()));
    }
    for (std::size_t k = 0; k < s.Globe.OneKey.OneKeys.size(); ++k)
        EXPECT_EQ(t.Globe.OneKey.OneKeys[k].CallList, s.Globe.OneKey.OneKeys[k].CallList) << "key " << k;
    EXPECT_EQ(t.Globe.OneKey.Q_Call, s.Globe.OneKey.Q_Call);
}

INSTANTIATE_TEST_SUITE_P(SameNameOffAndOn, CsvRelinkRoundTrip, ::testing::Bool());

// With the same-name option on, channels may share a name. A scan list
// whose two priority channels are two such twins, and a zone whose two
// current channels are, get each back by its own frequencies: when their
// lists are imported, and when only the channels are, with the twins in
// other places.
class ChannelTwins : public ::testing::Test, protected test::SourceAndTarget {
protected:
    ChannelTwins()
    {
        source.settings.user.sameName = 1;
        target.settings.user.sameName = 1;
    }

    void channel(int i, std::u16string_view name, double rx)
    {
        ChannelData& ch = source.working->Channels[static_cast<std::size_t>(i)];
        ch.Valid = 1;
        ch.Name.assignWithNul(name);
        ch.RX_Fre = rx;
        ch.Dup = 0;
    }

    // The source's files of these kinds imported into the target in one run.
    RunResult import(std::initializer_list<int> kinds)
    {
        ChosenFiles chosen;
        for (int kind : kinds) {
            const std::filesystem::path path = dir / ("kind" + std::to_string(kind) + ".csv");
            EXPECT_TRUE(exportToFile(exportSourceOf(source, texts), ui, kind, path));
            chosen[static_cast<std::size_t>(kind)] = path.u16string();
        }
        ImportRun run(target, texts, ui, importSeams());
        return importChosenFiles(run, chosen);
    }

    const ScanSet& priorities() const { return target.working->ScanLists[0].Set; }
    const ZoneData& zone() const { return target.working->Zones[0]; }
};

TEST_F(ChannelTwins, EachReferenceFindsItsOwnTwin)
{
    channel(0, u"Other", 430.0);
    channel(1, u"Twin", 438.0);
    channel(2, u"Twin", 439.0);
    ScanData& scan = source.working->ScanLists[0];
    scan.Valid = 1;
    scan.Name.assignWithNul(u"Scan");
    scan.CHs = 3;
    scan.CH_Index = {0, 1, 2};
    scan.Set.Scn_PriorityCH1 = 2 + 2;  // the twin on 439
    scan.Set.Scn_PriorityCH2 = 1 + 2;  // the twin on 438
    ZoneData& z = source.working->Zones[0];
    z.Valid = 1;
    z.ZoneName.assignWithNul(u"Zone");
    z.CHs = 3;
    z.CH_Index = {0, 1, 2};
    z.CurWorkCH = 2;
    z.CurWorkCH_Sub = 1;
    ASSERT_EQ(import({KindChannels, KindZones, KindScanLists}), RunResult::Completed);
    EXPECT_EQ(priorities().Scn_PriorityCH1, 2 + 2);
    EXPECT_EQ(priorities().Scn_PriorityCH2, 1 + 2);
    EXPECT_EQ(zone().CurWorkCH, 2);
    EXPECT_EQ(zone().CurWorkCH_Sub, 1);

    // Only the channels: the scan list and the zone keep their twins.
    channel(0, u"Twin", 439.0);
    channel(1, u"Other", 430.0);
    channel(2, u"Spare", 431.0);
    channel(3, u"Twin", 438.0);
    ASSERT_EQ(import({KindChannels}), RunResult::Completed);
    EXPECT_EQ(priorities().Scn_PriorityCH1, 0 + 2);
    EXPECT_EQ(priorities().Scn_PriorityCH2, 3 + 2);
    EXPECT_EQ(zone().CurWorkCH, 0);
    EXPECT_EQ(zone().CurWorkCH_Sub, 3);
}

} // namespace
} // namespace qm::csv
