// The new code plug against the values the program must start with: one
// table per record kind.

#include "codeplug/defaults.h"
#include "program/new_code_plug.h"
#include "program/program_context.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace qm {
namespace {

// One expected value: a number or a cleaned text.
struct Expect {
    std::string field;
    std::variant<double, std::u16string> actual;
    std::variant<double, std::u16string> expected;
};

void check(const std::vector<Expect>& table)
{
    for (const auto& e : table) {
        if (std::holds_alternative<double>(e.expected))
            EXPECT_DOUBLE_EQ(std::get<double>(e.actual), std::get<double>(e.expected)) << e.field;
        else
            EXPECT_TRUE(std::get<std::u16string>(e.actual) == std::get<std::u16string>(e.expected)) << e.field;
    }
}

class Defaults : public ::testing::Test {
protected:
    test::TempDir folder, config;  // no Default.ini: the built-in template
    ProgramContext ctx{folder.path(), config.path()};
    const DataSet& d() const { return *ctx.working; }

    void SetUp() override { initAllData(ctx); }
};

TEST_F(Defaults, HeaderAndFileState)
{
    check({
        {"Model", d().Globe.Head.Model.text(), u"K414T"},
        {"Version", d().Globe.Head.Version.text(), u"V101"},
        {"Band", double(d().Globe.Head.Band), 0.0},
        {"curFileName", ctx.curFileName, u"new.rdt"},
        {"noFileName", double(ctx.noFileName), 1.0},
    });
}

TEST_F(Defaults, FiveTone)
{
    const Tone5Data& t = d().Globe.Tone5;
    check({
        {"UncodeToneLong", double(t.UncodeToneLong), 70.0},
        {"EncodeDelay", double(t.EncodeDelay), 20.0},
        {"EndTM", double(t.EndTM), 20.0},
        {"LockOutTM", double(t.LockOutTM), 10.0},
        {"UncodeResetTime", double(t.UncodeResetTime), 10.0},
        {"FirstDelay", double(t.FirstDelay), 20.0},
        {"ANI_InterChar", double(t.ANI_InterChar), 13.0},
        {"StopTime", double(t.StopTime), 20.0},
        {"DecodeTime", double(t.DecodeTime), 2.0},
        {"UncodeTones", t.UncodeTones.text(), u""},
        {"Info[0].ID", double(t.Info[0].ID), 1.0},
        {"Info[99].ID", double(t.Info[99].ID), 100.0},
        {"Info[99].ToneLong", double(t.Info[99].ToneLong), 70.0},
        {"Info[5].Valid", double(t.Info[5].Valid), 0.0},
        {"DefineTS[0]", double(t.DefineTS[0]), 24000.0},
        {"DefineTS[10]", double(t.DefineTS[10]), 28000.0},
        {"DefineTS[15]", double(t.DefineTS[15]), 9300.0},
    });
}

TEST_F(Defaults, DtmfAndTwoTone)
{
    const DTMFData& t = d().Globe.DTMF;
    const Tone2Data& t2 = d().Globe.Tone2;
    check({
        {"DTMF.InterCode", double(t.InterCode), 14.0},
        {"DTMF.GroupCode", double(t.GroupCode), 10.0},
        {"DTMF.TM", double(t.TM), 20.0},
        {"DTMF.DECTM", double(t.DECTM), 10.0},
        {"DTMF.ID", t.ID.text(), u"000"},
        {"DTMF.Speed", double(t.Speed), 1.0},
        {"DTMF.PTTID", double(t.PTTID), 10.0},
        {"DTMF.D_Code", double(t.D_Code), 10.0},
        {"DTMF.EncInfo[15].Length", double(t.EncInfo[15].Length), 0.0},
        {"Tone2.Decode_FirstTone", t2.Decode_FirstTone, 321.7},
        {"Tone2.Decode_SecondTone", t2.Decode_SecondTone, 928.1},
        {"Tone2.Tone1", double(t2.Tone1), 5.0},
        {"Tone2.LongTone", double(t2.LongTone), 10.0},
        {"Tone2.ResetTime", double(t2.ResetTime), 10.0},
        {"Tone2.Inf[23].ID", double(t2.Inf[23].ID), 24.0},
        // The 2-tone decode list is numbered from 0, unlike every other list.
        {"Tone2Decode[0].ID", double(d().Tone2Decode[0].ID), 0.0},
        {"Tone2Decode[15].ID", double(d().Tone2Decode[15].ID), 15.0},
    });
}

TEST_F(Defaults, Options)
{
    const OptionData& o = d().Globe.Option;
    const OptionDataEx& x = d().OptionEx;
    check({
        {"Step", double(o.Step), 1.0},
        {"VOX_Delay", double(o.VOX_Delay), 10.0},
        {"PF1_S", double(o.PF1_S), 0.0},
        {"P2_S", double(o.P2_S), 4.0},
        {"PF1_L", double(o.PF1_L), 5.0},
        {"P2_L", double(o.P2_L), 9.0},
        {"PreWave", double(o.PreWave), 5.0},
        {"Start_Char", o.Start_Char.text(), u"WELCOME"},
        {"Start_Char2", o.Start_Char2.text(), u"VELMARK"},
        {"IdleWait", double(o.IdleWait), 5.0},
        {"MaxVol", double(o.MaxVol), 5.0},
        {"ContactOutSetEn", double(o.ContactOutSetEn), 1.0},
        {"AprsTxFreq", o.AprsTxFreq, 445.0},
        {"VfoScanFreq0", double(o.VfoScanFreq0), 400.0},
        {"VfoScanFreq3", double(o.VfoScanFreq3), 480.0},
        {"MeasurePeriod", double(o.MeasurePeriod), 5.0},
        {"BhtMicGain", double(o.BhtMicGain), 3.0},
        {"BhtSpkGain", double(o.BhtSpkGain), 1.0},
        {"ToneTips.S[0]", double(d().ToneTips.S[0].Freq), 1000.0},
        {"ToneTips.S[1]", double(d().ToneTips.S[1].Freq), 0.0},
        {"ToneTips.E[4]", double(d().ToneTips.E[4].Freq), 2000.0},
        {"ToneTips.ToneTip5[2]", double(d().ToneTips.ToneTip5[2].Freq), 3000.0},
        {"ToneTips.O[3].Time", double(d().ToneTips.O[3].Time), 100.0},
        {"AutoRepFreq0", x.AutoRepFreq0, 400.0},
        {"AutoRepFreq3", x.AutoRepFreq3, 480.0},
        {"StartResetEn", double(x.StartResetEn), 1.0},
        {"BtHoldTime", double(x.BtHoldTime()), 10.0},
        {"BtRxDelay", double(x.BtRxDelay()), 2.0},
        {"BtSleepTime", double(x.BtSleepTime()), 1.0},
        {"SteTime", double(x.SteTime()), 25.0},
        {"ChanNameColourB", double(x.ChanNameColourB()), 0.0},
        {"EncryptionType", double(x.EncryptionType()), 1.0},
        {"StandbyCharColour", double(x.StandbyCharColour()), 0.0},
        {"GpsExampleText", d().GpsExampleText.text(), u""},
        {"TxAlias name", d().TxAlias.ExTxTalkAliasName.text(), u""},
        {"PositionZones[31].BarItem", double(d().PositionZones[31].BarItem), 255.0},
    });
}

TEST_F(Defaults, AprsAndRoaming)
{
    const APRSData& a = d().Aprs;
    check({
        {"AprsTxFreq", a.AprsTxFreq, 145.0},
        {"AprsDcs", double(a.AprsDcs), 17.0},
        {"LatiDegree", double(a.LatiDegree), 23.0},
        {"LongtiDegree", double(a.LongtiDegree), 113.0},
        {"DestAdd", a.DestAdd.text(), u"APZX19"},
        {"SourceAdd", a.SourceAdd.text(), u"ZZ9QRT"},
        {"GateAdd", a.GateAdd.text(), u"WIDE1-1,WIDE2-1"},
        {"GpsTable", a.GpsTable.text(), u"/"},
        {"GpsIcon", a.GpsIcon.text(), u"["},
        {"DigiUpNum", double(a.DigiUpNum), 1.0},
        {"DigiUpId", double(a.DigiUpId), 1.0},
        {"AprsCallList[31].SSID", double(a.AprsCallList[31].SSID), 16.0},
        {"RoamChannels[0].Valid", double(d().RoamChannels[0].Valid), 1.0},
        {"RoamChannels[0].RX_Freq", d().RoamChannels[0].RX_Freq, 440.0},
        {"RoamChannels[0].TX_Freq", d().RoamChannels[0].TX_Freq, 439.9},
        {"RoamChannels[0].WCName", d().RoamChannels[0].WCName.text(), u"Roam Channel 1"},
        {"RoamChannels[1].Valid", double(d().RoamChannels[1].Valid), 0.0},
        {"RoamZones[0].Name", d().RoamZones[0].Name.text(), u"Roam Zone 1"},
        {"RoamZones[0].RomaCH_Count", double(d().RoamZones[0].RomaCH_Count), 1.0},
        {"RoamZones[63].ID", double(d().RoamZones[63].ID), 64.0},
    });
    EXPECT_FALSE(a.AprsTxText.text().empty());
}

TEST_F(Defaults, AlarmKeysAndCodePairs)
{
    const AlarmData& a = d().Globe.Alarm;
    const OneKeyData& k = d().Globe.OneKey;
    check({
        {"Alarm.Time", double(a.Time), 20.0},
        {"Alarm.Tx_Time", double(a.Tx_Time), 31.0},
        {"Alarm.DigiChan", double(a.DigiChan), 1.0},
        {"Alarm.Digi_Rx_Time", double(a.Digi_Rx_Time), 31.0},
        {"S_Content[31].ID", double(k.S_Content[31].ID), 32.0},
        {"OneKeys[0].MenuType", double(k.OneKeys[0].MenuType), 1.0},
        {"OneKeys[13].MenuType", double(k.OneKeys[13].MenuType), 1.0},
        {"OneKeys[17].MenuType", double(k.OneKeys[17].MenuType), 5.0},
        {"OneKeys[17].Kind", double(k.OneKeys[17].Kind), 1.0},
        {"OneKeys[17].KeyRefB", double(k.OneKeys[17].KeyRefB), -1.0},
        {"CodePairs[31].Code_N", double(d().CodePairs[31].Code_N), 65535.0},
        {"AesKeys[0].KeyText", d().AesKeys[0].KeyText.text(), u"0"},
        {"Arc4Keys[254].KeyText", d().Arc4Keys[254].KeyText.text(), u"0"},
    });
}

TEST_F(Defaults, ChannelsHoldChannelsOneAndTwoAndBothVfos)
{
    const auto& ch = d().Channels;
    check({
        {"ch1.RX_Fre", ch[0].RX_Fre, 440.0},
        {"ch1.Name", ch[0].Name.text(), u"Channel 1"},
        {"ch2.Name", ch[1].Name.text(), u"Channel 2"},
        {"VFO A.Name", ch[VfoA].Name.text(), u"Channel VFO A"},
        {"VFO B.Name", ch[VfoB].Name.text(), u"Channel VFO B"},
        {"VFO B.ID", double(ch[VfoB].ID), 4002.0},
        {"ch1.Type", double(ch[0].Type), 1.0},
        {"ch1.Power", double(ch[0].Power), 2.0},
        {"ch1.Dec_DCS", double(ch[0].Dec_DCS), 17.0},
        {"ch1.Define_CTCSS", double(ch[0].Define_CTCSS), 2511.0},
        {"ch1.ScanList", double(ch[0].ScanList), 255.0},
        {"ch1.CC", double(ch[0].CC), 1.0},
        {"ch3.PendingContactRef", double(ch[2].PendingContactRef), -1.0},
        {"ch3.AuxRef", double(ch[2].AuxRef), -1.0},
        {"ch3.ID", double(ch[2].ID), 3.0},
    });
    int inUse = 0;
    for (const auto& c : ch)
        inUse += c.Valid > 0;
    EXPECT_EQ(inUse, 4);
}

TEST_F(Defaults, ListsStartUnusedExceptTheirFirstEntries)
{
    check({
        {"RadioIDs[249].ID", double(d().RadioIDs[249].ID), 250.0},
        {"Zones[0].CurWorkCH_Sub", double(d().Zones[0].CurWorkCH_Sub), 1.0},
        {"Zones[0].CH_Index[249]", double(d().Zones[0].CH_Index[249]), -1.0},
        {"ScanLists[0].LookBackTimeA", double(d().ScanLists[0].Set.Scn_LookBackTimeA), 20.0},
        {"ScanLists[0].LookBackTimeB", double(d().ScanLists[0].Set.Scn_LookBackTimeB), 30.0},
        {"ScanLists[0].DwellTime", double(d().ScanLists[0].Set.Scn_DwellTime), 31.0},
        {"ScanLists[0].CH_Index[0]", double(d().ScanLists[0].CH_Index[0]), -1.0},
        {"Contacts[0].Name", d().Contacts[0].Name.text(), u"Contact 1"},
        {"Contacts[0].City", d().Contacts[0].City.text(), u"Unknown"},
        {"Contacts[0].Call_Type", double(d().Contacts[0].Call_Type), 1.0},
        {"Contacts[0].Code", double(d().Contacts[0].Code), 1.0},
        {"Contacts[9999].Code", double(d().Contacts[9999].Code), 10000.0},
        {"RxContacts[199999].ID", double(d().RxContacts[199999].ID), 200000.0},
        {"Sms[3][7].SmsIndex", double(d().Sms[3][7].SmsIndex), 7.0},
        {"FM[0].RxFre", d().FM[0].RxFre, 88.0},
        {"FM[0].Scan", double(d().FM[0].Scan), 1.0},
        {"FM VFO.Valid", double(d().FM[FmVfo].Valid), 1.0},
        {"FM VFO.Scan", double(d().FM[FmVfo].Scan), 0.0},
        {"GroupLists[0].ContactID[63]", double(d().GroupLists[0].ContactID[63]), -1.0},
        {"Legacy52[49999].ID", double(d().Legacy52[49999].ID), 50000.0},
        {"recordings[49999].Number", double(ctx.recordings[49999].Number), 50000.0},
    });
    auto count = [](const auto& list) {
        int n = 0;
        for (const auto& r : list)
            n += r.Valid > 0;
        return n;
    };
    EXPECT_EQ(count(d().Contacts), 1);
    EXPECT_EQ(count(d().RxContacts), 0);
    EXPECT_EQ(count(d().RadioIDs), 0);
    EXPECT_EQ(count(d().FM), 2);
}

TEST_F(Defaults, TheSnapshotEqualsTheWorkingSet)
{
    EXPECT_EQ(ctx.fileImage->Globe, ctx.working->Globe);
    EXPECT_EQ(ctx.fileImage->Channels, ctx.working->Channels);
    EXPECT_EQ(ctx.fileImage->RxContacts, ctx.working->RxContacts);
}

TEST_F(Defaults, SecondRangeFeedsChannelTwoVfoBAndTheSecondSlotRanges)
{
    ASSERT_TRUE(getBandFreRange(u"UHF{400 - 480 MHz} VHF{136 - 174 MHz}", ctx.band.Limits));
    initAllData(ctx);
    check({
        {"ch1", d().Channels[0].RX_Fre, 440.0},
        {"ch2", d().Channels[1].RX_Fre, 155.0},
        {"VFO A", d().Channels[VfoA].RX_Fre, 440.0},
        {"VFO B", d().Channels[VfoB].RX_Fre, 155.0},
        {"VfoScanFreq2", double(d().Globe.Option.VfoScanFreq2), 136.0},
        {"VfoScanFreq3", double(d().Globe.Option.VfoScanFreq3), 174.0},
        {"AutoRepFreq0", d().OptionEx.AutoRepFreq0, 136.0},
        {"AutoRepFreq1", d().OptionEx.AutoRepFreq1, 174.0},
        {"AutoRepFreq2", d().OptionEx.AutoRepFreq2, 400.0},
    });
}

TEST_F(Defaults, NewCodePlugKeepsFieldsTheDefaultsDoNotName)
{
    ctx.working->PositionZones[3].BarName.assign(u"Home");
    ctx.working->Channels[10].Valid = 1;
    ctx.working->Channels[10].Name.assign(u"Old");
    ctx.working->Aprs.AprsAltitude = 1234;
    initAllData(ctx);
    EXPECT_EQ(d().PositionZones[3].BarName.text(), u"Home");
    EXPECT_EQ(d().Channels[10].Valid, 0);
    EXPECT_EQ(d().Channels[10].Name.text(), u"Old");
    EXPECT_EQ(d().Aprs.AprsAltitude, 1234);
}

TEST(RadioInfo, StartValuesCarryTheDate)
{
    RadioInfoData info;
    initRadioInfo(info, std::chrono::year_month_day{std::chrono::year{2026}, std::chrono::month{3},
                                                    std::chrono::day{7}});
    EXPECT_EQ(info.InfoSerial.text(), u"2026030700000001");
    EXPECT_EQ(info.InfoMark.text(), u"03-1-E-1");
    EXPECT_EQ(info.InfoModel, u"K414RX");
    EXPECT_FALSE(info.InfoDate1.text().empty());
    EXPECT_EQ(info.InfoText.text(), u"");
}

} // namespace
} // namespace qm
