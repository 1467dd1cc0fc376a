/*
 * Declares the constexpr row tables that the K212RX tree and related models' trees are built from.
 * NodeRow arrays cover a record's fields, Group covers one nested record, and Run covers a fixed
 * std::array of entries. Members gives the columns of a record's inner member list, and List gives
 * a body's record list under a node name. Rows used by several owners are declared once, so a node
 * added to one array appears under every node built from it. The templates over a body B, or over
 * a channel or radio-ID type, are instantiated per type and need only the member names they use.
 */
#pragma once
// The parts of the K212RX tree that related models' trees share: the rows
// of the signalling, alert, one-touch key and record-list nodes, the runs
// of Option children that every such body holds alike, and the record
// lists and top-level groups of any body that keeps the program's records
// under the same member names.

#include "codeplug/data_set.h"
#include "common/joined_arrays.h"
#include "import/engine/tree_table.h"
#include "import/k212rx/k212rx_body.h"

namespace qm::k212rx::tree_rows {

using namespace engine;

// Identity accessor: lets a Group read its fields from the parent record itself, so a node such as
// DefineTS, Option or AutoRepFreqs nests one level deeper without a sub-record.
template <class R>
constexpr const R& self(const R& r)
{
    // Hands back the same reference, so the group's rows address members of the parent.
    return r;
}

// Every Run accessor goes through this, so a Run can only be built over a std::array member; N
// fixes the span's length.
template <class Item, std::size_t N>
constexpr std::span<const Item> listOf(const std::array<Item, N>& records)
{
    // The const array converts to a span viewing its N elements in place, valid only as long as
    // the record it came from.
    return records;
}

// ---- 5Tone ----

inline constexpr NodeRow<Tone5DecodeEntry> tone5DecodeRows[] = {
    QM_NODE(CodeType), QM_NODE(UncodeAck), QM_NODE(ToneCount), QM_NODE(Tones), QM_NODE(ToneShow),
};
// Shared by the InfoStart and InfoEnd groups and the Info run, so a node added here appears under
// all three.
inline constexpr NodeRow<Tone5EncodeEntry> tone5EncodeRows[] = {
    QM_NODE(ID),        QM_NODE(Valid),    QM_NODE(CodeType), QM_NODE(ToneSet),
    QM_NODE(ToneCount), QM_NODE(ToneLong), QM_NODE(Tones),    QM_NODE(ToneShow),
};
// Reads InfoCode with the decode rows. The second field is 1 here, as for Info and the 2Tone Inf
// run. The DTMF, OneKey and tone-tip runs and recordsOf pass 0 instead. The false is the field
// that recordsOf names inUseOnly.
inline constexpr Run<Tone5Data, Tone5DecodeEntry> infoCodeRun{[](const Tone5Data& t) { return listOf(t.InfoCode); },
                                                             1, false, tone5DecodeRows};
// InfoStart and InfoEnd are single entries, so each is a Group over one Tone5EncodeEntry rather
// than a Run.
inline constexpr Group<Tone5Data, Tone5EncodeEntry> infoStartGroup{
    [](const Tone5Data& t) -> const Tone5EncodeEntry& { return t.InfoStart; }, tone5EncodeRows};
inline constexpr Group<Tone5Data, Tone5EncodeEntry> infoEndGroup{
    [](const Tone5Data& t) -> const Tone5EncodeEntry& { return t.InfoEnd; }, tone5EncodeRows};
// The encode entries of the Info array, with the same 1 and false as InfoCode.
inline constexpr Run<Tone5Data, Tone5EncodeEntry> infoRun{[](const Tone5Data& t) { return listOf(t.Info); }, 1,
                                                         false, tone5EncodeRows};
// The DefineTS elements under the name Code, read from Tone5Data itself.
inline constexpr NodeRow<Tone5Data> defineTsRows[] = {QM_ELEMENTS("Code", DefineTS)};
// self keeps the group on the same Tone5Data, so DefineTS becomes a child node holding the Code
// elements.
inline constexpr Group<Tone5Data, Tone5Data> defineTsGroup{self<Tone5Data>, defineTsRows};

// The 5Tone settings before the decode tones' text, and the lists after it.
inline constexpr NodeRow<Tone5Data> tone5SettingRows[] = {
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
};
// The encode and decode lists: arrays as runs, single entries as groups.
inline constexpr NodeRow<Tone5Data> tone5ListRows[] = {
    runRow(u"InfoCode", infoCodeRun),
    groupRow(u"InfoStart", infoStartGroup),
    groupRow(u"InfoEnd", infoEndGroup),
    runRow(u"Info", infoRun),
    groupRow(u"DefineTS", defineTsGroup),
};
// The decode tones in their 7-character field.
inline constexpr NodeRow<Tone5Data> uncodeTonesRows[] = {QM_NODE_AT(UncodeTones2, UncodeTones)};
// The joined order is the order of the 5Tone children: the decode tones, shown as UncodeTones2 but
// read from UncodeTones, sit between the settings and the lists.
inline constexpr auto tone5Rows = joinArrays(tone5SettingRows, uncodeTonesRows, tone5ListRows);

// ---- DTMF ----

inline constexpr NodeRow<DTMFCodeEntry> dtmfCodeRows[] = {QM_NODE(Length), QM_NODE(Code)};
// DTMF's EncInfo entries, with 0 and false where the 5Tone runs pass 1 and false.
inline constexpr Run<DTMFData, DTMFCodeEntry> encInfoRun{[](const DTMFData& d) { return listOf(d.EncInfo); }, 0,
                                                        false, dtmfCodeRows};
// EncStart, EncEnd, Kill and Stun are each one DTMFCodeEntry, shown through the same Length and
// Code rows as the EncInfo entries.
inline constexpr Group<DTMFData, DTMFCodeEntry> encStartGroup{
    [](const DTMFData& d) -> const DTMFCodeEntry& { return d.EncStart; }, dtmfCodeRows};
inline constexpr Group<DTMFData, DTMFCodeEntry> encEndGroup{
    [](const DTMFData& d) -> const DTMFCodeEntry& { return d.EncEnd; }, dtmfCodeRows};
inline constexpr Group<DTMFData, DTMFCodeEntry> killGroup{
    [](const DTMFData& d) -> const DTMFCodeEntry& { return d.Kill; }, dtmfCodeRows};
inline constexpr Group<DTMFData, DTMFCodeEntry> stunGroup{
    [](const DTMFData& d) -> const DTMFCodeEntry& { return d.Stun; }, dtmfCodeRows};

// The code entries come first as runs and groups, the scalar DTMF settings after them.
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
// The 2Tone encode entries of Inf, with 1 and false like the 5Tone runs.
inline constexpr Run<Tone2Data, Tone2EncodeEntry> infRun{[](const Tone2Data& t) { return listOf(t.Inf); }, 1, false,
                                                        tone2EncodeRows};

// Inf comes last, after the scalar decode and tone settings.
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

// The Option children from Beep to AutoRepeater, and from DigiMoni to
// CallModeDisKind, of any body with the program's option record as Option.
template <class B>
inline constexpr NodeRow<B> optionHeadRows[] = {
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
};
// Kept apart from optionHeadRows so a tree can place its own Option children between the two runs,
// as the K212RX tree does with its two OptionEx nodes.
template <class B>
inline constexpr NodeRow<B> optionMiddleRows[] = {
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
};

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
// The three OneKey arrays as runs with 0 and false, each entry shown through its own rows.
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

// The channel fields up to R2ToneDecGroup, for the channel record of any
// model.
template <class Ch>
inline constexpr NodeRow<Ch> channelCoreRows[] = {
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
};
// Fields of the K212RX Channel record only, so they stay out of the template that serves any
// channel type.
inline constexpr NodeRow<Channel> channelLinkRows[] = {QM_NODE(link_measure), QM_NODE(simplex)};
// The K212RX tree appends three more channel fields to this before building its CH list.
inline constexpr auto channelRows = joinArrays(channelCoreRows<Channel>, channelLinkRows);

// The radio ID's nodes, for the radio-ID record of any model.
template <class Id>
inline constexpr NodeRow<Id> radioIdRowsOf[] = {
    QM_NODE(ID), QM_NODE(Valid), QM_NODE(Code), QM_NODE(CC), QM_NODE(Name),
};
// A reference to the RadioId instantiation of the template, not a second array of rows.
inline constexpr auto& radioIdRows = radioIdRowsOf<RadioId>;

inline constexpr MemberColumn<ZoneData> zoneMemberColumns[] = {QM_MEMBER(CH_Index)};
// The zone's members come from its CHs, each shown by its channel index.
inline constexpr Members<ZoneData> zoneMembers{[](const ZoneData& z) { return z.CHs; }, zoneMemberColumns};
// The member list sits between Valid and the zone's current working channels.
inline constexpr NodeRow<ZoneData> zoneRows[] = {
    QM_NODE(ID),        QM_NODE(Valid),         membersRow(u"CHs", zoneMembers),
    QM_NODE(CurWorkCH), QM_NODE(CurWorkCH_Sub), QM_NODE(ZoneName),
};

// Scn_PriorityCH1 and Scn_PriorityCH2 show the values as held in the body. A count-form record
// file whose priority numbering flag is 0 has them raised by one on reading: a stored 3 shows 4,
// while 0 stays 0.
inline constexpr NodeRow<ScanSet> scanSetRows[] = {
    QM_NODE(Scn_Mode),          QM_NODE(Scn_PriorityCh),    QM_NODE(Scn_PriorityCH1),
    QM_NODE(Scn_PriorityCH2),   QM_NODE(Scn_RevertCh),      QM_NODE(Scn_LookBackTimeA),
    QM_NODE(Scn_LookBackTimeB), QM_NODE(Scn_DropoutDelay),  QM_NODE(Scn_DwellTime),
};
// The scan settings nest under their own ScanSet node, read from the list's Set record.
inline constexpr Group<ScanData, ScanSet> scanSetGroup{[](const ScanData& s) -> const ScanSet& { return s.Set; },
                                                       scanSetRows};
// Each scan member shows two columns, its channel index and its zone index.
inline constexpr MemberColumn<ScanData> scanMemberColumns[] = {QM_MEMBER(CH_Index), QM_MEMBER(Zone_Index)};
inline constexpr Members<ScanData> scanMembers{[](const ScanData& s) { return s.CHs; }, scanMemberColumns};
// ScanSet comes before the member list CHs.
inline constexpr NodeRow<ScanData> scanRows[] = {
    QM_NODE(ID), QM_NODE(Valid), QM_NODE(Name), groupRow(u"ScanSet", scanSetGroup), membersRow(u"CHs", scanMembers),
};

inline constexpr NodeRow<CBData> addressBookRows[] = {
    QM_NODE(ID), QM_NODE(Valid), QM_NODE(CallID), QM_NODE(Num), QM_NODE(CBName),
};
// Shared by the Contact and RX_Contact lists, so both show the same twelve nodes, MyFriend
// included.
inline constexpr NodeRow<ContactData> contactRows[] = {
    QM_NODE(ID),   QM_NODE(Valid),    QM_NODE(Call_Type), QM_NODE(Name),    QM_NODE(City),    QM_NODE(Code),
    QM_NODE(Ring), QM_NODE(CallSign), QM_NODE(Prov),      QM_NODE(Country), QM_NODE(Remarks), QM_NODE(MyFriend),
};
inline constexpr NodeRow<PreSMSData> smsRows[] = {QM_NODE(ID), QM_NODE(Valid), QM_NODE(Context)};
inline constexpr NodeRow<FMData> fmRows[] = {QM_NODE(ID), QM_NODE(Valid), QM_NODE(Scan), QM_NODE(RxFre)};
inline constexpr MemberColumn<GCallData> groupMemberColumns[] = {QM_MEMBER(ContactID)};
// The group's members come from G_Count, each shown by the contact ID it holds.
inline constexpr Members<GCallData> groupMembers{[](const GCallData& g) { return g.G_Count; }, groupMemberColumns};
inline constexpr NodeRow<GCallData> groupListRows[] = {
    QM_NODE(ID), QM_NODE(Valid), QM_NODE(G_Name), membersRow(u"G_Count", groupMembers),
};
// No ID or Valid node here, and codePairList is the one list built with inUseOnly false.
inline constexpr NodeRow<EMG_CodeData> codePairRows[] = {QM_NODE(Code_N), QM_NODE(Code_E)};
inline constexpr NodeRow<Tone2_DecodeData> tone2DecodeRows[] = {
    QM_NODE(ID), QM_NODE(Valid), QM_NODE(FirstTone), QM_NODE(SecondTone), QM_NODE(Decode_ACK), QM_NODE(ToneShow),
};

// ---- Opt_ToneTip ----

inline constexpr NodeRow<ToneTipEntry> toneTipRows[] = {QM_NODE(Freq), QM_NODE(Time)};
// The S, E and O arrays each become a run of tone-tip entries showing Freq and Time, with 0 and
// false.
inline constexpr Run<OptionToneTips, ToneTipEntry> toneTipSRun{[](const OptionToneTips& t) { return listOf(t.S); },
                                                               0, false, toneTipRows};
inline constexpr Run<OptionToneTips, ToneTipEntry> toneTipERun{[](const OptionToneTips& t) { return listOf(t.E); },
                                                               0, false, toneTipRows};
inline constexpr Run<OptionToneTips, ToneTipEntry> toneTipORun{[](const OptionToneTips& t) { return listOf(t.O); },
                                                               0, false, toneTipRows};
// The three runs under S, E and O; the record files keep the same three arrays of five entries.
inline constexpr NodeRow<OptionToneTips> toneTipRowsAll[] = {
    runRow(u"S", toneTipSRun),
    runRow(u"E", toneTipERun),
    runRow(u"O", toneTipORun),
};

// ---- Wander_CHs ----

inline constexpr NodeRow<Wander_CHData> roamChannelRows[] = {
    QM_NODE(Valid), QM_NODE(RX_Freq), QM_NODE(TX_Freq), QM_NODE(CC), QM_NODE(Slot), QM_NODE(WCName),
};

// ---- the record lists of a body B ----

// A list of a body B, each record node with its slot as value.
template <class B, class Item, auto Records>
inline constexpr Run<B, Item> recordsOf(std::span<const NodeRow<Item>> rows, bool inUseOnly = true)
{
    // The lambda captures nothing and reads the member through the pointer Records, so there is
    // one instantiation per body and member. listOf requires that member to be a std::array, and
    // the second field is fixed at 0.
    return {[](const B& b) { return listOf(b.*Records); }, 0, inUseOnly, rows};
}

// The radio-ID record of a body B.
template <class B>
using RadioIdOf = typename decltype(B::RadioIDs)::value_type;

// The record type follows the body's RadioIDs array, so radioIdRowsOf is instantiated for whatever
// radio-ID type a body holds; that type needs ID, Valid, Code, CC and Name.
template <class B>
inline constexpr List<B, RadioIdOf<B>> radioIdList{
    u"PC", recordsOf<B, RadioIdOf<B>, &B::RadioIDs>(radioIdRowsOf<RadioIdOf<B>>)};
template <class B>
inline constexpr List<B, ZoneData> zoneList{u"Zone", recordsOf<B, ZoneData, &B::Zones>(zoneRows)};
template <class B>
inline constexpr List<B, ScanData> scanList{u"Scan", recordsOf<B, ScanData, &B::ScanLists>(scanRows)};
template <class B>
inline constexpr List<B, CBData> addressBookList{u"CB", recordsOf<B, CBData, &B::AddressBook>(addressBookRows)};
template <class B>
inline constexpr List<B, ContactData> contactList{u"Contact", recordsOf<B, ContactData, &B::Contacts>(contactRows)};
// RX_Contact reads RxContacts with the same rows that Contact uses for Contacts.
template <class B>
inline constexpr List<B, ContactData> rxContactList{u"RX_Contact",
                                                    recordsOf<B, ContactData, &B::RxContacts>(contactRows)};
template <class B>
inline constexpr List<B, PreSMSData> smsList{u"PreSMS", recordsOf<B, PreSMSData, &B::Sms>(smsRows)};
template <class B>
inline constexpr List<B, FMData> fmList{u"FM", recordsOf<B, FMData, &B::FM>(fmRows)};
template <class B>
inline constexpr List<B, GCallData> groupList{u"GCall", recordsOf<B, GCallData, &B::GroupLists>(groupListRows)};
template <class B>
inline constexpr List<B, EMG_CodeData> codePairList{
    // inUseOnly false, so these records are not limited the way the other lists are.
    u"EMG_Code", recordsOf<B, EMG_CodeData, &B::CodePairs>(codePairRows, false)};
template <class B>
inline constexpr List<B, Tone2_DecodeData> tone2DecodeList{
    u"Tone2_Decode", recordsOf<B, Tone2_DecodeData, &B::Tone2Decode>(tone2DecodeRows)};
template <class B>
inline constexpr List<B, Wander_CHData> roamChannelList{
    // Needs a RoamChannels member, and like every template variable here it is instantiated only
    // for a body that uses it.
    u"Wander_CH", recordsOf<B, Wander_CHData, &B::RoamChannels>(roamChannelRows)};

// ---- the top-level groups of a body B ----

template <class B>
inline constexpr NodeRow<B> autoRepFreqsRows[] = {QM_ELEMENTS("", AutoRepFreqs)};

// These groups read a body's nested settings records by the member names Tone5, DTMF, Tone2 and
// Alarm.
template <class B>
inline constexpr Group<B, Tone5Data> tone5Group{[](const B& b) -> const Tone5Data& { return b.Tone5; }, tone5Rows};
template <class B>
inline constexpr Group<B, DTMFData> dtmfGroup{[](const B& b) -> const DTMFData& { return b.DTMF; }, dtmfRows};
template <class B>
inline constexpr Group<B, Tone2Data> tone2Group{[](const B& b) -> const Tone2Data& { return b.Tone2; }, tone2Rows};
template <class B>
inline constexpr Group<B, AlarmData> alertGroup{[](const B& b) -> const AlarmData& { return b.Alarm; }, alertRows};
// self keeps the group on the body itself, so the AutoRepFreqs node's elements come from B's own
// AutoRepFreqs array.
template <class B>
inline constexpr Group<B, B> autoRepFreqsGroup{self<B>, autoRepFreqsRows<B>};
template <class B>
inline constexpr Group<B, OptionToneTips> toneTipGroup{
    // The tone tips under S, E and O, read from B's ToneTips record.
    [](const B& b) -> const OptionToneTips& { return b.ToneTips; }, toneTipRowsAll};

} // namespace qm::k212rx::tree_rows
