// The round trip: a rich code plug exported as a list file and imported
// in a fresh program context. Every import copy must equal the source in
// every field a column carries, every reference record hold what the
// export wrote, and everything else stay as the clearing left it. Run
// with the ANSI code pages 1252 and 936 (the files must stay ANSI) and
// with the same-name option off and on.

#include "codeplug/lookups.h"
#include "codeplug/record_layout.h"
#include "codeplug/text_cleanup.h"
#include "csv/csv_export.h"
#include "csv/csv_file_text.h"
#include "csv/csv_import.h"
#include "platform/file_io.h"
#include "platform/number_text.h"
#include "platform/utf8.h"
#include "program/program_context.h"
#include "csv_test_support.h"
#include "rich_code_plug.h"
#include "support/field_differences.h"

#include <gtest/gtest.h>

#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace qm::csv {
namespace {

using qm::test::differences;

// Each record of a list: the cleared record, with what the export wrote of
// the source record carried over when it wrote that record.
template <class T, class Written, class Carry>
void expectList(const char* list, std::span<const T> source, std::span<const T> cleared, std::span<const T> copy,
                Written written, Carry carry)
{
    // Each record is checked field by field: the expected record starts as the cleared record and
    // takes the carried fields of the source record only where the predicate says the export wrote
    // it. copy.size() bounds the loop, so source and cleared must be at least as long as copy.
    for (std::size_t i = 0; i < copy.size(); ++i) {
        T expected = cleared[i];
        if (written(source[i]))
            carry(expected, source[i]);
        // An empty text from differences means the two records agree in every field; otherwise it
        // names the fields that differ, printed after the list name and the 1-based record number.
        std::string diffs = differences(expected, copy[i]);
        EXPECT_TRUE(diffs.empty()) << list << " record " << i + 1 << diffs;
    }
}

// Most lists write a record only when its Valid byte is above zero; everyRecord serves the lists
// whose records are all written, such as the quick calls, the one-touch keys and the position
// zones.
constexpr auto inUseRecord = [](const auto& record) { return record.Valid > 0; };
constexpr auto everyRecord = [](const auto&) { return true; };

// One parameter set: the ANSI code page both contexts run with, and whether the same-name option
// is on.
struct RoundTripCase {
    int codePage;
    bool sameName;
};

class CsvRoundTrip : public ::testing::TestWithParam<RoundTripCase>, protected test::SourceAndTarget {
protected:
    CsvRoundTrip()
    {
        // Source and target get the same code page, the same same-name setting and the same first
        // five extended option bytes, so any difference comes from the files and not from the
        // settings.
        for (ProgramContext* ctx : {&source, &target}) {
            ctx->ansiCodePage = GetParam().codePage;
            ctx->settings.user.sameName = GetParam().sameName ? 1 : 0;
            std::fill_n(ctx->settings.extendedOptions.begin(), 5, std::uint8_t{1});
        }
        // Only the source is filled; the target keeps the fresh context's data, which the import
        // starts from.
        test::fillRichCodePlug(*source.working);
    }

    bool sameName() const { return GetParam().sameName; }
};

TEST_P(CsvRoundTrip, EveryListComesBackAsExported)
{
    const std::filesystem::path listFile = dir / "all.LST";
    // When the export fails, the first message shown to the user is printed.
    ASSERT_TRUE(exportToFileList(exportSourceOf(source, texts), ui, listFile)) << toUtf8(ui.messages.at(0).text);
    // Every file in the directory is checked, the list file and each list's file. Export writes
    // UTF-8 with its mark when a character is missing from the code page, so no mark means the
    // whole rich code plug fits in 1252 and in 936.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        std::optional<std::vector<std::uint8_t>> bytes = readFileBytes(entry.path(), MaxCsvFileBytes);
        ASSERT_TRUE(bytes);
        EXPECT_FALSE(bytes->size() >= 3 && (*bytes)[0] == 0xEF && (*bytes)[1] == 0xBB && (*bytes)[2] == 0xBF)
            << entry.path() << " is written in the ANSI code page";
    }

    // This run imports the list file into the target; its copies and reference records are what
    // the test checks.
    ImportRun run(target, texts, ui);
    ASSERT_EQ(importListFile(run, listFile), RunResult::Completed) << ui.texts().front();
    // Every list kind must be marked imported, so no list can pass by being skipped.
    for (int kind = 0; kind < ListKindCount; ++kind)
        EXPECT_TRUE(run.importedKinds[static_cast<std::size_t>(kind)]) << "kind " << kind;
    // A second run on the target is started and its copies reset without importing anything. Its
    // copies are the baseline for every field no column carries. start comes before resetCopies.
    ImportRun clearedRun(target, texts, ui);
    clearedRun.start();
    clearedRun.resetCopies();

    const DataSet& s = *source.working;
    const DataSet& c = clearedRun.copies();
    const DataSet& copy = run.copies();
    const bool withIds = sameName();
    // A channel's frequencies travel with the same-name option only.
    auto rx = [&](long ch) { return withIds ? getChannelRxFre(s, ch) : -1.0; };
    auto tx = [&](long ch) { return withIds ? getChannelTxFre(s, ch) : -1.0; };
    // What a member list cell of channels carries into a reference record.
    auto channelMembers = [&](auto& refs, const auto& members, int count) {
        for (int k = 0; k < count; ++k) {
            auto m = static_cast<std::size_t>(k);
            refs.MemberNames[m] = getChannelName(s, members[m], u"");
            refs.MemberRx[m] = rx(members[m]);
            refs.MemberTx[m] = tx(members[m]);
        }
    };

    expectList<ChannelData>("channel", s.Channels, c.Channels, copy.Channels, inUseRecord,
                            [](ChannelData& e, const ChannelData& ch) {
        e.Valid = 1;
        e.Name = ch.Name;
        e.RX_Fre = ch.RX_Fre;
        e.Dup = ch.Dup;
        e.Offset_Fre = ch.Offset_Fre;
        e.Type = ch.Type;
        e.Power = ch.Power;
        e.WN = ch.WN;
        // A tone cell carries the tone in use only.
        e.Dec_Type = ch.Dec_Type;
        e.Dec_CTCSS = ch.Dec_CTCSS;
        e.Dec_DCS = ch.Dec_DCS;
        e.Enc_Type = ch.Enc_Type;
        e.Enc_CTCSS = ch.Enc_CTCSS;
        e.Enc_DCS = ch.Enc_DCS;
        e.Define_CTCSS = ch.Define_CTCSS;
        // Option bytes with a column of their own, copied one member pointer at a time; fields not
        // named in either list keep their cleared values.
        for (auto f : {&ChannelData::Ptt_ID, &ChannelData::RepLock, &ChannelData::SQLCON, &ChannelData::RPGA,
                       &ChannelData::RPGRCODE_2T, &ChannelData::RPGRCODE_5T, &ChannelData::DTMFCode, &ChannelData::CC,
                       &ChannelData::Slot, &ChannelData::TDMA, &ChannelData::TRUNK, &ChannelData::BS_Mode,
                       &ChannelData::EMG_Key, &ChannelData::Alone, &ChannelData::EMG_Kind, &ChannelData::OVIE,
                       &ChannelData::Invert, &ChannelData::OacsuSet, &ChannelData::TalkAround,
                       &ChannelData::R2ToneDecGroup, &ChannelData::Offset_Fre_Ex})
            e.*f = ch.*f;
        for (auto f : {&ChannelData::link_measure, &ChannelData::simplex, &ChannelData::AprsUpKind,
                       &ChannelData::AprsUpDate, &ChannelData::DigiAprsUpDate, &ChannelData::DigiAprsUpNum,
                       &ChannelData::Response, &ChannelData::roam_forbid, &ChannelData::DmrMode,
                       &ChannelData::RxOnly, &ChannelData::R5toneBot, &ChannelData::R5toneEot, &ChannelData::AutoScan,
                       &ChannelData::AnaAprsMute, &ChannelData::TalkAliasEn, &ChannelData::AnaAprsFreq,
                       &ChannelData::ARC4Key, &ChannelData::EncryptType})
            e.*f = ch.*f;
        // The references come back through the re-link, the roaming zone
        // not at all; the other option bytes have no column.
    });
    // An unused channel expects a default reference record. A used one expects the names its cells
    // wrote: contact, with call type and ID (the ID only with the option), radio ID, scan list and
    // group list.
    for (int i = 0; i < ChannelCount; ++i) {
        const ChannelData& ch = s.Channels[static_cast<std::size_t>(i)];
        PendingChannelRefs expected;
        if (ch.Valid > 0) {
            expected = {getContactName(s, ch.Call_ID),
                        static_cast<std::int16_t>(getContactCallType(s, ch.Call_ID)),
                        withIds ? getContactID(s, ch.Call_ID) : -1,
                        getRadioIDName(s, ch.Own_ID),
                        getScanListName(s, texts, ch.ScanList),
                        getGCallName(s, texts, ch.GroupID),
                        u""};
        }
        EXPECT_EQ(run.refs.channels[static_cast<std::size_t>(i)], expected) << "channel " << i + 1;
    }

    expectList<PersonData>("radio ID", s.RadioIDs, c.RadioIDs, copy.RadioIDs, inUseRecord,
                           [](PersonData& e, const PersonData& p) {
        e.Valid = 1;
        e.Code = p.Code;
        e.Name = p.Name;
    });

    // The zone members and its two current channels are not carried into the copy here; they are
    // checked in the zone reference records below.
    expectList<ZoneData>("zone", s.Zones, c.Zones, copy.Zones, inUseRecord, [](ZoneData& e, const ZoneData& z) {
        e.Valid = 1;
        e.ZoneName = z.ZoneName;
        e.CHs = z.CHs;  // the members themselves through the re-link
        e.ZoneHide = z.ZoneHide;
    });
    // Each in-use zone's reference record holds its member names and the names and frequencies of
    // its two current channels.
    for (int i = 0; i < ZoneCount; ++i) {
        const ZoneData& z = s.Zones[static_cast<std::size_t>(i)];
        ZoneImportRefs expected;
        if (z.Valid > 0) {
            channelMembers(expected, z.CH_Index, z.CHs);
            expected.ChannelA = getChannelName(s, z.CurWorkCH, u"");
            expected.ChannelB = getChannelName(s, z.CurWorkCH_Sub, u"");
            expected.ChannelARx = rx(z.CurWorkCH);
            expected.ChannelATx = tx(z.CurWorkCH);
            expected.ChannelBRx = rx(z.CurWorkCH_Sub);
            expected.ChannelBTx = tx(z.CurWorkCH_Sub);
        }
        EXPECT_TRUE(run.refs.zones[static_cast<std::size_t>(i)] == expected) << "zone " << i + 1;
    }

    // The whole scan setting is carried except the two priority channels, which keep the cleared
    // values here, because the re-link sets them.
    expectList<ScanData>("scan list", s.ScanLists, c.ScanLists, copy.ScanLists, inUseRecord,
                         [](ScanData& e, const ScanData& sc) {
        e.Valid = 1;
        e.Name = sc.Name;
        e.CHs = sc.CHs;
        ScanSet set = sc.Set;
        set.Scn_PriorityCH1 = e.Set.Scn_PriorityCH1;  // through the re-link
        set.Scn_PriorityCH2 = e.Set.Scn_PriorityCH2;
        e.Set = set;
    });
    for (int i = 0; i < ScanListCount; ++i) {
        const ScanData& sc = s.ScanLists[static_cast<std::size_t>(i)];
        ScanImportRefs expected;
        if (sc.Valid > 0) {
            channelMembers(expected, sc.CH_Index, sc.CHs);
            expected.PriorityCh1 = getScanChSelText(s, texts, sc.Set.Scn_PriorityCH1, u"");
            expected.PriorityCh2 = getScanChSelText(s, texts, sc.Set.Scn_PriorityCH2, u"");
            // A priority channel value sits 2 above its channel index: a value of 4 names channel
            // index 2, so subtracting 2 gives the channel whose frequencies the cell carries.
            expected.PriorityCh1Rx = rx(sc.Set.Scn_PriorityCH1 - 2);
            expected.PriorityCh1Tx = tx(sc.Set.Scn_PriorityCH1 - 2);
            expected.PriorityCh2Rx = rx(sc.Set.Scn_PriorityCH2 - 2);
            expected.PriorityCh2Tx = tx(sc.Set.Scn_PriorityCH2 - 2);
        }
        EXPECT_TRUE(run.refs.scanLists[static_cast<std::size_t>(i)] == expected) << "scan list " << i + 1;
    }

    expectList<CBData>("address book entry", s.AddressBook, c.AddressBook, copy.AddressBook, inUseRecord,
                       [](CBData& e, const CBData& a) {
        e.Valid = 1;
        e.CallID = a.CallID;
        e.Num = a.Num;
        e.CBName = a.CBName;
    });

    // One carry for both contact lists, since contacts and received contacts share a record type
    // and the same columns.
    auto contact = [](ContactData& e, const ContactData& ct) {
        e.Valid = 1;
        e.Code = ct.Code;
        e.Call_Type = ct.Call_Type;
        e.Ring = ct.Ring;
        e.Name = ct.Name;
        e.City = ct.City;
        e.CallSign = ct.CallSign;
        e.Prov = ct.Prov;
        e.Country = ct.Country;
        e.Remarks = ct.Remarks;
        // The friend mark has no column.
    };
    expectList<ContactData>("contact", s.Contacts, c.Contacts, copy.Contacts, inUseRecord, contact);
    expectList<ContactData>("received contact", s.RxContacts, c.RxContacts, copy.RxContacts, inUseRecord, contact);

    expectList<PreSMSData>("message", s.preparedSms(), c.preparedSms(), copy.preparedSms(), inUseRecord,
                           [](PreSMSData& e, const PreSMSData& m) {
        e.Valid = 1;
        e.Context = m.Context;
    });

    // Only the first FmVfo FM records are compared; the records after them are not part of this
    // list.
    expectList<FMData>("FM channel", std::span(s.FM).first(FmVfo), std::span(c.FM).first(FmVfo),
                       std::span(copy.FM).first(FmVfo), inUseRecord, [](FMData& e, const FMData& f) {
        e.Valid = 1;
        e.RxFre = f.RxFre;
        e.Scan = f.Scan;
    });

    // Without the option the member count travels in the file; with it, the re-link counts the
    // members it finds.
    expectList<GCallData>("group list", s.GroupLists, c.GroupLists, copy.GroupLists, inUseRecord,
                          [withIds](GCallData& e, const GCallData& g) {
        e.Valid = 1;
        e.G_Name = g.G_Name;
        if (!withIds)
            e.G_Count = g.G_Count;  // with the option the re-link counts the members
    });
    for (int i = 0; i < GroupListCount; ++i) {
        const GCallData& g = s.GroupLists[static_cast<std::size_t>(i)];
        GCallImportRefs expected;
        // The Valid test in the loop condition leaves an unused group list with a default
        // reference record.
        for (int k = 0; g.Valid > 0 && k < g.G_Count; ++k) {
            auto m = static_cast<std::size_t>(k);
            expected.MemberNames[m] = getContactName(s, g.ContactID[m]);
            expected.MemberIds[m] = withIds ? getContactID(s, g.ContactID[m]) : -1;
        }
        EXPECT_TRUE(run.refs.groupLists[static_cast<std::size_t>(i)] == expected) << "group list " << i + 1;
    }

    expectList<Tone5EncodeEntry>("5-tone ID", s.Globe.Tone5.Info, c.Globe.Tone5.Info, copy.Globe.Tone5.Info,
                                 inUseRecord, [](Tone5EncodeEntry& e, const Tone5EncodeEntry& t) {
        e.Valid = 1;
        e.Tones = t.Tones;
        e.ToneCount = t.ToneCount;
        e.ToneSet = t.ToneSet;
        e.ToneLong = t.ToneLong;
        e.ToneShow = t.ToneShow;
    });
    expectList<Tone2EncodeEntry>("2-tone ID", s.Globe.Tone2.Inf, c.Globe.Tone2.Inf, copy.Globe.Tone2.Inf,
                                 inUseRecord, [](Tone2EncodeEntry& e, const Tone2EncodeEntry& t) {
        e.Valid = 1;
        e.FirstTone = t.FirstTone;
        e.SecondTone = t.SecondTone;
        e.ToneShow = t.ToneShow;
    });
    // DTMF entries have no Valid byte: an entry counts as written when its length is above zero,
    // and only its first Length digits are compared. With a length of 3, the expected code is the
    // first three characters and nothing after them.
    expectList<DTMFCodeEntry>("DTMF ID", s.Globe.DTMF.EncInfo, c.Globe.DTMF.EncInfo, copy.Globe.DTMF.EncInfo,
                              [](const DTMFCodeEntry& e) { return e.Length > 0; },
                              [](DTMFCodeEntry& e, const DTMFCodeEntry& d) {
        e.Code.assign(d.Code.text().substr(0, static_cast<std::size_t>(d.Length)));  // the digits that count
        e.Length = d.Length;
    });
    // Quick calls are written whole, so every record must equal its source record.
    expectList<QuickCallEntry>("quick call", s.Globe.OneKey.Q_Call, c.Globe.OneKey.Q_Call, copy.Globe.OneKey.Q_Call,
                               everyRecord, [](QuickCallEntry& e, const QuickCallEntry& q) { e = q; });
    expectList<StateTextEntry>("state text", s.Globe.OneKey.S_Content, c.Globe.OneKey.S_Content,
                               copy.Globe.OneKey.S_Content, inUseRecord, [](StateTextEntry& e, const StateTextEntry& t) {
        e.Valid = 1;
        e.Content = t.Content;
    });

    // Only the key's kind, menu type, call attribute, call kind and content ID are carried;
    // CallList comes back through the reference record checked below.
    expectList<OneKeyEntry>("one-touch key", s.Globe.OneKey.OneKeys, c.Globe.OneKey.OneKeys,
                            copy.Globe.OneKey.OneKeys, everyRecord, [](OneKeyEntry& e, const OneKeyEntry& k) {
        e.Kind = k.Kind;
        e.MenuType = k.MenuType;
        e.CallAttr = k.CallAttr;
        e.CallKind = k.CallKind;
        e.Content_ID = k.Content_ID;  // the target through the re-link
    });
    // The target name defaults to one fixed text of the language file, with both numbers at -1. A
    // key with attribute 1 and a quick call number names that quick call, as in "QuickCall 3". A
    // key with attribute 2 names contact CallList - 1, so CallList 3 names contact index 2.
    for (int i = 0; i < OneTouchKeyCount; ++i) {
        const OneKeyEntry& k = s.Globe.OneKey.OneKeys[static_cast<std::size_t>(i)];
        KeyImportRefs expected{texts.text(langKey(30350)), -1, -1};
        if (k.CallList > 0 && k.CallAttr == 1)
            expected.TargetName = u"QuickCall " + decimalText(k.CallList);
        if (k.CallAttr == 2) {
            if (k.CallList > 0) {
                expected.TargetName = getContactName(s, k.CallList - 1);
                expected.CallType = static_cast<std::int16_t>(getContactCallType(s, k.CallList - 1));
            }
            expected.ContactId = withIds ? getContactID(s, k.CallList - 1) : -1;
        }
        EXPECT_EQ(run.refs.keys[static_cast<std::size_t>(i)], expected) << "key " << i + 1;
    }

    // A repeater offset below 0.001 counts as empty and is not written, so the cleared value
    // stays.
    expectList<double>("repeater offset", s.AutoRepFreqs, c.AutoRepFreqs, copy.AutoRepFreqs,
                       [](double f) { return f >= 0.001; }, [](double& e, double f) { e = f; });
    // Roaming channels are carried whole, every field.
    expectList<Wander_CHData>("roaming channel", s.RoamChannels, c.RoamChannels, copy.RoamChannels, inUseRecord,
                              [](Wander_CHData& e, const Wander_CHData& w) { e = w; });
    expectList<RomaZoneData>("roaming zone", s.RoamZones, c.RoamZones, copy.RoamZones, inUseRecord,
                             [](RomaZoneData& e, const RomaZoneData& z) {
        e.Valid = 1;
        e.Name = z.Name;
        e.RomaCH_Count = z.RomaCH_Count;
    });
    // Only the member names travel for a roaming zone, and each is trimmed, since the item reader
    // drops the blanks around an item.
    for (int i = 0; i < RoamZoneCount; ++i) {
        const RomaZoneData& z = s.RoamZones[static_cast<std::size_t>(i)];
        RomaZoneImportRefs expected;
        // Member items lose the blanks around them.
        for (int k = 0; z.Valid > 0 && k < z.RomaCH_Count; ++k)
            expected.MemberNames[static_cast<std::size_t>(k)] =
                trimNullStr(getWanderCHName(s, z.RomaCH_Index[static_cast<std::size_t>(k)]));
        EXPECT_TRUE(run.refs.roamZones[static_cast<std::size_t>(i)] == expected) << "roaming zone " << i + 1;
    }

    // The APRS settings: every field but those no column carries, which keep
    // what the importing working set holds.
    APRSData aprs = s.Aprs;
    // The copy is compared with the source's APRS settings, except for the fields with no column.
    // Those take the values of the target's working set, which the copy keeps.
    const APRSData& before = target.working->Aprs;
    aprs.AprsUpDate = before.AprsUpDate;
    aprs.AprsUpKind = before.AprsUpKind;
    aprs.DigiAprsUpDate = before.DigiAprsUpDate;
    aprs.DigiUpNum = before.DigiUpNum;
    aprs.AprsCheckFlag = before.AprsCheckFlag;
    aprs.AprsStepSel = before.AprsStepSel;
    aprs.AprsReserved1 = before.AprsReserved1;
    aprs.AprsReserved2 = before.AprsReserved2;
    aprs.GateAddEx = before.GateAddEx;
    aprs.AprsDisTime = before.AprsDisTime;
    aprs.AprsAltitude = before.AprsAltitude;
    aprs.AnaAprsBandwidth = before.AnaAprsBandwidth;
    aprs.AprsAltUnit = before.AprsAltUnit;
    aprs.AprsReserved3 = before.AprsReserved3;
    aprs.AnaAprsBsEnWait = before.AnaAprsBsEnWait;
    EXPECT_EQ(differences(aprs, copy.Aprs), "");

    // Position zones are carried whole except the bar text and bar name, which keep the cleared
    // values.
    expectList<ZoneBarsData>("position zone", s.PositionZones, c.PositionZones, copy.PositionZones, everyRecord,
                             [](ZoneBarsData& e, const ZoneBarsData& z) {
        ZoneBarsData carried = z;
        carried.BarText = e.BarText;
        carried.BarName = e.BarName;
        e = carried;
    });
    // Keys are never exported: the importing side keeps its own.
    EXPECT_TRUE(copy.AesKeys == target.working->AesKeys);
    EXPECT_TRUE(copy.Arc4Keys == target.working->Arc4Keys);
}

// Two runs: code page 1252 with the option off, and 936 with it on. Their names read CodePage1252
// and CodePage936SameName.
INSTANTIATE_TEST_SUITE_P(CodePagesAndSameName, CsvRoundTrip,
                         ::testing::Values(RoundTripCase{1252, false}, RoundTripCase{936, true}),
                         [](const auto& info) {
                             return "CodePage" + std::to_string(info.param.codePage) +
                                    (info.param.sameName ? "SameName" : "");
                         });

} // namespace
} // namespace qm::csv
