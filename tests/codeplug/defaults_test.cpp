// The new code plug against every value it must start with, area by area.
// It is built over a code plug whose every field holds some other value (as
// File > New finds the one loaded before), so a default of 0 that is not
// set fails as surely as a wrong number.

#include "codeplug/defaults.h"
#include "program/new_code_plug.h"
#include "program/program_context.h"
#include "support/code_plugs.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace qm {
namespace {

// One expected value: a number or a cleaned text.
struct Expect {
    // Field name streamed with any failure, so a row of a long table can be found.
    std::string field;
    // The value read from the code plug; it must hold the same alternative as expected, since
    // check reads it with std::get, which throws std::bad_variant_access on the other alternative.
    std::variant<double, std::u16string> actual;
    std::variant<double, std::u16string> expected;
};

// Compares each row by the kind of its expected value; non-fatal EXPECTs report every wrong row of
// a table rather than stopping at the first.
void check(const std::vector<Expect>& table)
{
    for (const auto& e : table) {
        // Numbers go through EXPECT_DOUBLE_EQ, which allows a few units in the last place, so
        // integer fields widened to double compare exactly and fractional ones such as 321.7 still
        // match.
        if (std::holds_alternative<double>(e.expected))
            EXPECT_DOUBLE_EQ(std::get<double>(e.actual), std::get<double>(e.expected)) << e.field;
        else
            EXPECT_TRUE(std::get<std::u16string>(e.actual) == std::get<std::u16string>(e.expected)) << e.field;
    }
}

// The middles of the two receive ranges of the band used here.
constexpr double Mid0 = 440.0;  // UHF 400 - 480 MHz
// The middles are (400 + 480) / 2 = 440 and (136 + 174) / 2 = 155, matching the band string parsed
// in NewCodePlug.
constexpr double Mid1 = 155.0;  // VHF 136 - 174 MHz

// One new code plug for all the tables, which only read it.
struct NewCodePlug {
    // Nothing writes a Default.ini here, so channels are built from the built-in template.
    test::TempDir folder, config;  // no Default.ini: the built-in template
    ProgramContext ctx{folder.path(), config.path()};

    // The band is parsed before initAllData so that the defaults derived from its limits (band
    // middles, scan and auto-repeater edges) use these ranges.
    NewCodePlug()
    {
        EXPECT_TRUE(getBandFreRange(u"UHF{400 - 480 MHz} VHF{136 - 174 MHz}", ctx.band.Limits));
        // Filling the working set with other values first means any default that initAllData
        // leaves unset shows up as a mismatch, including defaults of zero.
        test::randomizeCodePlug(*ctx.working, 35, 0.5);
        initAllData(ctx);
    }
};

// Every test of the suite reads one code plug built once in SetUpTestSuite, since building and
// randomising a whole data set per test would repeat the same work.
class Defaults : public ::testing::Test {
protected:
    static void SetUpTestSuite() { built = new NewCodePlug; }
    static void TearDownTestSuite()
    {
        // Nulled after deletion so the static pointer never dangles between suites.
        delete built;
        built = nullptr;
    }

    static inline NewCodePlug* built = nullptr;
    // Bound when each test object is constructed, which gtest does after SetUpTestSuite, so built
    // is already set.
    ProgramContext& ctx = built->ctx;
    const DataSet& d() const { return *ctx.working; }
};

TEST_F(Defaults, HeaderAndFileState)
{
    // Band must equal the code chosen for the parsed band, and a new code plug has the default
    // file name with noFileName set to 1.
    check({
        {"Model", d().Globe.Head.Model.text(), u"K414T"},
        {"Version", d().Globe.Head.Version.text(), u"V101"},
        {"Band", double(d().Globe.Head.Band), double(ctx.band.BandCode)},
        {"curFileName", ctx.curFileName, u"new.rdt"},
        {"noFileName", double(ctx.noFileName), 1.0},
    });
}

TEST_F(Defaults, NewDataEmptiesTheClipboard)
{
    // Every clipboard flag is set first, so a second initAllData must clear them; the first and
    // another list type are sampled.
    ctx.clipboard.filled.fill(true);
    initAllData(ctx);
    EXPECT_FALSE(ctx.clipboard.holds(LtChannels));
    EXPECT_FALSE(ctx.clipboard.holds(LtSms2));
}

TEST_F(Defaults, FiveTone)
{
    // The five-tone settings, where every numeric default other than zero must be set explicitly
    // because the set started with other values.
    const Tone5Data& t = d().Globe.Tone5;
    check({
        {"Tone5Mode", double(t.Tone5Mode), 0.0},
        {"UncodeAck", double(t.UncodeAck), 0.0},
        {"UncodeToneSet", double(t.UncodeToneSet), 0.0},
        {"UncodeToneCount", double(t.UncodeToneCount), 0.0},
        {"UncodeToneLong", double(t.UncodeToneLong), 70.0},
        {"EncodeDelay", double(t.EncodeDelay), 20.0},
        {"EndTM", double(t.EndTM), 20.0},
        {"LockOutTM", double(t.LockOutTM), 10.0},
        {"UncodeResetTime", double(t.UncodeResetTime), 10.0},
        {"FirstDelay", double(t.FirstDelay), 20.0},
        {"Beep", double(t.Beep), 0.0},
        {"ANI_InterChar", double(t.ANI_InterChar), 13.0},
        {"StopTimeCode", double(t.StopTimeCode), 0.0},
        {"StopTime", double(t.StopTime), 20.0},
        {"DecodeTime", double(t.DecodeTime), 2.0},
        {"FirstDelayAfterStop", double(t.FirstDelayAfterStop), 0.0},
        {"UncodeTones", t.UncodeTones.text(), u""},
        {"InfoStart.Valid", double(t.InfoStart.Valid), 0.0},
        {"InfoEnd.Valid", double(t.InfoEnd.Valid), 0.0},
    });
    // All 16 decode entries start empty, with no tones and no shown text.
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(testing::Message() << "decode entry " << i + 1);
        const Tone5DecodeEntry& e = t.InfoCode[i];
        check({
            {"CodeType", double(e.CodeType), 0.0},
            {"UncodeAck", double(e.UncodeAck), 0.0},
            {"ToneCount", double(e.ToneCount), 0.0},
            {"Tones", e.Tones.text(), u""},
            {"ToneShow", e.ToneShow.text(), u""},
        });
    }
    // Encode entries are numbered 1 to 100 while stored from index 0, and each starts with the
    // same tone length of 70 as UncodeToneLong.
    for (int n = 1; n <= 100; ++n) {
        SCOPED_TRACE(testing::Message() << "encode entry " << n);
        const Tone5EncodeEntry& e = t.Info[n - 1];
        check({
            {"ID", double(e.ID), double(n)},
            {"Valid", double(e.Valid), 0.0},
            {"CodeType", double(e.CodeType), 0.0},
            {"ToneSet", double(e.ToneSet), 0.0},
            {"ToneCount", double(e.ToneCount), 0.0},
            {"ToneLong", double(e.ToneLong), 70.0},
            {"Tones", e.Tones.text(), u""},
        });
    }
    // The ZVEI1 tones of the digits 0 to F, in tenths of a hertz.
    const int zvei1[16] = {24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300,
                           20000, 22000, 28000, 8100,  9700,  8850,  26000, 9300};
    // Each digit's tone is compared at its index; for example digit 0 expects 24000, that is
    // 2400.0 Hz.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(t.DefineTS[i], zvei1[i]) << "DefineTS " << i;
}

TEST_F(Defaults, Dtmf)
{
    const DTMFData& t = d().Globe.DTMF;
    check({
        {"InterCode", double(t.InterCode), 14.0},
        {"GroupCode", double(t.GroupCode), 10.0},
        {"UncodeAck", double(t.UncodeAck), 0.0},
        {"TM", double(t.TM), 20.0},
        {"EncodeDelay", double(t.EncodeDelay), 20.0},
        {"DECTM", double(t.DECTM), 10.0},
        {"ID", t.ID.text(), u"000"},
        {"Beep", double(t.Beep), 0.0},
        {"ENDTM", double(t.ENDTM), 20.0},
        {"LOCKOUTTM", double(t.LOCKOUTTM), 10.0},
        {"Speed", double(t.Speed), 1.0},
        {"PTTID", double(t.PTTID), 10.0},
        {"D_Code", double(t.D_Code), 10.0},
    });
    // The four named codes and the 16 EncInfo entries are gathered as pointers into the shared set
    // so that one loop checks them all for an empty code of length 0.
    std::vector<std::pair<std::string, const DTMFCodeEntry*>> codes = {
        {"EncStart", &t.EncStart}, {"EncEnd", &t.EncEnd}, {"Kill", &t.Kill}, {"Stun", &t.Stun}};
    for (int i = 0; i < 16; ++i)
        codes.push_back({"EncInfo " + std::to_string(i), &t.EncInfo[i]});
    // The entry's name prefixes each field, such as EncInfo 3.Code, since no SCOPED_TRACE is used
    // here.
    for (const auto& [name, code] : codes) {
        check({
            {name + ".Code", code->Code.text(), u""},
            {name + ".Length", double(code->Length), 0.0},
        });
    }
}

TEST_F(Defaults, TwoTone)
{
    // The two decode tones are fractional frequencies compared as doubles, while the other
    // two-tone settings are integers widened to double.
    const Tone2Data& t = d().Globe.Tone2;
    check({
        {"Decode_FirstTone", t.Decode_FirstTone, 321.7},
        {"Decode_SecondTone", t.Decode_SecondTone, 928.1},
        {"Decode_ACK", double(t.Decode_ACK), 0.0},
        {"Tone1", double(t.Tone1), 5.0},
        {"Tone2", double(t.Tone2), 5.0},
        {"LongTone", double(t.LongTone), 10.0},
        {"Interval", double(t.Interval), 0.0},
        {"ResetTime", double(t.ResetTime), 10.0},
        {"Beep", double(t.Beep), 0.0},
        {"DecodeType", double(t.DecodeType), 0.0},
    });
    // The 24 encode entries are numbered 1 to 24 and start invalid with both tones at zero.
    for (int n = 1; n <= 24; ++n) {
        SCOPED_TRACE(testing::Message() << "encode entry " << n);
        const Tone2EncodeEntry& e = t.Inf[n - 1];
        check({
            {"ID", double(e.ID), double(n)},
            {"Valid", double(e.Valid), 0.0},
            {"FirstTone", e.FirstTone, 0.0},
            {"SecondTone", e.SecondTone, 0.0},
            {"ToneShow", e.ToneShow.text(), u""},
        });
    }
    // The decode list alone is numbered from 0.
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(testing::Message() << "decode entry " << i);
        // The decode entries sit in the data set's own Tone2Decode list, not inside Globe.Tone2,
        // and their IDs equal their index.
        const Tone2_DecodeData& e = d().Tone2Decode[i];
        check({
            {"ID", double(e.ID), double(i)},
            {"Valid", double(e.Valid), 0.0},
            {"FirstTone", e.FirstTone, 0.0},
            {"SecondTone", e.SecondTone, 0.0},
            {"Decode_ACK", double(e.Decode_ACK), 0.0},
            {"ToneShow", e.ToneShow.text(), u""},
        });
    }
}

TEST_F(Defaults, PositionZones)
{
    // All 32 position zones start alike, with zeros except the second byte at 255.
    for (int i = 0; i < 32; ++i) {
        SCOPED_TRACE(testing::Message() << "position zone " << i);
        const ZoneBarsData& z = d().PositionZones[i];
        check({
            {"first byte", double(z.BarKind), 0.0},
            {"second byte", double(z.BarItem), 255.0},
            {"LatiDegree", double(z.LatiDegree), 0.0},
            {"LatiMinInt", double(z.LatiMinInt), 0.0},
            {"LatiMinMark", double(z.LatiMinMark), 0.0},
            {"LatiKind", double(z.LatiKind), 0.0},
            {"LongtiDegree", double(z.LongtiDegree), 0.0},
            {"LongtiMinInt", double(z.LongtiMinInt), 0.0},
            {"LongtiMinMark", double(z.LongtiMinMark), 0.0},
            {"LongtiKind", double(z.LongtiKind), 0.0},
            {"32-bit value", double(z.BarRange), 0.0},
        });
    }
}

TEST_F(Defaults, Options)
{
    // The option block, where most defaults are zero; the PF and P key settings take 0 to 9 in
    // order from PF1_S to P2_L, and the scan edges match the parsed band.
    const OptionData& o = d().Globe.Option;
    check({
        {"Beep", double(o.Beep), 0.0},
        {"DSP", double(o.DSP), 0.0},
        {"KeyLock", double(o.KeyLock), 0.0},
        {"AutoPowerOff", double(o.AutoPowerOff), 0.0},
        {"TOT", double(o.TOT), 0.0},
        {"Language", double(o.Language), 0.0},
        {"StartDspSet", double(o.StartDspSet), 0.0},
        {"Password", double(o.Password), 0.0},
        {"Step", double(o.Step), 1.0},
        {"SQL1", double(o.SQL1), 0.0},
        {"SQL2", double(o.SQL2), 0.0},
        {"PowerSave", double(o.PowerSave), 0.0},
        {"VOX", double(o.VOX), 0.0},
        {"VOX_Delay", double(o.VOX_Delay), 10.0},
        {"ScanType", double(o.ScanType), 0.0},
        {"MicLevel", double(o.MicLevel), 0.0},
        {"PF1_S", double(o.PF1_S), 0.0},
        {"PF2_S", double(o.PF2_S), 1.0},
        {"PF3_S", double(o.PF3_S), 2.0},
        {"P1_S", double(o.P1_S), 3.0},
        {"P2_S", double(o.P2_S), 4.0},
        {"PF1_L", double(o.PF1_L), 5.0},
        {"PF2_L", double(o.PF2_L), 6.0},
        {"PF3_L", double(o.PF3_L), 7.0},
        {"P1_L", double(o.P1_L), 8.0},
        {"P2_L", double(o.P2_L), 9.0},
        {"RMV1", double(o.RMV1), 0.0},
        {"RMV2", double(o.RMV2), 0.0},
        {"STE_Type", double(o.STE_Type), 0.0},
        {"STE_Freq", double(o.STE_Freq), 0.0},
        {"GroupTalkHold", double(o.GroupTalkHold), 1.0},
        {"PersonTalkHold", double(o.PersonTalkHold), 1.0},
        {"PreWave", double(o.PreWave), 5.0},
        {"Preamble", double(o.Preamble), 5.0},
        {"Work_FMCH", double(o.Work_FMCH), 0.0},
        {"FM_VFO", double(o.FM_VFO), 0.0},
        {"Work_Zone1", double(o.Work_Zone1), 0.0},
        {"Work_Zone2", double(o.Work_Zone2), 0.0},
        {"FM_En", double(o.FM_En), 0.0},
        {"Record_En", double(o.Record_En), 0.0},
        {"FailAlarm", double(o.FailAlarm), 0.0},
        {"MonType", double(o.MonType), 0.0},
        {"Lightness", double(o.Lightness), 0.0},
        {"AutoBKLightTime", double(o.AutoBKLightTime), 0.0},
        {"Gps", double(o.Gps), 0.0},
        {"MsgRing", double(o.MsgRing), 0.0},
        {"FreqDis", double(o.FreqDis), 0.0},
        {"FmMon", double(o.FmMon), 0.0},
        {"MainState", double(o.MainState), 0.0},
        {"SubMode", double(o.SubMode), 0.0},
        {"TBST", double(o.TBST), 0.0},
        {"CallRing", double(o.CallRing), 0.0},
        {"TmZone", double(o.TmZone), 0.0},
        {"TalkTips", double(o.TalkTips), 0.0},
        {"OverVoice", double(o.OverVoice), 0.0},
        {"VoxHeadset", double(o.VoxHeadset), 0.0},
        {"Start_Char", o.Start_Char.text(), u"WELCOME"},
        {"Password_Char", o.Password_Char.text(), u""},
        {"Voice_Note", double(o.Voice_Note), 0.0},
        {"SqOnVoice", double(o.SqOnVoice), 0.0},
        {"IdleWait", double(o.IdleWait), 5.0},
        {"MissCallFilter", double(o.MissCallFilter), 0.0},
        {"Boot_Sound", double(o.Boot_Sound), 0.0},
        {"TalkOverPoint", double(o.TalkOverPoint), 0.0},
        {"MaxVol", double(o.MaxVol), 5.0},
        {"DigiStunKillEn", double(o.DigiStunKillEn), 0.0},
        {"RemoteMoniEn", double(o.RemoteMoniEn), 0.0},
        {"GpsReplyEn", double(o.GpsReplyEn), 0.0},
        {"ContactOutSetEn", double(o.ContactOutSetEn), 1.0},
        {"Start_Char2", o.Start_Char2.text(), u"VELMARK"},
        {"PfLongTime", double(o.PfLongTime), 0.0},
        {"VolNoteEn", double(o.VolNoteEn), 0.0},
        {"AutoRepeater", double(o.AutoRepeater), 0.0},
        {"DigiMoni", double(o.DigiMoni), 0.0},
        {"AprsUpDate", double(o.AprsUpDate), 0.0},
        {"AprsTxFreq", o.AprsTxFreq, 445.0},
        {"ManDownWait", double(o.ManDownWait), 0.0},
        {"AnaHoldTime", double(o.AnaHoldTime), 0.0},
        {"DateDisKind", double(o.DateDisKind), 0.0},
        {"VfoScanFreq0", double(o.VfoScanFreq0), 400.0},
        {"VfoScanFreq1", double(o.VfoScanFreq1), 480.0},
        {"VfoScanFreq2", double(o.VfoScanFreq2), 136.0},
        {"VfoScanFreq3", double(o.VfoScanFreq3), 174.0},
        {"UhfAutoRep", double(o.UhfAutoRep), 0.0},
        {"VhfAutoRep", double(o.VhfAutoRep), 0.0},
        {"CurTalkPathHold", double(o.CurTalkPathHold), 0.0},
        {"PriZoneA", double(o.PriZoneA), 0.0},
        {"PriZoneB", double(o.PriZoneB), 0.0},
        {"EnSoundEffect", double(o.EnSoundEffect), 0.0},
        {"MsgOacsuSet", double(o.MsgOacsuSet), 0.0},
        {"DigiMoniCc", double(o.DigiMoniCc), 0.0},
        {"DigiMoniId", double(o.DigiMoniId), 0.0},
        {"DigiMoniSlot", double(o.DigiMoniSlot), 0.0},
        {"LastCallDis", double(o.LastCallDis), 0.0},
        {"EarMaxVol", double(o.EarMaxVol), 0.0},
        {"GpsTextUsed", double(o.GpsTextUsed), 0.0},
        {"RecordDelay", double(o.RecordDelay), 0.0},
        {"CallModeDisKind", double(o.CallModeDisKind), 0.0},
        {"BlueToothOn", double(o.BlueToothOn), 0.0},
        {"MicInBlueTooth", double(o.MicInBlueTooth), 0.0},
        {"SpkInBlueTooth", double(o.SpkInBlueTooth), 0.0},
        {"WtRecordNote", double(o.WtRecordNote), 0.0},
        {"MeasurePeriod", double(o.MeasurePeriod), 5.0},
        {"BhtMicGain", double(o.BhtMicGain), 3.0},
        {"BhtSpkGain", double(o.BhtSpkGain), 1.0},
        {"ChanNumDisKind", double(o.ChanNumDisKind), 0.0},
        {"MenuDisWorkContact", double(o.MenuDisWorkContact), 0.0},
        {"WanderPerod", double(o.WanderPerod), 0.0},
        {"LockFlags", double(o.LockFlags), 0.0},
        {"WanderEffectWait", double(o.WanderEffectWait), 0.0},
        {"DisplayFlags", double(o.DisplayFlags), 0.0},
        {"GpsExampleText", d().GpsExampleText.text(), u""},
    });

    // Tunes of tones at entries 0, 2 and 4, pauses at 1 and 3, 100 ms each.
    const std::pair<const char*, const std::array<ToneTipEntry, 5>*> tunes[] = {
        {"S", &d().ToneTips.S}, {"E", &d().ToneTips.E}, {"O", &d().ToneTips.O},
        {"ToneTip4", &d().ToneTips.ToneTip4}, {"ToneTip5", &d().ToneTips.ToneTip5}};
    // The tone of each tune, indexed as tunes is: S 1000, E 2000, the others 3000.
    const double tones[] = {1000, 2000, 3000, 3000, 3000};
    for (int t = 0; t < 5; ++t) {
        for (int i = 0; i < 5; ++i) {
            const ToneTipEntry& e = (*tunes[t].second)[i];
            const std::string name = std::string(tunes[t].first) + "[" + std::to_string(i) + "]";
            // Even entries carry the tune's tone and odd ones are pauses at 0, each lasting 100;
            // for example E[2] expects 2000 and E[3] expects 0.
            check({
                {name + ".Freq", double(e.Freq), i % 2 == 0 ? tones[t] : 0.0},
                {name + ".Time", double(e.Time), 100.0},
            });
        }
    }
}

TEST_F(Defaults, FurtherOptionsAndTalkerAlias)
{
    // The auto-repeater edges run VHF then UHF (136, 174, 400, 480), the reverse of the
    // VfoScanFreq order in the option block.
    const OptionDataEx& x = d().OptionEx;
    check({
        {"AutoRepFreq0", x.AutoRepFreq0, 136.0},
        {"AutoRepFreq1", x.AutoRepFreq1, 174.0},
        {"AutoRepFreq2", x.AutoRepFreq2, 400.0},
        {"AutoRepFreq3", x.AutoRepFreq3, 480.0},
        {"AutoRepeaterB", double(x.AutoRepeaterB), 0.0},
        {"BookOwnId", double(x.BookOwnId), 0.0},
        {"AprsDistanceDis", double(x.AprsDistanceDis), 0.0},
        {"StartChUse", double(x.StartChUse), 0.0},
        {"StartZone1", double(x.StartZone1), 0.0},
        {"StartZone2", double(x.StartZone2), 0.0},
        {"StartCurChan1", double(x.StartCurChan1), 0.0},
        {"StartCurChan2", double(x.StartCurChan2), 0.0},
        {"MenuLowPower", double(x.MenuLowPower), 0.0},
        {"BsModeCheck", double(x.BsModeCheck), 0.0},
        {"TimeBsCheck", double(x.TimeBsCheck), 0.0},
        {"BsCheckTimes", double(x.BsCheckTimes), 0.0},
        {"FixRomanStartOp", double(x.FixRomanStartOp), 0.0},
        {"TxDimWait", double(x.TxDimWait), 0.0},
        {"DiviDisEn", double(x.DiviDisEn), 0.0},
        {"LastHeardChanSet", double(x.LastHeardChanSet), 0.0},
        {"ChanNameColour", double(x.ChanNameColour), 0.0},
        {"OutRepNote", double(x.OutRepNote), 0.0},
        {"RxDimWait", double(x.RxDimWait), 0.0},
        {"TimeRoamOn", double(x.TimeRoamOn), 0.0},
        {"CurRoamZone", double(x.CurRoamZone), 0.0},
        {"RoamEffectChanDis", double(x.RoamEffectChanDis), 0.0},
        {"FixTimeMute", double(x.FixTimeMute), 0.0},
        {"ComVersion", double(x.ComVersion), 0.0},
        {"OutNoteTimes", double(x.OutNoteTimes), 0.0},
        {"StartTestGps", double(x.StartTestGps), 0.0},
        {"StartResetEn", double(x.StartResetEn), 1.0},
        // Further option bytes by number.
        {"BtHoldTime (byte 1)", double(x.BtHoldTime()), 10.0},
        {"BtRxDelay (byte 2)", double(x.BtRxDelay()), 2.0},
        {"BtSleepTime (byte 9)", double(x.BtSleepTime()), 1.0},
        {"SteTime (byte 11)", double(x.SteTime()), 25.0},
        // Byte 49 of the radio's numbering, which counts a spare byte after
        // byte 12 that the stored form leaves out.
        {"EncryptionType", double(x.EncryptionType()), 1.0},
        {"SctTxTalkAliasEn", double(d().TxAlias.SctTxTalkAliasEn), 0.0},
        {"SctTxTalkAliasKind", double(d().TxAlias.SctTxTalkAliasKind), 0.0},
        {"ExTxTalkAliasName", d().TxAlias.ExTxTalkAliasName.text(), u""},
    });
}

TEST_F(Defaults, Aprs)
{
    const APRSData& a = d().Aprs;
    // The position defaults are 23 and 113 degrees with zero minutes, and the text fields must
    // equal the listed call signs and path exactly.
    check({
        {"AprsUpDate", double(a.AprsUpDate), 0.0},
        {"AprsTxFreq", a.AprsTxFreq, 145.0},
        {"AprsTxDelay", double(a.AprsTxDelay), 0.0},
        {"AprsTxCdt", double(a.AprsTxCdt), 0.0},
        {"AprsCtc", double(a.AprsCtc), 0.0},
        {"AprsDcs", double(a.AprsDcs), 17.0},
        {"AprsTxSpace", double(a.AprsTxSpace), 0.0},
        {"AprsFixTime", double(a.AprsFixTime), 0.0},
        {"AprsBeep", double(a.AprsBeep), 0.0},
        {"FixPoinsion", double(a.FixPoinsion), 0.0},
        {"LatiDegree", double(a.LatiDegree), 23.0},
        {"LatiMinInt", double(a.LatiMinInt), 0.0},
        {"LatiMinMark", double(a.LatiMinMark), 0.0},
        {"LatiKind", double(a.LatiKind), 0.0},
        {"LongtiDegree", double(a.LongtiDegree), 113.0},
        {"LongtiMinInt", double(a.LongtiMinInt), 0.0},
        {"LongtiMinMark", double(a.LongtiMinMark), 0.0},
        {"LongtiKind", double(a.LongtiKind), 0.0},
        {"DestAdd", a.DestAdd.text(), u"APZX19"},
        {"DestId", double(a.DestId), 0.0},
        {"SourceAdd", a.SourceAdd.text(), u"ZZ9QRT"},
        {"SourceId", double(a.SourceId), 0.0},
        {"GateAdd", a.GateAdd.text(), u"WIDE1-1,WIDE2-1"},
        {"GpsTable", a.GpsTable.text(), u"/"},
        {"GpsIcon", a.GpsIcon.text(), u"["},
        {"AprsTxPower", double(a.AprsTxPower), 0.0},
        {"AprsPrewave", double(a.AprsPrewave), 0.0},
        {"AprsUpKind", double(a.AprsUpKind), 0.0},
        {"DigiAprsUpDate", double(a.DigiAprsUpDate), 0.0},
        {"DigiUpNum", double(a.DigiUpNum), 1.0},
        {"DigiUpId", double(a.DigiUpId), 1.0},
        {"DigiUpAttr", double(a.DigiUpAttr), 0.0},
        {"AprsRoamSet", double(a.AprsRoamSet), 0.0},
        {"the first byte after DigiAprsSlot", double(a.AprsBsEnWait), 0.0},
        {"the second byte after DigiAprsSlot", double(a.AprsCheckFlag), 0.0},
    });
    // Only required to be non-empty, so any wording of the default text passes.
    EXPECT_FALSE(a.AprsTxText.text().empty()) << "a short comment";
    // The eight digital upload slots start at zero in each of their five parallel arrays.
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        check({
            {"DigiUpChan", double(a.DigiUpChan[k]), 0.0},
            {"DigiAprsSlot", double(a.DigiAprsSlot[k]), 0.0},
            {"32-bit values", double(a.DigiUpTg[k]), 0.0},
            {"bytes", double(a.DigiUpCallType[k]), 0.0},
            {"64-bit floats", a.AnaAprsFreq[k], 0.0},
        });
    }
    // The 32 call list entries start disabled with empty call signs and SSID 16.
    for (int i = 0; i < 32; ++i) {
        SCOPED_TRACE(testing::Message() << "list entry " << i);
        check({
            {"first value", double(a.AprsCallList[i].Enable), 0.0},
            {"text", a.AprsCallList[i].CallSign.text(), u""},
            {"last value", double(a.AprsCallList[i].SSID), 16.0},
        });
    }
}

TEST_F(Defaults, Roaming)
{
    // The first roaming channel receives at the UHF middle and transmits 0.1 lower, 440.0 and
    // 439.9 with this band.
    check({
        {"channel 1 Valid", double(d().RoamChannels[0].Valid), 1.0},
        {"channel 1 RX_Freq", d().RoamChannels[0].RX_Freq, Mid0},
        {"channel 1 TX_Freq", d().RoamChannels[0].TX_Freq, Mid0 - 0.1},
        {"channel 1 Slot", double(d().RoamChannels[0].Slot), 0.0},
        {"channel 1 CC", double(d().RoamChannels[0].CC), 0.0},
        {"channel 1 WCName", d().RoamChannels[0].WCName.text(), u"Roam Channel 1"},
        {"zone 1 Valid", double(d().RoamZones[0].Valid), 1.0},
        {"zone 1 Name", d().RoamZones[0].Name.text(), u"Roam Zone 1"},
        {"zone 1 RomaCH_Count", double(d().RoamZones[0].RomaCH_Count), 1.0},
        {"zone 1 RomaCH_Index[0]", double(d().RoamZones[0].RomaCH_Index[0]), 0.0},
    });
    for (int i = 1; i < RoamChannelCount; ++i)
        EXPECT_EQ(d().RoamChannels[i].Valid, 0) << "roaming channel " << i + 1;
    // Every roaming zone is numbered index + 1, zone 1 included, but only zones after the first
    // must be invalid.
    for (int i = 0; i < RoamZoneCount; ++i) {
        EXPECT_EQ(d().RoamZones[i].ID, i + 1);
        if (i > 0) {
            EXPECT_EQ(d().RoamZones[i].Valid, 0) << "roaming zone " << i + 1;
        }
    }
}

TEST_F(Defaults, Alarm)
{
    const AlarmData& a = d().Globe.Alarm;
    // The analogue and digital alarm timings mirror each other (20, 31, 31), and DigiChan starts
    // at 1 while AnaChan starts at 0.
    check({
        {"AnaKind", double(a.AnaKind), 0.0},
        {"ToneType", double(a.ToneType), 0.0},
        {"Tone_ID", double(a.Tone_ID), 0.0},
        {"Time", double(a.Time), 20.0},
        {"Tx_Time", double(a.Tx_Time), 31.0},
        {"Rx_Time", double(a.Rx_Time), 31.0},
        {"AnaChan", double(a.AnaChan), 0.0},
        {"Set", double(a.Set), 0.0},
        {"Cycle", double(a.Cycle), 0.0},
        {"DigiKind", double(a.DigiKind), 0.0},
        {"DigiChan", double(a.DigiChan), 1.0},
        {"Digi_Time", double(a.Digi_Time), 20.0},
        {"Digi_Tx_Time", double(a.Digi_Tx_Time), 31.0},
        {"Digi_Rx_Time", double(a.Digi_Rx_Time), 31.0},
        {"Digi_Set", double(a.Digi_Set), 0.0},
        {"Digi_Cycle", double(a.Digi_Cycle), 0.0},
        {"AloneTime", double(a.AloneTime), 0.0},
        {"AloneProTime", double(a.AloneProTime), 0.0},
        {"AloneAck", double(a.AloneAck), 0.0},
        {"DigiAlarmRevEn", double(a.DigiAlarmRevEn), 0.0},
        {"call Call_Type", double(a.CallTarget.Call_Type), 0.0},
        {"call Name", a.CallTarget.Name.text(), u""},
        {"call City", a.CallTarget.City.text(), u""},
        {"call Code", double(a.CallTarget.Code), 0.0},
        {"call Ring", double(a.CallTarget.Ring), 0.0},
        {"AlarmSms", a.AlarmSms.text(), u""},
        {"StunSms", a.StunSms.text(), u""},
        {"KillSms", a.KillSms.text(), u""},
        {"WakeSms", a.WakeSms.text(), u""},
    });
}

TEST_F(Defaults, OneTouchKeys)
{
    const OneKeyData& k = d().Globe.OneKey;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(testing::Message() << "quick call " << i);
        // The four quick calls start with kind and call ID at zero.
        check({{"Kind", double(k.Q_Call[i].Kind), 0.0}, {"Call_ID", double(k.Q_Call[i].Call_ID), 0.0}});
    }
    // The 32 short texts are numbered 1 to 32 and start invalid and empty.
    for (int i = 0; i < 32; ++i) {
        SCOPED_TRACE(testing::Message() << "text " << i);
        check({
            {"Valid", double(k.S_Content[i].Valid), 0.0},
            {"ID", double(k.S_Content[i].ID), double(i + 1)},
            {"Content", k.S_Content[i].Content.text(), u""},
        });
    }
    // MenuType cycles through 1 to 13: keys 0 to 12 get 1 to 13, key 13 gets 1 again and key 17
    // gets 5; both key references start at -1.
    for (int i = 0; i < 18; ++i) {
        SCOPED_TRACE(testing::Message() << "key " << i);
        const OneKeyEntry& e = k.OneKeys[i];
        check({
            {"Kind", double(e.Kind), 1.0},
            {"MenuType", double(e.MenuType), double(i % 13 + 1)},
            {"CallAttr", double(e.CallAttr), 1.0},
            {"CallList", double(e.CallList), 0.0},
            {"CallKind", double(e.CallKind), 0.0},
            {"Content_ID", double(e.Content_ID), 0.0},
            {"KeyRefA", double(e.KeyRefA), -1.0},
            {"KeyRefB", double(e.KeyRefB), -1.0},
        });
    }
}

TEST_F(Defaults, CodePairsAndKeys)
{
    // Both halves of every code pair start at 65535.
    for (int i = 0; i < CodePairCount; ++i) {
        EXPECT_EQ(d().CodePairs[i].Code_N, 65535) << i;
        EXPECT_EQ(d().CodePairs[i].Code_E, 65535) << i;
    }
    // The AES and ARC4 tables are checked in one loop over AesKeyCount, and each key's text starts
    // as the single character 0.
    for (int i = 0; i < AesKeyCount; ++i) {
        SCOPED_TRACE(testing::Message() << "key " << i);
        check({
            {"AES KeySet", double(d().AesKeys[i].KeySet), 0.0},
            {"AES KeyNo", double(d().AesKeys[i].KeyNo), 0.0},
            {"AES key text", d().AesKeys[i].KeyText.text(), u"0"},
            {"AES KeyOpt", double(d().AesKeys[i].KeyOpt), 0.0},
            {"ARC4 KeySet", double(d().Arc4Keys[i].KeySet), 0.0},
            {"ARC4 KeyNo", double(d().Arc4Keys[i].KeyNo), 0.0},
            {"ARC4 key text", d().Arc4Keys[i].KeyText.text(), u"0"},
        });
    }
}

TEST_F(Defaults, ChannelsOneAndTwoAndBothVfosFromTheTemplate)
{
    const auto& ch = d().Channels;
    // Slot, receive frequency, name.
    const std::tuple<int, double, std::u16string> placed[] = {
        {0, Mid0, u"Channel 1"}, {1, Mid1, u"Channel 2"}, {VfoA, Mid0, u"Channel VFO A"}, {VfoB, Mid1, u"Channel VFO B"}};
    for (const auto& [slot, rx, name] : placed) {
        SCOPED_TRACE(testing::Message() << "slot " << slot);
        const ChannelData& c = ch[slot];
        check({
            {"ID", double(c.ID), double(slot + 1)},
            {"Valid", double(c.Valid), 1.0},
            {"RX_Fre", c.RX_Fre, rx},
            {"Dup", double(c.Dup), 0.0},
            {"Offset_Fre", c.Offset_Fre, 0.0},
            {"Name", c.Name.text(), name},
            // The built-in template.
            {"Type", double(c.Type), 1.0},
            {"Power", double(c.Power), 2.0},
            {"WN", double(c.WN), 0.0},
            {"Invert", double(c.Invert), 0.0},
            {"OVIE", double(c.OVIE), 0.0},
            {"OacsuSet", double(c.OacsuSet), 0.0},
            {"TalkAround", double(c.TalkAround), 0.0},
            {"Dec_Type", double(c.Dec_Type), 0.0},
            {"Dec_CTCSS", double(c.Dec_CTCSS), 0.0},
            {"Enc_Type", double(c.Enc_Type), 0.0},
            {"Enc_CTCSS", double(c.Enc_CTCSS), 0.0},
            {"Dec_DCS", double(c.Dec_DCS), 17.0},
            {"Enc_DCS", double(c.Enc_DCS), 17.0},
            {"Define_CTCSS", double(c.Define_CTCSS), 2511.0},
            {"Call_ID", double(c.Call_ID), 0.0},
            {"Own_ID", double(c.Own_ID), 0.0},
            {"Ptt_ID", double(c.Ptt_ID), 0.0},
            {"RepLock", double(c.RepLock), 0.0},
            {"SQLCON", double(c.SQLCON), 0.0},
            {"ScanList", double(c.ScanList), 255.0},
            {"GroupID", double(c.GroupID), 0.0},
            {"RPGA", double(c.RPGA), 0.0},
            {"RPGRCODE_2T", double(c.RPGRCODE_2T), 0.0},
            {"RPGRCODE_5T", double(c.RPGRCODE_5T), 0.0},
            {"DTMFCode", double(c.DTMFCode), 0.0},
            {"CC", double(c.CC), 1.0},
            {"Slot", double(c.Slot), 0.0},
            {"TDMA", double(c.TDMA), 0.0},
            {"TRUNK", double(c.TRUNK), 0.0},
            {"BS_Mode", double(c.BS_Mode), 0.0},
            {"EMG_Key", double(c.EMG_Key), 0.0},
            {"Alone", double(c.Alone), 0.0},
            {"EMG_Kind", double(c.EMG_Kind), 0.0},
            {"link_measure", double(c.link_measure), 0.0},
            {"simplex", double(c.simplex), 0.0},
            {"AprsUpKind", double(c.AprsUpKind), 0.0},
            {"AprsUpDate", double(c.AprsUpDate), 0.0},
            {"DigiAprsUpDate", double(c.DigiAprsUpDate), 0.0},
            {"DigiAprsUpNum", double(c.DigiAprsUpNum), 0.0},
            {"Offset_Fre_Ex", double(c.Offset_Fre_Ex), 0.0},
            {"CurRoamZone", double(c.CurRoamZone), 0.0},
            {"Response", double(c.Response), 0.0},
            {"roam_forbid", double(c.roam_forbid), 0.0},
        });
    }
    // Every channel is numbered by its slot; the loop then skips slots 0 and 1 and every slot from
    // ChannelRows on, so only ordinary rows 2 onwards must be invalid with both references at -1.
    for (int i = 0; i < ChannelCount; ++i) {
        const ChannelData& c = ch[i];
        EXPECT_EQ(c.ID, i + 1) << i;
        if (i == 0 || i == 1 || i >= ChannelRows)
            continue;
        // ASSERT stops at the first wrong channel, so a default missing from every row reports
        // once instead of thousands of times.
        ASSERT_EQ(c.Valid, 0) << i;
        ASSERT_EQ(c.PendingContactRef, -1) << i;
        ASSERT_EQ(c.AuxRef, -1) << i;
    }
}

TEST_F(Defaults, ListsStartUnused)
{
    for (int i = 0; i < RadioIdCount; ++i) {
        ASSERT_EQ(d().RadioIDs[i].ID, i + 1) << i;
        ASSERT_EQ(d().RadioIDs[i].Valid, 0) << i;
    }
    // Zones start invalid and empty, with CurWorkCH_Sub at 1 and every member index at -1.
    for (int i = 0; i < ZoneCount; ++i) {
        SCOPED_TRACE(testing::Message() << "zone " << i);
        const ZoneData& z = d().Zones[i];
        check({
            {"ID", double(z.ID), double(i + 1)},
            {"Valid", double(z.Valid), 0.0},
            {"CHs", double(z.CHs), 0.0},
            {"CurWorkCH", double(z.CurWorkCH), 0.0},
            {"CurWorkCH_Sub", double(z.CurWorkCH_Sub), 1.0},
            {"ZoneName", z.ZoneName.text(), u""},
        });
        for (int k = 0; k < ZoneData::MaxMembers; ++k)
            ASSERT_EQ(z.CH_Index[k], -1) << k;
    }
    // Scan lists start invalid, with lookback times of 20 and 30, dropout and dwell of 31, and
    // every member index at -1.
    for (int i = 0; i < ScanListCount; ++i) {
        SCOPED_TRACE(testing::Message() << "scan list " << i);
        const ScanData& s = d().ScanLists[i];
        check({
            {"ID", double(s.ID), double(i + 1)},
            {"Valid", double(s.Valid), 0.0},
            {"CHs", double(s.CHs), 0.0},
            {"Name", s.Name.text(), u""},
            {"Scn_Mode", double(s.Set.Scn_Mode), 0.0},
            {"Scn_PriorityCh", double(s.Set.Scn_PriorityCh), 0.0},
            {"Scn_PriorityCH1", double(s.Set.Scn_PriorityCH1), 0.0},
            {"Scn_PriorityCH2", double(s.Set.Scn_PriorityCH2), 0.0},
            {"Scn_RevertCh", double(s.Set.Scn_RevertCh), 0.0},
            {"Scn_LookBackTimeA", double(s.Set.Scn_LookBackTimeA), 20.0},
            {"Scn_LookBackTimeB", double(s.Set.Scn_LookBackTimeB), 30.0},
            {"Scn_DropoutDelay", double(s.Set.Scn_DropoutDelay), 31.0},
            {"Scn_DwellTime", double(s.Set.Scn_DwellTime), 31.0},
        });
        for (int k = 0; k < ScanData::MaxMembers; ++k)
            ASSERT_EQ(s.CH_Index[k], -1) << k;
    }
    for (int i = 0; i < AddressBookCount; ++i) {
        SCOPED_TRACE(testing::Message() << "address book " << i);
        const CBData& e = d().AddressBook[i];
        check({
            {"ID", double(e.ID), double(i + 1)},
            {"Valid", double(e.Valid), 0.0},
            {"CallID", e.CallID.text(), u""},
            {"Num", double(e.Num), 0.0},
            {"CBName", e.CBName.text(), u""},
        });
    }
    // Each of the legacy lists is numbered from 1 within itself, as the SMS lists are below.
    for (int list = 0; list < Legacy44ListCount; ++list) {
        for (int i = 0; i < Legacy44Count; ++i) {
            ASSERT_EQ(d().Legacy44[list][i].ID, i + 1) << list << " " << i;
            ASSERT_EQ(d().Legacy44[list][i].Valid, 0) << list << " " << i;
        }
    }
    for (int i = 0; i < Legacy52Count; ++i) {
        ASSERT_EQ(d().Legacy52[i].ID, i + 1) << i;
        ASSERT_EQ(d().Legacy52[i].Valid, 0) << i;
    }
    for (int list = 0; list < SmsListCount; ++list) {
        for (int i = 0; i < SmsCount; ++i) {
            ASSERT_EQ(d().Sms[list][i].ID, i + 1) << list << " " << i;
            ASSERT_EQ(d().Sms[list][i].Valid, 0) << list << " " << i;
        }
    }
    // The prepared SMS entries point at their own index from 0, unlike the IDs, which count from
    // 1.
    for (int i = 0; i < SmsCount; ++i)
        ASSERT_EQ(d().preparedSms()[i].SmsIndex, i) << i;
    for (int i = 0; i < GroupListCount; ++i) {
        SCOPED_TRACE(testing::Message() << "group list " << i);
        const GCallData& g = d().GroupLists[i];
        check({
            {"ID", double(g.ID), double(i + 1)},
            {"Valid", double(g.Valid), 0.0},
            {"G_Name", g.G_Name.text(), u""},
            {"G_Count", double(g.G_Count), 0.0},
        });
        // Group lists start with no members, every contact slot at -1.
        for (int k = 0; k < GCallData::MaxMembers; ++k)
            ASSERT_EQ(g.ContactID[k], -1) << k;
    }
    for (int i = 0; i < AutoRepFreqCount; ++i)
        ASSERT_EQ(d().AutoRepFreqs[i], 0.0) << i;
}

TEST_F(Defaults, ContactsHoldOnlyContactOne)
{
    // The fields both contact lists share: ID and Code both equal index + 1, and the rest start
    // zero or empty.
    auto checkContact = [](const ContactData& c, int i) {
        check({
            {"ID", double(c.ID), double(i + 1)},
            {"Code", double(c.Code), double(i + 1)},
            {"Ring", double(c.Ring), 0.0},
            {"MyFriend", double(c.MyFriend), 0.0},
            {"CallSign", c.CallSign.text(), u""},
            {"Prov", c.Prov.text(), u""},
            {"Country", c.Country.text(), u""},
            {"Remarks", c.Remarks.text(), u""},
        });
    };
    for (int i = 0; i < ContactCount; ++i) {
        SCOPED_TRACE(testing::Message() << "contact " << i);
        const ContactData& c = d().Contacts[i];
        checkContact(c, i);
        // Only the first contact is valid, with call type 1, the name Contact 1 and the city
        // Unknown.
        const bool first = i == 0;
        check({
            {"Valid", double(c.Valid), first ? 1.0 : 0.0},
            {"Call_Type", double(c.Call_Type), first ? 1.0 : 0.0},
            {"Name", c.Name.text(), first ? u"Contact 1" : u""},
            {"City", c.City.text(), first ? u"Unknown" : u""},
        });
        // Returning at the first failing contact keeps a fault common to every entry from flooding
        // the output.
        if (HasFailure())
            return;
    }
    for (int i = 0; i < RxContactCount; ++i) {
        SCOPED_TRACE(testing::Message() << "received contact " << i);
        const ContactData& c = d().RxContacts[i];
        checkContact(c, i);
        check({
            {"Valid", double(c.Valid), 0.0},
            {"Call_Type", double(c.Call_Type), 0.0},
            {"Name", c.Name.text(), u""},
            {"City", c.City.text(), u""},
        });
        if (HasFailure())
            return;
    }
}

TEST_F(Defaults, FmChannelOneAndTheFmVfo)
{
    // FM entry 1 and the FM VFO entry are the valid ones, both at 88.0, and only entry 1 is marked
    // for scanning.
    for (int i = 0; i < FmCount; ++i) {
        SCOPED_TRACE(testing::Message() << "FM " << i);
        const FMData& f = d().FM[i];
        const bool first = i == 0;
        const bool vfo = i == FmVfo;
        check({
            {"ID", double(f.ID), double(i + 1)},
            {"Valid", double(f.Valid), first || vfo ? 1.0 : 0.0},
            {"Scan", double(f.Scan), first ? 1.0 : 0.0},
        });
        if (first || vfo) {
            EXPECT_EQ(f.RxFre, 88.0);
        }
    }
}

TEST_F(Defaults, TheSnapshotEqualsTheWorkingSet)
{
    // The position zones are never copied between the sets.
    auto snapshot = std::make_unique<DataSet>(*ctx.fileImage);
    // Position zones are overwritten from the working set before comparing, since the snapshot
    // does not carry them.
    snapshot->PositionZones = ctx.working->PositionZones;
    EXPECT_TRUE(test::equalDataSets(*snapshot, *ctx.working));
}

// With one UHF range only, both channels take its middle, and the first auto-repeater edge takes
// the UHF lower edge of 400 instead of 136.
TEST(DefaultsOfOneRange, ChannelsOneAndTwoShareTheFrequency)
{
    test::TempDir folder, config;
    ProgramContext ctx{folder.path(), config.path()};
    ASSERT_TRUE(getBandFreRange(u"UHF{400 - 480 MHz}", ctx.band.Limits));
    initAllData(ctx);
    EXPECT_EQ(ctx.working->Channels[0].RX_Fre, 440.0);
    EXPECT_EQ(ctx.working->Channels[1].RX_Fre, 440.0);
    EXPECT_EQ(ctx.working->OptionEx.AutoRepFreq0, 400.0);
}

// Defaults are laid over an existing code plug here, without randomising, to show which fields
// initAllData leaves alone.
TEST(DefaultsOverAnOldCodePlug, KeepFieldsTheDefaultsDoNotName)
{
    test::TempDir folder, config;
    ProgramContext ctx{folder.path(), config.path()};
    ctx.working->PositionZones[3].BarName.assign(u"Home");
    ctx.working->Channels[10].Valid = 1;
    ctx.working->Channels[10].Name.assign(u"Old");
    ctx.working->Aprs.AprsAltitude = 1234;
    initAllData(ctx);
    EXPECT_EQ(ctx.working->PositionZones[3].BarName.text(), u"Home");
    // The channel's Valid flag is reset while its old name stays, so a reused slot keeps text that
    // no default names.
    EXPECT_EQ(ctx.working->Channels[10].Valid, 0);
    EXPECT_EQ(ctx.working->Channels[10].Name.text(), u"Old");
    EXPECT_EQ(ctx.working->Aprs.AprsAltitude, 1234);
}

TEST(RadioInfo, StartValuesCarryTheDate)
{
    // Every field is given some other value first, so initRadioInfo must reset each one rather
    // than leave it.
    RadioInfoData info;
    info.InfoFlag = 1;
    info.InfoNumber = 9;
    info.InfoText.assign(u"old");
    info.InfoText2.assign(u"old");
    info.InfoText3.assign(u"old");
    info.InfoIdText = u"old";
    // The serial is built from the given date's year, month and day digits followed by 00000001,
    // so it only changes with the date passed in.
    initRadioInfo(info, std::chrono::year_month_day{std::chrono::year{2026}, std::chrono::month{3},
                                                    std::chrono::day{7}});
    check({
        {"InfoFlag", double(info.InfoFlag), 0.0},
        {"InfoSerial", info.InfoSerial.text(), u"2026030700000001"},
        {"InfoText", info.InfoText.text(), u""},
        {"InfoText2", info.InfoText2.text(), u""},
        {"InfoText3", info.InfoText3.text(), u""},
        {"InfoMark", info.InfoMark.text(), u"03-1-E-1"},
        {"InfoNumber", double(info.InfoNumber), 0.0},
        {"InfoModel", info.InfoModel, u"K414RX"},
        {"InfoIdText", info.InfoIdText, u""},
    });
    // The date in the system's short form.
    for (const auto* date : {&info.InfoDate1, &info.InfoDate2, &info.InfoDate3, &info.InfoDate4}) {
        // The exact text follows the system's short date format, so the four dates are only
        // required to be non-empty and equal to each other.
        EXPECT_FALSE(date->text().empty());
        EXPECT_EQ(date->text(), info.InfoDate1.text());
    }
}

} // namespace
} // namespace qm
