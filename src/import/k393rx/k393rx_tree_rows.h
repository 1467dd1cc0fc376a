#pragma once
// The tree rows of the K393RX's option group and one-touch keys, for its
// body and for the bodies that keep the same option and key records under
// the same member names (the WQ900's).

#include "import/k393rx/k393rx_body.h"
#include "import/k414rx/k414rx_tree_rows.h"

namespace qm::k393rx::tree_rows {

using namespace k414rx::tree_rows;

// ---- Option: the K393RX's twenty side keys, and ten options fewer ----

template <class B>
inline constexpr NodeRow<B> optionFirstRows[] = {
    QM_NODE_AT(Beep, Option.Beep),
    QM_NODE_AT(DSP, Option.DSP),
    QM_NODE_AT(KeyLock, Option.KeyLock),
    QM_NODE_AT(AutoPowerOff, Option.AutoPowerOff),
    QM_NODE_AT(TOT, Option.TOT),
    QM_NODE_AT(Language, Option.Language),
    QM_NODE_AT(StartDspSet, Option.StartDspSet),
    QM_NODE_AT(Password, Option.Password),
    QM_NODE_AT(Step, Option.Step),
    QM_NODE_AT(SQL1, Option.SQL1),
    QM_NODE_AT(SQL2, Option.SQL2),
    QM_NODE_AT(ScanType, Option.ScanType),
    QM_NODE_AT(MicLevel, Option.MicLevel),
    QM_KEY_NODE(0, SideKeys[0]),
    QM_KEY_NODE(1, SideKeys[1]),
    QM_KEY_NODE(2, SideKeys[2]),
    QM_KEY_NODE(3, SideKeys[3]),
    QM_KEY_NODE(4, SideKeys[4]),
    QM_KEY_NODE(5, SideKeys[5]),
    QM_KEY_NODE(6, SideKeys[6]),
    QM_KEY_NODE(7, SideKeys[7]),
    QM_KEY_NODE(8, SideKeys[8]),
    QM_KEY_NODE(9, SideKeys[9]),
    QM_KEY_NODE(10, SideKeys[10]),
    QM_KEY_NODE(11, SideKeys[11]),
    QM_KEY_NODE(12, SideKeys[12]),
    QM_KEY_NODE(13, SideKeys[13]),
    QM_KEY_NODE(14, SideKeys[14]),
    QM_KEY_NODE(15, SideKeys[15]),
    QM_KEY_NODE(16, SideKeys[16]),
    QM_KEY_NODE(17, SideKeys[17]),
    QM_KEY_NODE(18, SideKeys[18]),
    QM_KEY_NODE(19, SideKeys[19]),
    QM_NODE_AT(RMV1, Option.RMV1),
    QM_NODE_AT(RMV2, Option.RMV2),
    QM_NODE_AT(STE_Type, Option.STE_Type),
    QM_NODE_AT(STE_Freq, Option.STE_Freq),
    QM_NODE_AT(GroupTalkHold, Option.GroupTalkHold),
    QM_NODE_AT(PersonTalkHold, Option.PersonTalkHold),
    QM_NODE_AT(PreWave, Option.PreWave),
    QM_NODE_AT(Preamble, Option.Preamble),
    QM_NODE_AT(Work_FMCH, Option.Work_FMCH),
    QM_NODE_AT(FM_VFO, Option.FM_VFO),
    QM_NODE_AT(Work_Zone1, Option.Work_Zone1),
    QM_NODE_AT(Work_Zone2, Option.Work_Zone2),
    QM_NODE_AT(FM_En, Option.FM_En),
    QM_NODE_AT(Record_En, Option.Record_En),
    QM_NODE_AT(MonType, Option.MonType),
    QM_NODE_AT(Lightness, Option.Lightness),
    QM_NODE_AT(AutoBKLightTime, Option.AutoBKLightTime),
    QM_NODE_AT(Gps, Option.Gps),
    QM_NODE_AT(MsgRing, Option.MsgRing),
    QM_NODE_AT(FreqDis, Option.FreqDis),
    QM_NODE_AT(FmMon, Option.FmMon),
    QM_NODE_AT(MainState, Option.MainState),
    QM_NODE_AT(SubMode, Option.SubMode),
    QM_NODE_AT(TBST, Option.TBST),
    QM_NODE_AT(CallRing, Option.CallRing),
    QM_NODE_AT(TmZone, Option.TmZone),
    QM_NODE_AT(TalkTips, Option.TalkTips),
    QM_NODE_AT(OverVoice, Option.OverVoice),
    QM_NODE_AT(Start_Char, Option.Start_Char),
    QM_NODE_AT(Password_Char, Option.Password_Char),
    QM_NODE_AT(SqOnVoice, Option.SqOnVoice),
    QM_NODE_AT(IdleWait, Option.IdleWait),
    QM_NODE_AT(MissCallFilter, Option.MissCallFilter),
    QM_NODE_AT(Boot_Sound, Option.Boot_Sound),
    QM_NODE_AT(TalkOverPoint, Option.TalkOverPoint),
    QM_NODE_AT(MaxVol, Option.MaxVol),
    QM_NODE_AT(DigiStunKillEn, Option.DigiStunKillEn),
    QM_NODE_AT(RemoteMoniEn, Option.RemoteMoniEn),
    QM_NODE_AT(GpsReplyEn, Option.GpsReplyEn),
    QM_NODE_AT(Start_Char2, Option.Start_Char2),
    QM_NODE_AT(PfLongTime, Option.PfLongTime),
    QM_NODE_AT(VolNoteEn, Option.VolNoteEn),
    QM_NODE_AT(AutoRepeater, Option.AutoRepeater),
    QM_NODE_AT(DigiMoni, Option.DigiMoni),
    QM_NODE_AT(AnaHoldTime, Option.AnaHoldTime),
    QM_NODE_AT(DateDisKind, Option.DateDisKind),
    QM_NODE_AT(VfoScanFreq0, Option.VfoScanFreq0),
    QM_NODE_AT(VfoScanFreq1, Option.VfoScanFreq1),
    QM_NODE_AT(VfoScanFreq2, Option.VfoScanFreq2),
    QM_NODE_AT(VfoScanFreq3, Option.VfoScanFreq3),
    QM_NODE_AT(UhfAutoRep, Option.UhfAutoRep),
    QM_NODE_AT(VhfAutoRep, Option.VhfAutoRep),
    QM_NODE_AT(CurTalkPathHold, Option.CurTalkPathHold),
    QM_NODE_AT(PriZoneA, Option.PriZoneA),
    QM_NODE_AT(PriZoneB, Option.PriZoneB),
    QM_NODE_AT(EnSoundEffect, Option.EnSoundEffect),
    QM_NODE_AT(DigiMoniCc, Option.DigiMoniCc),
    QM_NODE_AT(DigiMoniId, Option.DigiMoniId),
    QM_NODE_AT(DigiMoniSlot, Option.DigiMoniSlot),
    QM_NODE_AT(LastCallDis, Option.LastCallDis),
    QM_NODE_AT(GpsTextUsed, Option.GpsTextUsed),
    QM_NODE_AT(RecordDelay, Option.RecordDelay),
    QM_NODE_AT(CallModeDisKind, Option.CallModeDisKind),
};
template <class B>
inline constexpr auto optionRows = joinArrays(optionFirstRows<B>, optionLaterRows<B>, repeaterRangeRows<B>,
                                              startUpRows<B>, roamingOptionRows<B>, talkerAliasRows<B>);

// ---- OneKey: 24 keys ----

inline constexpr Run<OneKeyBlock, QuickCallEntry> quickCallRun{[](const OneKeyBlock& k) { return listOf(k.Q_Call); }, 0,
                                                           false, quickCallRows};
inline constexpr Run<OneKeyBlock, StateTextEntry> stateTextRun{[](const OneKeyBlock& k) { return listOf(k.S_Content); }, 0,
                                                           false, stateTextRows};
inline constexpr Run<OneKeyBlock, OneKeyEntry> oneKeyRun{[](const OneKeyBlock& k) { return listOf(k.OneKeys); }, 0, false,
                                                     oneKeyEntryRows};
inline constexpr NodeRow<OneKeyBlock> oneKeyRows[] = {
    runRow(u"Q_Call", quickCallRun),
    runRow(u"S_Content", stateTextRun),
    runRow(u"OneKeys", oneKeyRun),
};

} // namespace qm::k393rx::tree_rows
