/*
 * Maps the main settings area onto the option data, part of the extension options, tone tunes S, E
 * and O, and the DTMF speed. One template walk serves a writer, a reader and a fitter. The data
 * parts are bundled in a struct of references, so all three see the same fields. The writer works
 * on a copy of the main options, so anything the walk changes in them stays in the copy. The
 * extension options, the tunes and the DTMF speed are passed directly.
 */
#include "radio/image/main_settings_area.h"

#include "radio/image/radio_areas.h"
#include "radio/image/record_io.h"

namespace qm {

namespace {

// The parts of the data set the area carries.
struct MainSettings {
    OptionData& o;
    OptionDataEx& ex;
    OptionToneTips& tips;
    std::int16_t& dtmfSpeed;
};

// Index bytes: 1-based choices stored 0-based, 255 for none; the reader
// takes 0..249.
constexpr int ReadLast = 249;

template <class IO>
void mainSettings(IO& io, MainSettings p)
{
    OptionData& o = p.o;
    OptionDataEx& ex = p.ex;
    io.byte(0x00, o.Beep);
    io.byte(0x01, o.DSP);
    io.byte(0x02, o.KeyLock);
    io.byte(0x03, o.AutoPowerOff);
    io.byte(0x04, o.TOT);
    io.byte(0x05, o.Language);
    io.byte(0x06, o.StartDspSet);
    io.byte(0x07, o.Password);
    io.byte(0x08, o.Step);
    io.byte(0x09, o.SQL1);
    io.byte(0x0A, o.SQL2);
    io.byte(0x0B, o.PowerSave);
    io.byte(0x0C, o.VOX);
    io.byte(0x0D, o.VOX_Delay);
    io.byte(0x0E, o.ScanType);
    io.byte(0x0F, o.MicLevel);
    io.byte(0x10, o.PF1_S);
    io.byte(0x11, o.PF2_S);
    io.byte(0x12, o.PF3_S);
    io.byte(0x13, o.P1_S);
    io.byte(0x14, o.P2_S);
    io.byte(0x15, o.RMV1);
    io.byte(0x16, o.RMV2);
    io.byte(0x17, o.STE_Type);
    io.byte(0x18, o.STE_Freq);
    io.byte(0x19, o.GroupTalkHold);
    io.byte(0x1A, o.PersonTalkHold);
    io.byte(0x1B, o.PreWave);
    io.byte(0x1C, o.Preamble);
    io.byte(0x1D, o.Work_FMCH);
    io.byte(0x1E, o.FM_VFO);
    io.byte(0x1F, o.Work_Zone1);
    io.byte(0x20, o.Work_Zone2);
    io.sentAsZero(0x21, o.FM_En);
    io.byte(0x22, o.Record_En);
    io.byte(0x23, p.dtmfSpeed);
    io.byte(0x24, o.FailAlarm);
    io.byte(0x25, o.MonType);
    io.byte(0x26, o.Lightness);
    io.byte(0x27, o.AutoBKLightTime);
    io.byte(0x28, o.Gps);
    io.lowBits(0x29, 1, o.MsgRing);
    io.byte(0x2A, o.FreqDis);
    io.byte(0x2B, o.FmMon);
    io.byte(0x2C, o.MainState);
    io.byte(0x2D, o.SubMode);
    io.byte(0x2E, o.TBST);
    io.lowBits(0x2F, 1, o.CallRing);
    io.byte(0x30, o.TmZone);
    io.byte(0x31, o.TalkTips);
    io.byte(0x32, o.OverVoice);
    io.byte(0x33, o.VoxHeadset);
    io.byte(0x34, ex.ComVersion);
    io.byte(0x35, o.Voice_Note);
    io.byte(0x36, o.SqOnVoice);
    io.byte(0x37, o.IdleWait);
    io.byte(0x38, o.MissCallFilter);
    io.readMasked(0x39, 1, o.Boot_Sound);
    io.readMasked(0x3A, 1, o.TalkOverPoint);
    io.readMasked(0x3B, 15, o.MaxVol);
    io.readMasked(0x3C, 1, o.DigiStunKillEn);
    // Bytes 0x3D, 0x4E, 0x54 to 0x56 and 0x6A to 0x6D are zero filler between fields.
    io.zeros(0x3D, 1);
    io.readMasked(0x3E, 1, o.RemoteMoniEn);
    io.readMasked(0x3F, 1, o.GpsReplyEn);
    io.readMasked(0x40, 1, o.ContactOutSetEn);
    io.byte(0x41, o.PF1_L);
    io.byte(0x42, o.PF2_L);
    io.byte(0x43, o.PF3_L);
    io.byte(0x44, o.P1_L);
    io.byte(0x45, o.P2_L);
    io.byte(0x46, o.PfLongTime);
    io.byte(0x47, o.VolNoteEn);
    io.byte(0x48, o.AutoRepeater);
    io.byte(0x49, o.DigiMoni);
    io.readMasked(0x4A, 1, o.DigiMoniCc);
    io.readMasked(0x4B, 1, o.DigiMoniId);
    io.readMasked(0x4C, 1, o.DigiMoniSlot);
    io.readMasked(0x4D, 3, o.LastCallDis);
    io.zeros(0x4E, 1);
    io.byte(0x4F, o.ManDownWait);
    io.byte(0x50, o.AnaHoldTime);
    io.byte(0x51, o.DateDisKind);
    io.readMasked(0x52, 15, o.EarMaxVol);
    io.readMasked(0x53, 1, o.GpsTextUsed);
    io.zeros(0x54, 3);
    io.readMasked(0x57, 1, o.EnSoundEffect);
    // There are four 4-byte frequencies, one after another, from 0x58 to 0x67.
    io.frequencyLe32(0x58, o.VfoScanFreq0);
    io.frequencyLe32(0x5C, o.VfoScanFreq1);
    io.frequencyLe32(0x60, o.VfoScanFreq2);
    io.frequencyLe32(0x64, o.VfoScanFreq3);
    // For example, choice 1 goes out as byte 0. Here the UHF byte comes before the VHF byte, the
    // reverse of the order in the extension area's second set.
    io.listIndex(0x68, 255, ReadLast, o.UhfAutoRep);
    io.listIndex(0x69, 255, ReadLast, o.VhfAutoRep);
    io.zeros(0x6A, 4);
    io.readMasked(0x6E, 1, o.CurTalkPathHold);
    io.listIndex(0x6F, 255, ReadLast, o.PriZoneA);
    io.listIndex(0x70, 255, ReadLast, o.PriZoneB);
    io.readMasked(0x71, 1, o.MsgOacsuSet);
    // Each tune takes 20 bytes, so the three tunes run from 0x72 to 0xAD and the next field starts
    // at 0xAE.
    io.toneTips(0x72, p.tips.S);
    io.toneTips(0x86, p.tips.E);
    io.toneTips(0x9A, p.tips.O);
    io.byte(0xAE, o.RecordDelay);
    io.byte(0xAF, o.CallModeDisKind);
    // Byte 0xB0 is not visited by the walk.
    io.byte(0xB1, o.BlueToothOn);
    io.byte(0xB2, o.MicInBlueTooth);
    io.byte(0xB3, o.SpkInBlueTooth);
    io.byte(0xB4, o.WtRecordNote);
    io.byte(0xB5, o.MeasurePeriod);
    io.byte(0xB6, o.BhtMicGain);
    io.byte(0xB7, o.BhtSpkGain);
    io.byte(0xB8, o.ChanNumDisKind);
    io.byte(0xB9, o.MenuDisWorkContact);
    io.byte(0xBA, o.WanderPerod);
    // The two flag bytes are spread over single bytes; a reader builds them
    // from those alone.
    io.clearedByReader(o.LockFlags);
    // Both clears come before any flagBits call on these fields, so a reader starts both from
    // zero.
    io.clearedByReader(o.DisplayFlags);
    // KeyVoiceSet occupies bits 4 to 7 of DisplayFlags and is stored in the low four bits of byte
    // 0xBB.
    io.flagBits(0xBB, o.DisplayFlags, {{.fieldBit = 4, .byteBit = 0, .width = 4}});  // KeyVoiceSet
    io.byte(0xBC, ex.CallSignDisColour());
    // The display-unit flag is kept in LockFlags, not in DisplayFlags.
    io.flagBits(0xBD, o.LockFlags, {{DisUnitSet, 0}});
    // Bit 2 of byte 0xBE is not mapped.
    io.flagBits(0xBE, o.LockFlags, {{Knob_Lock, 0}, {Keyboard_Lock, 1}, {SideKey_Lock, 3}, {ForcedLock, 4}});
    io.byte(0xBF, o.WanderEffectWait);
    io.byte(0xC0, ex.StandbyCharColour());
    io.byte(0xC1, ex.StandbyBackPic());
    io.flagBits(0xC2, o.DisplayFlags, {{TxLastCallDis, 0}});
    io.byte(0xC3, ex.SmsFormatKind());
    // These four 4-byte frequencies fill 0xC4 to 0xD3.
    io.frequencyLe32(0xC4, ex.AutoRepFreq0);
    io.frequencyLe32(0xC8, ex.AutoRepFreq1);
    io.frequencyLe32(0xCC, ex.AutoRepFreq2);
    io.frequencyLe32(0xD0, ex.AutoRepFreq3);
    io.byte(0xD4, ex.AutoRepeaterB);
    io.readMasked(0xD5, 1, ex.BookOwnId);
    io.readMasked(0xD6, 1, ex.AprsDistanceDis);
    io.lowBits(0xD7, 1, ex.StartChUse);
    io.byte(0xD8, ex.StartZone1);
    io.byte(0xD9, ex.StartZone2);
    // The start channels use 250 as their none value, where the other index bytes use 255.
    io.listIndex(0xDA, 250, ReadLast, ex.StartCurChan1);
    io.listIndex(0xDB, 250, ReadLast, ex.StartCurChan2);
    io.byte(0xDC, ex.CurRoamZone);
    io.byte(0xDD, ex.BsModeCheck);
    io.byte(0xDE, ex.TimeBsCheck);
    io.byte(0xDF, ex.BsCheckTimes);
    io.byte(0xE0, ex.FixRomanStartOp);
    io.byte(0xE1, ex.TxDimWait);
    io.byte(0xE2, ex.DiviDisEn);
    io.byte(0xE3, ex.LastHeardChanSet);
    io.byte(0xE4, ex.ChanNameColour);
    io.byte(0xE5, ex.OutRepNote);
    io.byte(0xE6, ex.RxDimWait);
    io.byte(0xE7, ex.TimeRoamOn);
    io.byte(0xE8, ex.RoamEffectChanDis);
    io.byte(0xE9, ex.FixTimeMute);
    io.byte(0xEA, ex.OutNoteTimes);
    io.byte(0xEB, ex.StartTestGps);
    io.byte(0xEC, ex.StartResetEn);
    io.byte(0xED, ex.BtHoldTime());
    // The walk ends at 0xEE; bytes of the area past it are not visited.
    io.byte(0xEE, ex.BtRxDelay());
}

} // namespace

void setMainSettingsArea(EncodeContext& ctx)
{
    DataSet& d = ctx.data;
    // Working on a copy keeps the data set's main options unchanged by encoding.
    OptionData main = d.Globe.Option;
    RecordWriter writer(ctx, area::MainSettings.address);
    mainSettings(writer, {main, d.OptionEx, d.ToneTips, d.Globe.DTMF.Speed});
}

void getMainSettingsArea(DecodeContext& ctx)
{
    DataSet& d = ctx.data;
    RecordReader reader(ctx, area::MainSettings.address);
    // The reader gets the data set's own options, so decoded values are stored there directly.
    mainSettings(reader, {d.Globe.Option, d.OptionEx, d.ToneTips, d.Globe.DTMF.Speed});
}

void fitMainSettingsArea(FitContext& ctx)
{
    DataSet& d = ctx.data;
    RecordFitter fitter(ctx.ansiCodePage);
    // Unlike the writer, the fitter works on the data set's own main options, so its adjustments
    // stay in the data set.
    mainSettings(fitter, {d.Globe.Option, d.OptionEx, d.ToneTips, d.Globe.DTMF.Speed});
}

} // namespace qm
