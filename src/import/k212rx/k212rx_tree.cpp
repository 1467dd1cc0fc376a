#include "common/joined_arrays.h"
#include "import/k212rx/k212rx_family.h"

namespace qm::k212rx {
namespace {

using namespace engine;

template <class R>
using Rows = std::span<const NodeRow<R>>;

template <class R>
constexpr const R& self(const R& r)
{
    return r;
}

template <class Item, std::size_t N>
constexpr std::span<const Item> listOf(const std::array<Item, N>& records)
{
    return records;
}

// ---- 5Tone ----

inline constexpr NodeRow<Tone5DecodeEntry> tone5DecodeRows[] = {
    QM_NODE(CodeType), QM_NODE(UncodeAck), QM_NODE(ToneCount), QM_NODE(Tones), QM_NODE(ToneShow),
};
inline constexpr NodeRow<Tone5EncodeEntry> tone5EncodeRows[] = {
    QM_NODE(ID),        QM_NODE(Valid),    QM_NODE(CodeType), QM_NODE(ToneSet),
    QM_NODE(ToneCount), QM_NODE(ToneLong), QM_NODE(Tones),    QM_NODE(ToneShow),
};
inline constexpr Run<Tone5Data, Tone5DecodeEntry> infoCodeRun{[](const Tone5Data& t) { return listOf(t.InfoCode); },
                                                             1, false, tone5DecodeRows};
inline constexpr Group<Tone5Data, Tone5EncodeEntry> infoStartGroup{
    [](const Tone5Data& t) -> const Tone5EncodeEntry& { return t.InfoStart; }, tone5EncodeRows};
inline constexpr Group<Tone5Data, Tone5EncodeEntry> infoEndGroup{
    [](const Tone5Data& t) -> const Tone5EncodeEntry& { return t.InfoEnd; }, tone5EncodeRows};
inline constexpr Run<Tone5Data, Tone5EncodeEntry> infoRun{[](const Tone5Data& t) { return listOf(t.Info); }, 1,
                                                         false, tone5EncodeRows};
inline constexpr NodeRow<Tone5Data> defineTsRows[] = {QM_ELEMENTS("Code", DefineTS)};
inline constexpr Group<Tone5Data, Tone5Data> defineTsGroup{self<Tone5Data>, defineTsRows};

inline constexpr NodeRow<Tone5Data> tone5Rows[] = {
    QM_NODE(UncodeAck),
    QM_NODE(UncodeToneSet),
    QM_NODE(UncodeToneCount),
    QM_NODE(UncodeToneLong),
    QM_NODE(EncodeDelay),
    QM_NODE(EndTM),
    QM_NODE(LockOutTM),
    QM_NODE(UncodeResetTime),
    QM_NODE(FirstDelay),
    QM_NODE(Beep),
    QM_NODE(ANI_InterChar),
    QM_NODE(StopTimeCode),
    QM_NODE(StopTime),
    QM_NODE(DecodeTime),
    QM_NODE(FirstDelayAfterStop),
    QM_NODE_AT(UncodeTones2, UncodeTones),
    runRow(u"InfoCode", infoCodeRun),
    groupRow(u"InfoStart", infoStartGroup),
    groupRow(u"InfoEnd", infoEndGroup),
    runRow(u"Info", infoRun),
    groupRow(u"DefineTS", defineTsGroup),
};

// ---- DTMF ----

inline constexpr NodeRow<DTMFCodeEntry> dtmfCodeRows[] = {QM_NODE(Length), QM_NODE(Code)};
inline constexpr Run<DTMFData, DTMFCodeEntry> encInfoRun{[](const DTMFData& d) { return listOf(d.EncInfo); }, 0,
                                                        false, dtmfCodeRows};
inline constexpr Group<DTMFData, DTMFCodeEntry> encStartGroup{
    [](const DTMFData& d) -> const DTMFCodeEntry& { return d.EncStart; }, dtmfCodeRows};
inline constexpr Group<DTMFData, DTMFCodeEntry> encEndGroup{
    [](const DTMFData& d) -> const DTMFCodeEntry& { return d.EncEnd; }, dtmfCodeRows};
inline constexpr Group<DTMFData, DTMFCodeEntry> killGroup{
    [](const DTMFData& d) -> const DTMFCodeEntry& { return d.Kill; }, dtmfCodeRows};
inline constexpr Group<DTMFData, DTMFCodeEntry> stunGroup{
    [](const DTMFData& d) -> const DTMFCodeEntry& { return d.Stun; }, dtmfCodeRows};

inline constexpr NodeRow<DTMFData> dtmfRows[] = {
    runRow(u"EncInfo", encInfoRun),
    groupRow(u"EncStart", encStartGroup),
    groupRow(u"EncEnd", encEndGroup),
    groupRow(u"Kill", killGroup),
    groupRow(u"Stun", stunGroup),
    QM_NODE(InterCode),
    QM_NODE(GroupCode),
    QM_NODE(UncodeAck),
    QM_NODE(TM),
    QM_NODE(EncodeDelay),
    QM_NODE(DECTM),
    QM_NODE(ID),
    QM_NODE(Beep),
    QM_NODE(ENDTM),
    QM_NODE(LOCKOUTTM),
    QM_NODE(Speed),
    QM_NODE(PTTID),
    QM_NODE(D_Code),
};

// ---- 2Tone ----

inline constexpr NodeRow<Tone2EncodeEntry> tone2EncodeRows[] = {
    QM_NODE(ID), QM_NODE(Valid), QM_NODE(FirstTone), QM_NODE(SecondTone), QM_NODE(ToneShow),
};
inline constexpr Run<Tone2Data, Tone2EncodeEntry> infRun{[](const Tone2Data& t) { return listOf(t.Inf); }, 1, false,
                                                        tone2EncodeRows};

inline constexpr NodeRow<Tone2Data> tone2Rows[] = {
    QM_NODE(Decode_FirstTone),
    QM_NODE(Decode_SecondTone),
    QM_NODE(Decode_ACK),
    QM_NODE(Tone1),
    QM_NODE(Tone2),
    QM_NODE(LongTone),
    QM_NODE(Interval),
    QM_NODE(ResetTime),
    QM_NODE(Beep),
    QM_NODE(DecodeType),
    runRow(u"Inf", infRun),
};

// ---- Option ----

inline constexpr NodeRow<Body> optionSettingRows[] = {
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
    QM_NODE_AT(PowerSave, Option.PowerSave),
    QM_NODE_AT(VOX, Option.VOX),
    QM_NODE_AT(VOX_Delay, Option.VOX_Delay),
    QM_NODE_AT(ScanType, Option.ScanType),
    QM_NODE_AT(MicLevel, Option.MicLevel),
    QM_KEY_NODE(0, Option.PF1_S),
    QM_KEY_NODE(1, Option.PF2_S),
    QM_KEY_NODE(2, Option.PF3_S),
    QM_KEY_NODE(3, Option.P1_S),
    QM_KEY_NODE(4, Option.P2_S),
    QM_KEY_NODE(5, Option.PF1_L),
    QM_KEY_NODE(6, Option.PF2_L),
    QM_KEY_NODE(7, Option.PF3_L),
    QM_KEY_NODE(8, Option.P1_L),
    QM_KEY_NODE(9, Option.P2_L),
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
    QM_NODE_AT(FailAlarm, Option.FailAlarm),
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
    QM_NODE_AT(VoxHeadset, Option.VoxHeadset),
    QM_NODE_AT(Start_Char, Option.Start_Char),
    QM_NODE_AT(Password_Char, Option.Password_Char),
    QM_NODE_AT(Voice_Note, Option.Voice_Note),
    QM_NODE_AT(SqOnVoice, Option.SqOnVoice),
    QM_NODE_AT(IdleWait, Option.IdleWait),
    QM_NODE_AT(MissCallFilter, Option.MissCallFilter),
    QM_NODE_AT(Boot_Sound, Option.Boot_Sound),
    QM_NODE_AT(TalkOverPoint, Option.TalkOverPoint),
    QM_NODE_AT(MaxVol, Option.MaxVol),
    QM_NODE_AT(DigiStunKillEn, Option.DigiStunKillEn),
    QM_NODE_AT(RemoteMoniEn, Option.RemoteMoniEn),
    QM_NODE_AT(GpsReplyEn, Option.GpsReplyEn),
    QM_NODE_AT(ContactOutSetEn, Option.ContactOutSetEn),
    QM_NODE_AT(Start_Char2, Option.Start_Char2),
    QM_NODE_AT(PfLongTime, Option.PfLongTime),
    QM_NODE_AT(VolNoteEn, Option.VolNoteEn),
    QM_NODE_AT(AutoRepeater, Option.AutoRepeater),
    QM_NODE_AT(AutoRepeaterB, OptionEx.AutoRepeaterB),
    QM_NODE_AT(BookOwnId, OptionEx.BookOwnId),
    QM_NODE_AT(DigiMoni, Option.DigiMoni),
    QM_NODE_AT(AprsUpDate, Option.AprsUpDate),
    QM_NODE_AT(AprsTxFreq, Option.AprsTxFreq),
    QM_NODE_AT(ManDownWait, Option.ManDownWait),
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
    QM_NODE_AT(MsgOacsuSet, Option.MsgOacsuSet),
    QM_NODE_AT(DigiMoniCc, Option.DigiMoniCc),
    QM_NODE_AT(DigiMoniId, Option.DigiMoniId),
    QM_NODE_AT(DigiMoniSlot, Option.DigiMoniSlot),
    QM_NODE_AT(LastCallDis, Option.LastCallDis),
    QM_NODE_AT(EarMaxVol, Option.EarMaxVol),
    QM_NODE_AT(GpsTextUsed, Option.GpsTextUsed),
    QM_NODE_AT(RecordDelay, Option.RecordDelay),
    QM_NODE_AT(CallModeDisKind, Option.CallModeDisKind),
    QM_NODE_AT(CallSignRedDis, Flags.CallSignRedDis),
    QM_NODE_AT(MeasurePeriod, Option.MeasurePeriod),
    QM_NODE_AT(MenuDisWorkContact, Option.MenuDisWorkContact),
    QM_NODE_AT(KeyVoiceSet, Flags.KeyVoiceSet),
    QM_NODE_AT(DisUnitSet, Flags.DisUnitSet),
    QM_NODE_AT(Knob_Lock, Flags.Knob_Lock),
    QM_NODE_AT(Keyboard_Lock, Flags.Keyboard_Lock),
    QM_NODE_AT(SideKey_Lock, Flags.SideKey_Lock),
    QM_NODE_AT(TxLastCallDis, Flags.TxLastCallDis),
    QM_NODE_AT(ForcedLock, Flags.ForcedLock),
    QM_NODE_AT(SmsFormat, Flags.SmsFormat),
};
// The record files carry the start-up options beside their lists.
inline constexpr NodeRow<Body> optionStartUpRows[] = {
    QM_NODE_AT(StartChUse, OptionEx.StartChUse),
    QM_NODE_AT(StartZone1, OptionEx.StartZone1),
    QM_NODE_AT(StartZone2, OptionEx.StartZone2),
    QM_NODE_AT(StartCurChan1, OptionEx.StartCurChan1),
    QM_NODE_AT(StartCurChan2, OptionEx.StartCurChan2),
    QM_NODE_AT(LastHeardChanSet, OptionEx.LastHeardChanSet),
};
inline constexpr auto optionRows = joinArrays(carriedBy(optionSettingRows, CarriesSettings),
                                              carriedBy(optionStartUpRows, CarriesSettings | CarriesExtras));

// ---- Alert, OneKey ----

inline constexpr NodeRow<AlarmData> alertRows[] = {
    QM_NODE(AnaKind),
    QM_NODE(ToneType),
    QM_NODE(Tone_ID),
    QM_NODE(Time),
    QM_NODE(Tx_Time),
    QM_NODE(Rx_Time),
    QM_NODE(AnaChan),
    QM_NODE(Set),
    QM_NODE(Cycle),
    QM_NODE(DigiKind),
    QM_NODE(DigiChan),
    QM_NODE(Digi_Time),
    QM_NODE(Digi_Tx_Time),
    QM_NODE(Digi_Rx_Time),
    QM_NODE(Digi_Set),
    QM_NODE(Digi_Cycle),
    QM_NODE(AloneTime),
    QM_NODE(AloneProTime),
    QM_NODE(AloneAck),
    QM_NODE(DigiAlarmRevEn),
    QM_NODE_AT(CallCode, CallTarget.Code),
    QM_NODE_AT(CallType, CallTarget.Call_Type),
};

inline constexpr NodeRow<QuickCallEntry> quickCallRows[] = {QM_NODE(Kind), QM_NODE(Call_ID)};
inline constexpr NodeRow<StateTextEntry> stateTextRows[] = {QM_NODE(Valid), QM_NODE(ID), QM_NODE(Content)};
inline constexpr NodeRow<OneKeyEntry> oneKeyEntryRows[] = {
    QM_NODE(Kind), QM_NODE(MenuType), QM_NODE(CallAttr), QM_NODE(CallList), QM_NODE(CallKind), QM_NODE(Content_ID),
};
inline constexpr Run<OneKeyData, QuickCallEntry> quickCallRun{[](const OneKeyData& k) { return listOf(k.Q_Call); },
                                                              0, false, quickCallRows};
inline constexpr Run<OneKeyData, StateTextEntry> stateTextRun{
    [](const OneKeyData& k) { return listOf(k.S_Content); }, 0, false, stateTextRows};
inline constexpr Run<OneKeyData, OneKeyEntry> oneKeyRun{[](const OneKeyData& k) { return listOf(k.OneKeys); }, 0,
                                                        false, oneKeyEntryRows};
inline constexpr NodeRow<OneKeyData> oneKeyRows[] = {
    runRow(u"Q_Call", quickCallRun),
    runRow(u"S_Content", stateTextRun),
    runRow(u"OneKeys", oneKeyRun),
};

// ---- the record lists ----

inline constexpr NodeRow<Channel> channelRows[] = {
    QM_NODE(ID),          QM_NODE(Valid),       QM_NODE(RX_Fre),         QM_NODE(Dup),
    QM_NODE(Offset_Fre),  QM_NODE(Type),        QM_NODE(Power),          QM_NODE(WN),
    QM_NODE(Invert),      QM_NODE(OVIE),        QM_NODE(OacsuSet),       QM_NODE(TalkAround),
    QM_NODE(Dec_Type),    QM_NODE(Dec_CTCSS),   QM_NODE(Dec_DCS),        QM_NODE(Enc_Type),
    QM_NODE(Enc_CTCSS),   QM_NODE(Enc_DCS),     QM_NODE(Define_CTCSS),   QM_NODE(Call_ID),
    QM_NODE(Own_ID),      QM_NODE(Ptt_ID),      QM_NODE(RepLock),        QM_NODE(SQLCON),
    QM_NODE(ScanList),    QM_NODE(GroupID),     QM_NODE(RPGA),           QM_NODE(RPGRCODE_2T),
    QM_NODE(RPGRCODE_5T), QM_NODE(DTMFCode),    QM_NODE(CC),             QM_NODE(Slot),
    QM_NODE(TDMA),        QM_NODE(TRUNK),       QM_NODE(BS_Mode),        QM_NODE(EMG_Key),
    QM_NODE(Alone),       QM_NODE(EMG_Kind),    QM_NODE(Name),           QM_NODE(R2ToneDecGroup),
    QM_NODE(link_measure), QM_NODE(simplex),    QM_NODE(DigiAprsUpDate), QM_NODE(DigiAprsUpNum),
    QM_NODE(rec_only),
};
inline constexpr NodeRow<RadioId> radioIdRows[] = {
    QM_NODE(ID), QM_NODE(Valid), QM_NODE(Code), QM_NODE(CC), QM_NODE(Name),
};

inline constexpr MemberColumn<ZoneData> zoneMemberColumns[] = {QM_MEMBER(CH_Index)};
inline constexpr Members<ZoneData> zoneMembers{[](const ZoneData& z) { return z.CHs; }, zoneMemberColumns};
inline constexpr NodeRow<ZoneData> zoneRows[] = {
    QM_NODE(ID),        QM_NODE(Valid),         membersRow(u"CHs", zoneMembers),
    QM_NODE(CurWorkCH), QM_NODE(CurWorkCH_Sub), QM_NODE(ZoneName),
};

inline constexpr NodeRow<ScanSet> scanSetRows[] = {
    QM_NODE(Scn_Mode),          QM_NODE(Scn_PriorityCh),    QM_NODE(Scn_PriorityCH1),
    QM_NODE(Scn_PriorityCH2),   QM_NODE(Scn_RevertCh),      QM_NODE(Scn_LookBackTimeA),
    QM_NODE(Scn_LookBackTimeB), QM_NODE(Scn_DropoutDelay),  QM_NODE(Scn_DwellTime),
};
inline constexpr Group<ScanData, ScanSet> scanSetGroup{[](const ScanData& s) -> const ScanSet& { return s.Set; },
                                                       scanSetRows};
inline constexpr MemberColumn<ScanData> scanMemberColumns[] = {QM_MEMBER(CH_Index), QM_MEMBER(Zone_Index)};
inline constexpr Members<ScanData> scanMembers{[](const ScanData& s) { return s.CHs; }, scanMemberColumns};
inline constexpr NodeRow<ScanData> scanRows[] = {
    QM_NODE(ID), QM_NODE(Valid), QM_NODE(Name), groupRow(u"ScanSet", scanSetGroup), membersRow(u"CHs", scanMembers),
};

inline constexpr NodeRow<CBData> addressBookRows[] = {
    QM_NODE(ID), QM_NODE(Valid), QM_NODE(CallID), QM_NODE(Num), QM_NODE(CBName),
};
inline constexpr NodeRow<ContactData> contactRows[] = {
    QM_NODE(ID),   QM_NODE(Valid),    QM_NODE(Call_Type), QM_NODE(Name),    QM_NODE(City),    QM_NODE(Code),
    QM_NODE(Ring), QM_NODE(CallSign), QM_NODE(Prov),      QM_NODE(Country), QM_NODE(Remarks), QM_NODE(MyFriend),
};
inline constexpr NodeRow<PreSMSData> smsRows[] = {QM_NODE(ID), QM_NODE(Valid), QM_NODE(Context)};
inline constexpr NodeRow<FMData> fmRows[] = {QM_NODE(ID), QM_NODE(Valid), QM_NODE(Scan), QM_NODE(RxFre)};
inline constexpr MemberColumn<GCallData> groupMemberColumns[] = {QM_MEMBER(ContactID)};
inline constexpr Members<GCallData> groupMembers{[](const GCallData& g) { return g.G_Count; }, groupMemberColumns};
inline constexpr NodeRow<GCallData> groupListRows[] = {
    QM_NODE(ID), QM_NODE(Valid), QM_NODE(G_Name), membersRow(u"G_Count", groupMembers),
};
inline constexpr NodeRow<EMG_CodeData> codePairRows[] = {QM_NODE(Code_N), QM_NODE(Code_E)};
inline constexpr NodeRow<Tone2_DecodeData> tone2DecodeRows[] = {
    QM_NODE(ID), QM_NODE(Valid), QM_NODE(FirstTone), QM_NODE(SecondTone), QM_NODE(Decode_ACK), QM_NODE(ToneShow),
};

inline constexpr List<Body, Channel> channelList{
    u"CH", {[](const Body& b) { return listOf(b.Channels); }, 0, true, channelRows}};
inline constexpr List<Body, RadioId> radioIdList{
    u"PC", {[](const Body& b) { return listOf(b.RadioIDs); }, 0, true, radioIdRows}};
inline constexpr List<Body, ZoneData> zoneList{u"Zone", {[](const Body& b) { return listOf(b.Zones); }, 0, true, zoneRows}};
inline constexpr List<Body, ScanData> scanList{
    u"Scan", {[](const Body& b) { return listOf(b.ScanLists); }, 0, true, scanRows}};
inline constexpr List<Body, CBData> addressBookList{
    u"CB", {[](const Body& b) { return listOf(b.AddressBook); }, 0, true, addressBookRows}};
inline constexpr List<Body, ContactData> contactList{
    u"Contact", {[](const Body& b) { return listOf(b.Contacts); }, 0, true, contactRows}};
inline constexpr List<Body, PreSMSData> smsList{
    u"PreSMS", {[](const Body& b) { return listOf(b.Sms); }, 0, true, smsRows}};
inline constexpr List<Body, FMData> fmList{u"FM", {[](const Body& b) { return listOf(b.FM); }, 0, true, fmRows}};
inline constexpr List<Body, GCallData> groupList{
    u"GCall", {[](const Body& b) { return listOf(b.GroupLists); }, 0, true, groupListRows}};
inline constexpr List<Body, EMG_CodeData> codePairList{
    u"EMG_Code", {[](const Body& b) { return listOf(b.CodePairs); }, 0, false, codePairRows}};
inline constexpr List<Body, Tone2_DecodeData> tone2DecodeList{
    u"Tone2_Decode", {[](const Body& b) { return listOf(b.Tone2Decode); }, 0, true, tone2DecodeRows}};

inline constexpr NodeRow<Body> autoRepFreqsRows[] = {QM_ELEMENTS("", AutoRepFreqs)};

// ---- Opt_ToneTip, AutoRepFreq, APRS ----

inline constexpr NodeRow<ToneTipEntry> toneTipRows[] = {QM_NODE(Freq), QM_NODE(Time)};
inline constexpr Run<OptionToneTips, ToneTipEntry> toneTipSRun{[](const OptionToneTips& t) { return listOf(t.S); },
                                                               0, false, toneTipRows};
inline constexpr Run<OptionToneTips, ToneTipEntry> toneTipERun{[](const OptionToneTips& t) { return listOf(t.E); },
                                                               0, false, toneTipRows};
inline constexpr Run<OptionToneTips, ToneTipEntry> toneTipORun{[](const OptionToneTips& t) { return listOf(t.O); },
                                                               0, false, toneTipRows};
inline constexpr NodeRow<OptionToneTips> toneTipRowsAll[] = {
    runRow(u"S", toneTipSRun),
    runRow(u"E", toneTipERun),
    runRow(u"O", toneTipORun),
};

inline constexpr NodeRow<OptionDataEx> autoRepFreqRows[] = {
    QM_NODE_AT(0, AutoRepFreq0),
    QM_NODE_AT(1, AutoRepFreq1),
    QM_NODE_AT(2, AutoRepFreq2),
    QM_NODE_AT(3, AutoRepFreq3),
};

inline constexpr NodeRow<APRSData> aprsRows[] = {
    QM_NODE(AprsTxSpace),
    QM_NODE(AprsFixTime),
    QM_NODE(AprsTxPower),
    QM_NODE(FixPoinsion),
    QM_NODE(LatiDegree),
    QM_NODE(LatiMinInt),
    QM_NODE(LatiMinMark),
    QM_NODE(LatiKind),
    QM_NODE(LongtiDegree),
    QM_NODE(LongtiMinInt),
    QM_NODE(LongtiMinMark),
    QM_NODE(LongtiKind),
    QM_NODE(DigiUpAttr),
    QM_NODE_AT(DigiAprsSlot, DigiAprsSlot[0]),
    QM_NODE(DigiUpId),
    QM_NODE_AT(DigiUpChan0, DigiUpChan[0]),
    QM_NODE_AT(DigiUpChan1, DigiUpChan[1]),
    QM_NODE_AT(DigiUpChan2, DigiUpChan[2]),
    QM_NODE_AT(DigiUpChan3, DigiUpChan[3]),
    QM_NODE_AT(DigiUpChan4, DigiUpChan[4]),
    QM_NODE_AT(DigiUpChan5, DigiUpChan[5]),
    QM_NODE_AT(DigiUpChan6, DigiUpChan[6]),
    QM_NODE_AT(DigiUpChan7, DigiUpChan[7]),
};

// ---- the top level ----

template <class Sub>
using BodyGroup = Group<Body, Sub>;

inline constexpr BodyGroup<Tone5Data> tone5Group{[](const Body& b) -> const Tone5Data& { return b.Tone5; }, tone5Rows};
inline constexpr BodyGroup<DTMFData> dtmfGroup{[](const Body& b) -> const DTMFData& { return b.DTMF; }, dtmfRows};
inline constexpr BodyGroup<Tone2Data> tone2Group{[](const Body& b) -> const Tone2Data& { return b.Tone2; }, tone2Rows};
inline constexpr BodyGroup<Body> optionGroup{self<Body>, optionRows};
inline constexpr BodyGroup<AlarmData> alertGroup{[](const Body& b) -> const AlarmData& { return b.Alarm; }, alertRows};
inline constexpr BodyGroup<OneKeyData> oneKeyGroup{[](const Body& b) -> const OneKeyData& { return b.OneKey; },
                                                   oneKeyRows};
inline constexpr BodyGroup<Body> autoRepFreqsGroup{self<Body>, autoRepFreqsRows};
inline constexpr BodyGroup<OptionToneTips> toneTipGroup{
    [](const Body& b) -> const OptionToneTips& { return b.ToneTips; }, toneTipRowsAll};
inline constexpr BodyGroup<OptionDataEx> autoRepFreqGroup{
    [](const Body& b) -> const OptionDataEx& { return b.OptionEx; }, autoRepFreqRows};
inline constexpr BodyGroup<APRSData> aprsGroup{[](const Body& b) -> const APRSData& { return b.Aprs; }, aprsRows};

inline constexpr NodeRow<Body> topRows[] = {
    QM_NODE_AT(Model, Head.Model),
    QM_BAND_NODE(Head.Band),
    QM_NODE_AT(Version, Head.Version),
    groupRow(u"5Tone", tone5Group).carriedBy(CarriesSettings),
    groupRow(u"DTMF", dtmfGroup).carriedBy(CarriesSettings),
    groupRow(u"2Tone", tone2Group).carriedBy(CarriesSettings),
    groupRow(u"Option", optionGroup).carriedBy(CarriesSettings | CarriesExtras),
    groupRow(u"Alert", alertGroup).carriedBy(CarriesSettings),
    groupRow(u"OneKey", oneKeyGroup).carriedBy(CarriesSettings),
    listRow(u"Channel", channelList).carriedBy(CarriesLists),
    listRow(u"Person", radioIdList).carriedBy(CarriesLists),
    listRow(u"Zones", zoneList).carriedBy(CarriesLists),
    listRow(u"Scans", scanList).carriedBy(CarriesLists),
    listRow(u"CBs", addressBookList).carriedBy(CarriesLists),
    listRow(u"Contacts", contactList).carriedBy(CarriesLists),
    listRow(u"PreSMSs", smsList).carriedBy(CarriesLists),
    listRow(u"FMDadas", fmList).carriedBy(CarriesLists),
    listRow(u"GCall_List", groupList).carriedBy(CarriesLists),
    listRow(u"EMG_Codes", codePairList).carriedBy(CarriesLists),
    groupRow(u"AutoRepFreqs", autoRepFreqsGroup).carriedBy(CarriesLists),
    listRow(u"Tone2_Decodes", tone2DecodeList).carriedBy(CarriesLists),
    groupRow(u"Opt_ToneTip", toneTipGroup).carriedBy(CarriesExtras),
    NodeRow<Body>(QM_NODE_AT(GpsExampleText, GpsExampleText)).carriedBy(CarriesExtras),
    groupRow(u"AutoRepFreq", autoRepFreqGroup).carriedBy(CarriesExtras),
    groupRow(u"APRS", aprsGroup).carriedBy(CarriesExtras),
};

} // namespace

std::span<const engine::NodeRow<Body>> treeTable() { return topRows; }

} // namespace qm::k212rx
