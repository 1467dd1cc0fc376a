/*
 * Holds the import's tables and hands them out through topLevelNodes(). Each top-level node of a
 * Standard tree has the rows that set a DataSet from its children. Settings nodes use a Group onto
 * one part of the DataSet. List nodes use a Group over the whole DataSet, whose single entry row
 * numbers a record from the node's value and sets it through setRecord. Most lists also carry a
 * function that sets Valid to 0 in every record of their table. A few nodes (AutoRepFreqs,
 * AutoRepFreq, Opt_ToneTip, GpsExampleText) have handlers of their own.
 */
#include "import/tree/import_tables.h"

namespace qm::import {
namespace {

template <class R>
using Rows = std::span<const ImportRow<R>>;

// Views a whole record array as a span, so an Entries table can reach every slot. The span refers
// to the array itself, so the records are written in place.
template <class T, std::size_t N>
constexpr std::span<T> all(std::array<T, N>& records)
{
    return records;
}

// ---- lists ----

inline constexpr ImportRow<ChannelData> channelRows[] = {
    QM_TAKE(ID),           QM_TAKE(Valid),          QM_TAKE(RX_Fre),         QM_TAKE(Dup),
    QM_TAKE(Offset_Fre),   QM_TAKE(Type),           QM_TAKE(Power),          QM_TAKE(WN),
    QM_TAKE(Invert),       QM_TAKE(OVIE),           QM_TAKE(OacsuSet),       QM_TAKE(TalkAround),
    QM_TAKE(Dec_Type),     QM_TAKE(Dec_CTCSS),      QM_TAKE(Dec_DCS),        QM_TAKE(Enc_Type),
    QM_TAKE(Enc_CTCSS),    QM_TAKE(Enc_DCS),        QM_TAKE(Define_CTCSS),   QM_TAKE(Call_ID),
    QM_TAKE(Own_ID),       QM_TAKE(Ptt_ID),         QM_TAKE(RepLock),        QM_TAKE(SQLCON),
    QM_TAKE(ScanList),     QM_TAKE(GroupID),        QM_TAKE(RPGA),           QM_TAKE(RPGRCODE_2T),
    QM_TAKE(RPGRCODE_5T),  QM_TAKE(DTMFCode),       QM_TAKE(CC),             QM_TAKE(Slot),
    QM_TAKE(TDMA),         QM_TAKE(TRUNK),          QM_TAKE(BS_Mode),        QM_TAKE(EMG_Key),
    QM_TAKE(Alone),        QM_TAKE(EMG_Kind),       QM_TAKE(Name),           QM_TAKE(R2ToneDecGroup),
    QM_TAKE(link_measure), QM_TAKE(simplex),        QM_TAKE(AprsUpKind),     QM_TAKE(AprsUpDate),
    QM_TAKE(DigiAprsUpDate), QM_TAKE(DigiAprsUpNum), QM_TAKE(Offset_Fre_Ex), QM_TAKE(CurRoamZone),
    QM_TAKE(Response),     QM_TAKE(roam_forbid),
};
// Each QM_TAKE row matches a child by the field's own name and converts its value by the field's
// type. A child whose name no row lists is passed over.
inline constexpr ImportRow<PersonData> radioIdRows[] = {
    QM_TAKE(ID), QM_TAKE(Valid), QM_TAKE(Code), QM_TAKE(CC), QM_TAKE(Name),
};

// Each "CH_Index" child fills the next element of CH_Index, from 0 on. One more child than the
// array holds fails the node.
inline constexpr MemberColumn<ZoneData> zoneMemberColumns[] = {QM_TAKE_MEMBER(CH_Index)};
// The value of the "CHs" node goes into CHs, clamped to 0..size of CH_Index. For example, -3
// stores 0, and a count above the array's size stores the size. A value outside the int16 range
// fails before the clamp.
inline constexpr Members<ZoneData> zoneMembers{[](ZoneData& z) -> std::int16_t& { return z.CHs; },
                                               zoneMemberColumns};
// The member list sits between Valid and CurWorkCH. Rows match by name, not by position, so the
// order here does not restrict the tree.
inline constexpr ImportRow<ZoneData> zoneRows[] = {
    QM_TAKE(ID),        QM_TAKE(Valid),         membersRow(u"CHs", zoneMembers),
    QM_TAKE(CurWorkCH), QM_TAKE(CurWorkCH_Sub), QM_TAKE(ZoneName),
};

inline constexpr ImportRow<ScanSet> scanSetRows[] = {
    QM_TAKE(Scn_Mode),          QM_TAKE(Scn_PriorityCh),   QM_TAKE(Scn_PriorityCH1),
    QM_TAKE(Scn_PriorityCH2),   QM_TAKE(Scn_RevertCh),     QM_TAKE(Scn_LookBackTimeA),
    QM_TAKE(Scn_LookBackTimeB), QM_TAKE(Scn_DropoutDelay), QM_TAKE(Scn_DwellTime),
};
// The children of a "ScanSet" child set the scan list's Set sub-record through setGroup. The
// node's own value is not read.
inline constexpr Group<ScanData, ScanSet> scanSetGroup{[](ScanData& s) -> ScanSet& { return s.Set; }, scanSetRows};
// The two columns keep separate counters. Three CH_Index children and one Zone_Index child set
// CH_Index[0..2] and Zone_Index[0]. setMembers has room for at most four counters, so a Members
// table must have no more than four columns.
inline constexpr MemberColumn<ScanData> scanMemberColumns[] = {QM_TAKE_MEMBER(CH_Index), QM_TAKE_MEMBER(Zone_Index)};
// The stored count is clamped to the size of the first column, CH_Index, whatever Zone_Index
// holds.
inline constexpr Members<ScanData> scanMembers{[](ScanData& s) -> std::int16_t& { return s.CHs; }, scanMemberColumns};
inline constexpr ImportRow<ScanData> scanRows[] = {
    QM_TAKE(ID), QM_TAKE(Valid), QM_TAKE(Name), groupRow(u"ScanSet", scanSetGroup), membersRow(u"CHs", scanMembers),
};

inline constexpr ImportRow<CBData> addressBookRows[] = {
    QM_TAKE(ID), QM_TAKE(Valid), QM_TAKE(CallID), QM_TAKE(Num), QM_TAKE(CBName),
};
// Used by both the "Contact" and "RX_Contact" lists. QM_LIST needs each list's record type to
// match these rows, so Contacts and RxContacts hold the same record type.
inline constexpr ImportRow<ContactData> contactRows[] = {
    QM_TAKE(ID),   QM_TAKE(Valid),    QM_TAKE(Call_Type), QM_TAKE(Name),    QM_TAKE(City),    QM_TAKE(Code),
    QM_TAKE(Ring), QM_TAKE(CallSign), QM_TAKE(Prov),      QM_TAKE(Country), QM_TAKE(Remarks), QM_TAKE(MyFriend),
};
inline constexpr ImportRow<PreSMSData> smsRows[] = {QM_TAKE(ID), QM_TAKE(Valid), QM_TAKE(Context)};
inline constexpr ImportRow<FMData> fmRows[] = {QM_TAKE(ID), QM_TAKE(Valid), QM_TAKE(Scan), QM_TAKE(RxFre)};

inline constexpr MemberColumn<GCallData> groupMemberColumns[] = {QM_TAKE_MEMBER(ContactID)};
// The "G_Count" node's value is the member count, and its "ContactID" children fill ContactID from
// element 0 on.
inline constexpr Members<GCallData> groupMembers{[](GCallData& g) -> std::int16_t& { return g.G_Count; },
                                                 groupMemberColumns};
inline constexpr ImportRow<GCallData> groupListRows[] = {
    QM_TAKE(ID), QM_TAKE(Valid), QM_TAKE(G_Name), membersRow(u"G_Count", groupMembers),
};
// These records have no Valid row, and the "EMG_Codes" top-level entry gives no clear function.
inline constexpr ImportRow<EMG_CodeData> codePairRows[] = {QM_TAKE(Code_N), QM_TAKE(Code_E)};
inline constexpr ImportRow<Tone2_DecodeData> tone2DecodeRows[] = {
    QM_TAKE(ID), QM_TAKE(Valid), QM_TAKE(FirstTone), QM_TAKE(SecondTone), QM_TAKE(Decode_ACK), QM_TAKE(ToneShow),
};
// There is no ID row, and the "Wander_CHs" entry gives no clear function, so untouched roaming
// channels keep their Valid.
inline constexpr ImportRow<Wander_CHData> roamChannelRows[] = {
    QM_TAKE(Valid), QM_TAKE(RX_Freq), QM_TAKE(TX_Freq), QM_TAKE(CC), QM_TAKE(Slot), QM_TAKE(WCName),
};
inline constexpr MemberColumn<RomaZoneData> roamZoneMemberColumns[] = {QM_TAKE_MEMBER(RomaCH_Index)};
// The RomaCH_Count value is clamped to the size of RomaCH_Index, like the other member lists.
inline constexpr Members<RomaZoneData> roamZoneMembers{[](RomaZoneData& z) -> std::int16_t& { return z.RomaCH_Count; },
                                                       roamZoneMemberColumns};
inline constexpr ImportRow<RomaZoneData> roamZoneRows[] = {
    QM_TAKE(ID), QM_TAKE(Valid), QM_TAKE(Name), membersRow(u"RomaCH_Count", roamZoneMembers),
};

// A list node: its record nodes, each numbering a record from 0.
#define QM_LIST(name, recordName, records, recordRows)                                                               \
    inline constexpr Entries<DataSet, std::remove_cvref_t<decltype(std::declval<DataSet&>().records[0])>>            \
        name##Entries{[](DataSet& d) { return all(d.records); }, 0, recordRows};                                    \
    inline constexpr ImportRow<DataSet> name##ListRows[] = {entryRow(recordName, name##Entries)};                  \
    inline constexpr Group<DataSet, DataSet> name##List{[](DataSet& d) -> DataSet& { return d; }, name##ListRows};

// Each use defines three things: nameEntries, with records numbered from 0 and outsideFails left
// false; nameListRows, one entry row for the record node's name; and nameList, a group on the
// whole DataSet. A "CH" child valued 5 sets Channels[5]. One valued -1, or past the array, is
// passed over. If a child of that record fails, setRecord restores the record.
QM_LIST(channel, u"CH", Channels, channelRows)
QM_LIST(radioId, u"PC", RadioIDs, radioIdRows)
QM_LIST(zone, u"Zone", Zones, zoneRows)
QM_LIST(scan, u"Scan", ScanLists, scanRows)
QM_LIST(addressBook, u"CB", AddressBook, addressBookRows)
QM_LIST(contact, u"Contact", Contacts, contactRows)
QM_LIST(rxContact, u"RX_Contact", RxContacts, contactRows)
QM_LIST(sms, u"PreSMS", preparedSms(), smsRows)
QM_LIST(fm, u"FM", FM, fmRows)
QM_LIST(groupList, u"GCall", GroupLists, groupListRows)
QM_LIST(codePair, u"EMG_Code", CodePairs, codePairRows)
QM_LIST(tone2Decode, u"Tone2_Decode", Tone2Decode, tone2DecodeRows)
QM_LIST(roamChannel, u"Wander_CH", RoamChannels, roamChannelRows)
QM_LIST(roamZone, u"RomaZone", RoamZones, roamZoneRows)

#undef QM_LIST

template <class R>
void takeOutOfUse(std::span<R> records)
{
    // Only Valid is cleared. The records' other fields keep what they held.
    for (R& r : records)
        r.Valid = 0;
}

// ---- one-touch keys ----

inline constexpr ImportRow<QuickCallEntry> quickCallRows[] = {QM_TAKE(Kind), QM_TAKE(Call_ID)};
inline constexpr ImportRow<StateTextEntry> stateTextRows[] = {QM_TAKE(Valid), QM_TAKE(ID), QM_TAKE(Content)};
// These rows have no Valid or ID row.
inline constexpr ImportRow<OneKeyEntry> oneKeyEntryRows[] = {
    QM_TAKE(Kind), QM_TAKE(MenuType), QM_TAKE(CallAttr), QM_TAKE(CallList), QM_TAKE(CallKind), QM_TAKE(Content_ID),
};
// Q_Call, S_Content and OneKeys entries are numbered from 0, and numbers outside their arrays are
// passed over.
inline constexpr Entries<OneKeyData, QuickCallEntry> quickCalls{[](OneKeyData& k) { return all(k.Q_Call); }, 0,
                                                                quickCallRows};
inline constexpr Entries<OneKeyData, StateTextEntry> stateTexts{[](OneKeyData& k) { return all(k.S_Content); }, 0,
                                                                stateTextRows};
inline constexpr Entries<OneKeyData, OneKeyEntry> oneKeys{[](OneKeyData& k) { return all(k.OneKeys); }, 0,
                                                          oneKeyEntryRows};
inline constexpr ImportRow<OneKeyData> oneKeyRows[] = {
    entryRow(u"Q_Call", quickCalls),
    entryRow(u"S_Content", stateTexts),
    entryRow(u"OneKeys", oneKeys),
};

// ---- signalling ----

inline constexpr ImportRow<Tone5DecodeEntry> tone5DecodeRows[] = {
    QM_TAKE(CodeType), QM_TAKE(UncodeAck), QM_TAKE(ToneCount), QM_TAKE(Tones), QM_TAKE(ToneShow),
};
// Shared by the numbered Info entries and the single InfoStart and InfoEnd records.
inline constexpr ImportRow<Tone5EncodeEntry> tone5EncodeRows[] = {
    QM_TAKE(ID),        QM_TAKE(Valid),    QM_TAKE(CodeType), QM_TAKE(ToneSet),
    QM_TAKE(ToneCount), QM_TAKE(ToneLong), QM_TAKE(Tones),    QM_TAKE(ToneShow),
};
// Numbered from 1: an "InfoCode" node valued 1 sets InfoCode[0], and one valued 0 is passed over.
inline constexpr Entries<Tone5Data, Tone5DecodeEntry> infoCodes{[](Tone5Data& t) { return all(t.InfoCode); }, 1,
                                                                tone5DecodeRows};
inline constexpr Entries<Tone5Data, Tone5EncodeEntry> infos{[](Tone5Data& t) { return all(t.Info); }, 1,
                                                            tone5EncodeRows};
// InfoStart and InfoEnd are single records reached as groups. Their node's value is not read, and
// unlike an entry, a failing child leaves the fields already set.
inline constexpr Group<Tone5Data, Tone5EncodeEntry> infoStart{[](Tone5Data& t) -> Tone5EncodeEntry& { return t.InfoStart; },
                                                              tone5EncodeRows};
inline constexpr Group<Tone5Data, Tone5EncodeEntry> infoEnd{[](Tone5Data& t) -> Tone5EncodeEntry& { return t.InfoEnd; },
                                                            tone5EncodeRows};

// The user tones: "Code" children fill the 16 elements in turn; the rest
// are passed over.
void setDefineTs(ImportWalk& w, std::int32_t node, const ImportRow<Tone5Data>&, Tone5Data& t)
{
    // k counts the DefineTS elements filled so far. Each accepted "Code" child advances it by one.
    std::size_t k = 0;
    for (std::int32_t child = w.firstChild(node); child != StandardTree::None; child = w.next(child)) {
        // Once DefineTS is full, further "Code" children are skipped rather than failing the node.
        if (w.name(child) != u"Code" || k >= t.DefineTS.size())
            continue;
        // w.at is set before the conversion, so a failure names this child.
        w.at = child;
        convertInto(w.value(child), t.DefineTS[k++]);
    }
}

// "UncodeTones2" sets the same UncodeTones field as "UncodeTones", so whichever of the two comes
// later among the children wins.
inline constexpr ImportRow<Tone5Data> tone5Rows[] = {
    QM_TAKE(UncodeAck),
    QM_TAKE(UncodeToneSet),
    QM_TAKE(UncodeToneCount),
    QM_TAKE(UncodeToneLong),
    QM_TAKE(EncodeDelay),
    QM_TAKE(EndTM),
    QM_TAKE(LockOutTM),
    QM_TAKE(UncodeResetTime),
    QM_TAKE(FirstDelay),
    QM_TAKE(Beep),
    QM_TAKE(ANI_InterChar),
    QM_TAKE(StopTimeCode),
    QM_TAKE(StopTime),
    QM_TAKE(DecodeTime),
    QM_TAKE(FirstDelayAfterStop),
    QM_TAKE(UncodeTones),
    QM_TAKE_AT(UncodeTones2, UncodeTones),
    entryRow(u"InfoCode", infoCodes),
    groupRow(u"InfoStart", infoStart),
    groupRow(u"InfoEnd", infoEnd),
    entryRow(u"Info", infos),
    {u"DefineTS", &setDefineTs},
};

inline constexpr ImportRow<DTMFCodeEntry> dtmfCodeRows[] = {QM_TAKE(Code), QM_TAKE(Length)};
// Unlike the five-tone and two-tone Info tables, EncInfo is numbered from 0.
inline constexpr Entries<DTMFData, DTMFCodeEntry> encInfos{[](DTMFData& d) { return all(d.EncInfo); }, 0,
                                                           dtmfCodeRows};
// EncStart, EncEnd, Kill and Stun are single DTMFCodeEntry records set as groups with the same
// Code and Length rows.
inline constexpr Group<DTMFData, DTMFCodeEntry> encStart{[](DTMFData& d) -> DTMFCodeEntry& { return d.EncStart; },
                                                         dtmfCodeRows};
inline constexpr Group<DTMFData, DTMFCodeEntry> encEnd{[](DTMFData& d) -> DTMFCodeEntry& { return d.EncEnd; },
                                                       dtmfCodeRows};
inline constexpr Group<DTMFData, DTMFCodeEntry> kill{[](DTMFData& d) -> DTMFCodeEntry& { return d.Kill; },
                                                     dtmfCodeRows};
inline constexpr Group<DTMFData, DTMFCodeEntry> stun{[](DTMFData& d) -> DTMFCodeEntry& { return d.Stun; },
                                                     dtmfCodeRows};
inline constexpr ImportRow<DTMFData> dtmfRows[] = {
    entryRow(u"EncInfo", encInfos),
    groupRow(u"EncStart", encStart),
    groupRow(u"EncEnd", encEnd),
    groupRow(u"Kill", kill),
    groupRow(u"Stun", stun),
    QM_TAKE(InterCode),
    QM_TAKE(GroupCode),
    QM_TAKE(UncodeAck),
    QM_TAKE(TM),
    QM_TAKE(EncodeDelay),
    QM_TAKE(DECTM),
    QM_TAKE(ID),
    QM_TAKE(Beep),
    QM_TAKE(ENDTM),
    QM_TAKE(LOCKOUTTM),
    QM_TAKE(Speed),
    QM_TAKE(PTTID),
    QM_TAKE(D_Code),
};

inline constexpr ImportRow<Tone2EncodeEntry> tone2EncodeRows[] = {
    QM_TAKE(ID), QM_TAKE(Valid), QM_TAKE(FirstTone), QM_TAKE(SecondTone), QM_TAKE(ToneShow),
};
// Inf entries are numbered from 1, so value 1 sets Inf[0].
inline constexpr Entries<Tone2Data, Tone2EncodeEntry> infs{[](Tone2Data& t) { return all(t.Inf); }, 1,
                                                           tone2EncodeRows};
inline constexpr ImportRow<Tone2Data> tone2Rows[] = {
    QM_TAKE(Decode_FirstTone),
    QM_TAKE(Decode_SecondTone),
    QM_TAKE(Decode_ACK),
    QM_TAKE(Tone1),
    QM_TAKE(Tone2),
    QM_TAKE(LongTone),
    QM_TAKE(Interval),
    QM_TAKE(ResetTime),
    QM_TAKE(Beep),
    QM_TAKE(DecodeType),
    entryRow(u"Inf", infs),
};

// ---- options ----

#define QM_OPTION(name) QM_TAKE_AT(name, Globe.Option.name)
// Further options live in OptionEx, outside Globe.
#define QM_OPTION_B(name) QM_TAKE_AT(name, OptionEx.name)
// Mask and weight are both 1 << bit, where the bit position is the constant named like the flag.
// Worked case: LockFlags 0x05, bit 3, value 1 gives (0x05 & ~0x08) + 8 = 0x0D.
#define QM_LOCK_FLAG(name, bit) QM_TAKE_FLAG(name, Globe.Option.LockFlags, 1 << (bit), 1 << (bit))
#define QM_DISPLAY_FLAG(name, bit) QM_TAKE_FLAG(name, Globe.Option.DisplayFlags, 1 << (bit), 1 << (bit))

// One "Option" node sets fields across the whole DataSet: plain options in Globe.Option, flags in
// LockFlags and DisplayFlags, further options in OptionEx, and the talker alias in TxAlias.
// KeyVoiceSet uses the upper nibble of DisplayFlags. With flags 0x25 and value 3, the result is
// 0x05 + 48 = 0x35. A value of 16 gives 0x05 + 256 = 261, which fails and leaves the byte at 0x25.
inline constexpr ImportRow<DataSet> optionRows[] = {
    QM_OPTION(Beep), QM_OPTION(DSP), QM_OPTION(KeyLock), QM_OPTION(AutoPowerOff), QM_OPTION(TOT),
    QM_OPTION(Language), QM_OPTION(StartDspSet), QM_OPTION(Password), QM_OPTION(Step), QM_OPTION(SQL1),
    QM_OPTION(SQL2), QM_OPTION(PowerSave), QM_OPTION(VOX), QM_OPTION(VOX_Delay), QM_OPTION(ScanType),
    QM_OPTION(MicLevel), QM_OPTION(PF1_S), QM_OPTION(PF2_S), QM_OPTION(PF3_S), QM_OPTION(P1_S), QM_OPTION(P2_S),
    QM_OPTION(PF1_L), QM_OPTION(PF2_L), QM_OPTION(PF3_L), QM_OPTION(P1_L), QM_OPTION(P2_L), QM_OPTION(RMV1),
    QM_OPTION(RMV2), QM_OPTION(STE_Type), QM_OPTION(STE_Freq), QM_OPTION(GroupTalkHold),
    QM_OPTION(PersonTalkHold), QM_OPTION(PreWave), QM_OPTION(Preamble), QM_OPTION(Work_FMCH), QM_OPTION(FM_VFO),
    QM_OPTION(Work_Zone1), QM_OPTION(Work_Zone2), QM_OPTION(FM_En), QM_OPTION(Record_En), QM_OPTION(FailAlarm),
    QM_OPTION(MonType), QM_OPTION(Lightness), QM_OPTION(AutoBKLightTime), QM_OPTION(Gps), QM_OPTION(MsgRing),
    QM_OPTION(FreqDis), QM_OPTION(FmMon), QM_OPTION(MainState), QM_OPTION(SubMode), QM_OPTION(TBST),
    QM_OPTION(CallRing), QM_OPTION(TmZone), QM_OPTION(TalkTips), QM_OPTION(OverVoice), QM_OPTION(VoxHeadset),
    QM_OPTION(Start_Char), QM_OPTION(Password_Char), QM_OPTION(Voice_Note), QM_OPTION(SqOnVoice),
    QM_OPTION(IdleWait), QM_OPTION(MissCallFilter), QM_OPTION(Boot_Sound), QM_OPTION(TalkOverPoint),
    QM_OPTION(MaxVol), QM_OPTION(DigiStunKillEn), QM_OPTION(RemoteMoniEn), QM_OPTION(GpsReplyEn),
    QM_OPTION(ContactOutSetEn), QM_OPTION(Start_Char2), QM_OPTION(PfLongTime), QM_OPTION(VolNoteEn),
    QM_OPTION(AutoRepeater), QM_OPTION(DigiMoni), QM_OPTION(AprsUpDate), QM_OPTION(AprsTxFreq),
    QM_OPTION(ManDownWait), QM_OPTION(AnaHoldTime), QM_OPTION(DateDisKind), QM_OPTION(VfoScanFreq0),
    QM_OPTION(VfoScanFreq1), QM_OPTION(VfoScanFreq2), QM_OPTION(VfoScanFreq3), QM_OPTION(UhfAutoRep),
    QM_OPTION(VhfAutoRep), QM_OPTION(CurTalkPathHold), QM_OPTION(PriZoneA), QM_OPTION(PriZoneB),
    QM_OPTION(EnSoundEffect), QM_OPTION(MsgOacsuSet), QM_OPTION(DigiMoniCc), QM_OPTION(DigiMoniId),
    QM_OPTION(DigiMoniSlot), QM_OPTION(LastCallDis), QM_OPTION(EarMaxVol), QM_OPTION(GpsTextUsed),
    QM_OPTION(RecordDelay), QM_OPTION(CallModeDisKind), QM_OPTION(BlueToothOn), QM_OPTION(MicInBlueTooth),
    QM_OPTION(SpkInBlueTooth), QM_OPTION(WtRecordNote), QM_OPTION(MeasurePeriod), QM_OPTION(BhtMicGain),
    QM_OPTION(BhtSpkGain), QM_OPTION(ChanNumDisKind), QM_OPTION(MenuDisWorkContact), QM_OPTION(WanderPerod),
    QM_LOCK_FLAG(ForcedLock, ForcedLock), QM_LOCK_FLAG(CallSignRedDis, CallSignRedDis),
    QM_LOCK_FLAG(DisUnitSet, DisUnitSet), QM_LOCK_FLAG(Knob_Lock, Knob_Lock),
    QM_LOCK_FLAG(Keyboard_Lock, Keyboard_Lock), QM_LOCK_FLAG(SideKey_Lock, SideKey_Lock),
    QM_LOCK_FLAG(WorkCharDisColour, WorkCharDisColour), QM_LOCK_FLAG(WorkBackPic, WorkBackPic),
    QM_OPTION(WanderEffectWait), QM_DISPLAY_FLAG(TxLastCallDis, TxLastCallDis),
    QM_DISPLAY_FLAG(SmsFormat, SmsFormat), QM_TAKE_FLAG(KeyVoiceSet, Globe.Option.DisplayFlags, 0xF0, 16),
    // the further options
    QM_OPTION_B(AutoRepFreq0), QM_OPTION_B(AutoRepFreq1), QM_OPTION_B(AutoRepFreq2), QM_OPTION_B(AutoRepFreq3),
    QM_OPTION_B(AutoRepeaterB), QM_OPTION_B(BookOwnId), QM_OPTION_B(AprsDistanceDis), QM_OPTION_B(StartChUse),
    QM_OPTION_B(StartZone1), QM_OPTION_B(StartZone2), QM_OPTION_B(StartCurChan1), QM_OPTION_B(StartCurChan2),
    QM_OPTION_B(MenuLowPower), QM_OPTION_B(BsModeCheck), QM_OPTION_B(TimeBsCheck), QM_OPTION_B(BsCheckTimes),
    QM_OPTION_B(FixRomanStartOp), QM_OPTION_B(TxDimWait), QM_OPTION_B(DiviDisEn), QM_OPTION_B(LastHeardChanSet),
    QM_OPTION_B(ChanNameColour), QM_OPTION_B(OutRepNote), QM_OPTION_B(RxDimWait), QM_OPTION_B(TimeRoamOn),
    QM_OPTION_B(CurRoamZone), QM_OPTION_B(RoamEffectChanDis), QM_OPTION_B(FixTimeMute), QM_OPTION_B(ComVersion),
    QM_OPTION_B(OutNoteTimes), QM_OPTION_B(StartTestGps), QM_OPTION_B(StartResetEn),
    // the talker alias
    QM_TAKE_AT(SctTxTalkAliasEn, TxAlias.SctTxTalkAliasEn), QM_TAKE_AT(SctTxTalkAliasKind, TxAlias.SctTxTalkAliasKind),
    QM_TAKE_AT(ExTxTalkAliasName, TxAlias.ExTxTalkAliasName), QM_TAKE_AT(SctRxTalkAliasDis, TxAlias.SctRxTalkAliasDis),
    QM_TAKE_AT(SctTalkAliasForm, TxAlias.SctTalkAliasForm),
};

#undef QM_OPTION
#undef QM_OPTION_B
#undef QM_LOCK_FLAG
#undef QM_DISPLAY_FLAG

// ---- alert and APRS ----

inline constexpr ImportRow<AlarmData> alertRows[] = {
    QM_TAKE(AnaKind),
    QM_TAKE(ToneType),
    QM_TAKE(Tone_ID),
    QM_TAKE(Time),
    QM_TAKE(Tx_Time),
    QM_TAKE(Rx_Time),
    QM_TAKE(AnaChan),
    QM_TAKE(Set),
    QM_TAKE(Cycle),
    QM_TAKE(DigiKind),
    QM_TAKE(DigiChan),
    QM_TAKE(Digi_Time),
    QM_TAKE(Digi_Tx_Time),
    QM_TAKE(Digi_Rx_Time),
    QM_TAKE(Digi_Set),
    QM_TAKE(Digi_Cycle),
    QM_TAKE(AloneTime),
    QM_TAKE(AloneProTime),
    QM_TAKE(AloneAck),
    QM_TAKE(DigiAlarmRevEn),
    QM_TAKE_AT(CallCode, CallTarget.Code),
    QM_TAKE_AT(CallType, CallTarget.Call_Type),
};

// The single-slot form: every slot cleared, then the first set.
void setSingleAprsSlot(ImportWalk& w, std::int32_t node, const ImportRow<APRSData>&, APRSData& a)
{
    // The slots are cleared before the conversion, so a failing value still leaves every slot 0.
    a.DigiAprsSlot.fill(0);
    convertInto(w.value(node), a.DigiAprsSlot[0]);
}

// DigiAprsSlot0..7 each set one slot. The single "DigiAprsSlot" form clears all slots, so it
// undoes indexed slot children that came before it among the siblings.
inline constexpr ImportRow<APRSData> aprsRows[] = {
    QM_TAKE(AprsUpDate),
    QM_TAKE(AprsTxFreq),
    QM_TAKE(AprsTxDelay),
    QM_TAKE(AprsTxCdt),
    QM_TAKE(AprsCtc),
    QM_TAKE(AprsDcs),
    QM_TAKE(AprsTxSpace),
    QM_TAKE(AprsFixTime),
    QM_TAKE(AprsBeep),
    QM_TAKE(FixPoinsion),
    QM_TAKE(LatiDegree),
    QM_TAKE(LatiMinInt),
    QM_TAKE(LatiMinMark),
    QM_TAKE(LatiKind),
    QM_TAKE(LongtiDegree),
    QM_TAKE(LongtiMinInt),
    QM_TAKE(LongtiMinMark),
    QM_TAKE(LongtiKind),
    QM_TAKE(DestAdd),
    QM_TAKE(DestId),
    QM_TAKE(SourceAdd),
    QM_TAKE(SourceId),
    QM_TAKE(GateAdd),
    QM_TAKE(GpsTable),
    QM_TAKE(GpsIcon),
    QM_TAKE(AprsTxText),
    QM_TAKE(AprsTxPower),
    QM_TAKE(AprsPrewave),
    QM_TAKE(AprsUpKind),
    QM_TAKE(DigiAprsUpDate),
    QM_TAKE(DigiUpNum),
    QM_TAKE_AT(DigiUpChan0, DigiUpChan[0]),
    QM_TAKE_AT(DigiUpChan1, DigiUpChan[1]),
    QM_TAKE_AT(DigiUpChan2, DigiUpChan[2]),
    QM_TAKE_AT(DigiUpChan3, DigiUpChan[3]),
    QM_TAKE_AT(DigiUpChan4, DigiUpChan[4]),
    QM_TAKE_AT(DigiUpChan5, DigiUpChan[5]),
    QM_TAKE_AT(DigiUpChan6, DigiUpChan[6]),
    QM_TAKE_AT(DigiUpChan7, DigiUpChan[7]),
    QM_TAKE(DigiUpId),
    QM_TAKE(DigiUpAttr),
    QM_TAKE(AprsRoamSet),
    QM_TAKE_AT(DigiAprsSlot0, DigiAprsSlot[0]),
    QM_TAKE_AT(DigiAprsSlot1, DigiAprsSlot[1]),
    QM_TAKE_AT(DigiAprsSlot2, DigiAprsSlot[2]),
    QM_TAKE_AT(DigiAprsSlot3, DigiAprsSlot[3]),
    QM_TAKE_AT(DigiAprsSlot4, DigiAprsSlot[4]),
    QM_TAKE_AT(DigiAprsSlot5, DigiAprsSlot[5]),
    QM_TAKE_AT(DigiAprsSlot6, DigiAprsSlot[6]),
    QM_TAKE_AT(DigiAprsSlot7, DigiAprsSlot[7]),
    {u"DigiAprsSlot", &setSingleAprsSlot},
};

// ---- top-level nodes with rules of their own ----

// Each child, named by its index, sets one of the 250 offsets.
void applyAutoRepFreqs(ImportWalk& w, std::int32_t node, const TopLevelNode&, DataSet& d)
{
    // Each child of "AutoRepFreqs" is handled directly rather than through rows.
    for (std::int32_t child = w.firstChild(node); child != StandardTree::None; child = w.next(child)) {
        w.at = child;
        std::int32_t index = 0;
        // The child's name, not its value, is the index. A child named "12" with value 0.5 sets
        // AutoRepFreqs[12], and a name that is no number fails the node.
        convertInto(w.name(child), index);
        // An index outside the table fails rather than being passed over. For a 250-entry table,
        // "250" fails and "249" is the last one accepted.
        if (index < 0 || index >= static_cast<std::int32_t>(d.AutoRepFreqs.size()))
            throw NodeValueError("the offset's index is beyond its table");
        convertInto(w.value(child), d.AutoRepFreqs[static_cast<std::size_t>(index)]);
    }
}

// Each child named by a number 0 to 3 sets one of the four auto-repeater
// range values; children of other names are passed over.
void applyAutoRepFreq(ImportWalk& w, std::int32_t node, const TopLevelNode&, DataSet& d)
{
    // The child's numeric name indexes this array, so "0" to "3" reach the four range values in
    // OptionEx.
    double* values[] = {&d.OptionEx.AutoRepFreq0, &d.OptionEx.AutoRepFreq1, &d.OptionEx.AutoRepFreq2,
                        &d.OptionEx.AutoRepFreq3};
    for (std::int32_t child = w.firstChild(node); child != StandardTree::None; child = w.next(child)) {
        std::int32_t index = 0;
        // Unlike AutoRepFreqs, a name that is no number is skipped here instead of failing the
        // node.
        try {
            convertInto(w.name(child), index);
        } catch (const NodeValueError&) {
            continue;
        }
        // w.at is set only after the name has parsed, because a skipped child reports nothing.
        w.at = child;
        // A numeric name outside 0..3, such as "4" or "-1", fails the node.
        if (index < 0 || index > 3)
            throw NodeValueError("the range value's index is beyond its table");
        convertInto(w.value(child), *values[index]);
    }
}

void applyGpsExampleText(ImportWalk& w, std::int32_t node, const TopLevelNode&, DataSet& d)
{
    // The value text goes in as it is, with no number conversion, and the node's children are not
    // read.
    d.GpsExampleText.assign(w.value(node));
}

// Entry nodes "S", "E" and "O" number an entry 0 to 4 of their tone tune;
// every child's number is taken first, whatever its name.
void applyToneTips(ImportWalk& w, std::int32_t node, const TopLevelNode&, DataSet& d)
{
    // Static, so the span built from it below refers to storage that lives past the call.
    static constexpr ImportRow<ToneTipEntry> rows[] = {QM_TAKE(Freq), QM_TAKE(Time)};
    for (std::int32_t child = w.firstChild(node); child != StandardTree::None; child = w.next(child)) {
        w.at = child;
        std::int32_t number = 0;
        // The value is converted before the name is checked. A child of any other name still fails
        // the node if its value is not a whole number in the int32 range.
        convertInto(w.value(child), number);
        std::u16string_view name = w.name(child);
        std::array<ToneTipEntry, 5>* tune = name == u"S"   ? &d.ToneTips.S
                                            : name == u"E" ? &d.ToneTips.E
                                            : name == u"O" ? &d.ToneTips.O
                                                           : nullptr;
        if (!tune)
            continue;
        // Unlike entry tables, a number outside 0..4 fails. For example, an "E" child valued 5
        // fails.
        if (number < 0 || number >= static_cast<std::int32_t>(tune->size()))
            throw NodeValueError("the tone's index is beyond its tune");
        // setRecord restores the tune entry if its Freq or Time fails.
        setRecord(w, child, std::span<const ImportRow<ToneTipEntry>>(rows),
                  (*tune)[static_cast<std::size_t>(number)]);
    }
}

template <class Sub>
void applyGroup(ImportWalk& w, std::int32_t node, const TopLevelNode& top, DataSet& d)
{
    // top.table is read as a Group<DataSet, Sub>, so Sub must be the type the Group was built
    // with. settings() and list() ensure this by deducing Sub from g.
    const auto& g = *static_cast<const Group<DataSet, Sub>*>(top.table);
    setFromChildren(w, node, g.rows, g.of(d));
}

template <class Sub>
constexpr TopLevelNode settings(std::u16string_view name, const Group<DataSet, Sub>& g)
{
    // No clear function, so a settings node only overwrites the fields its children name.
    return {name, nullptr, &applyGroup<Sub>, &g};
}

// g is a Group over the whole DataSet whose single row is the entry row of the list's record name.
// clear may be null, as for EMG_Codes and the roaming lists.
constexpr TopLevelNode list(std::u16string_view name, const Group<DataSet, DataSet>& g, void (*clear)(DataSet&))
{
    return {name, clear, &applyGroup<DataSet>, &g};
}

inline constexpr Group<DataSet, Tone5Data> tone5{[](DataSet& d) -> Tone5Data& { return d.Globe.Tone5; }, tone5Rows};
inline constexpr Group<DataSet, DTMFData> dtmf{[](DataSet& d) -> DTMFData& { return d.Globe.DTMF; }, dtmfRows};
inline constexpr Group<DataSet, Tone2Data> tone2{[](DataSet& d) -> Tone2Data& { return d.Globe.Tone2; }, tone2Rows};
// A group over the whole DataSet, because optionRows reach Globe.Option, OptionEx and TxAlias.
inline constexpr Group<DataSet, DataSet> option{[](DataSet& d) -> DataSet& { return d; }, optionRows};
inline constexpr Group<DataSet, AlarmData> alert{[](DataSet& d) -> AlarmData& { return d.Globe.Alarm; }, alertRows};
inline constexpr Group<DataSet, OneKeyData> oneKey{[](DataSet& d) -> OneKeyData& { return d.Globe.OneKey; },
                                                   oneKeyRows};
// APRS settings sit in d.Aprs, not under Globe like the other settings.
inline constexpr Group<DataSet, APRSData> aprs{[](DataSet& d) -> APRSData& { return d.Aprs; }, aprsRows};

// Node names and their handlers. "AutoRepFreqs" and "AutoRepFreq" are distinct entries with
// different rules. Entries built from braces give only a name, a null clear and a handler, and
// leave the table pointer empty.
inline constexpr TopLevelNode topLevel[] = {
    settings(u"5Tone", tone5),
    settings(u"DTMF", dtmf),
    settings(u"2Tone", tone2),
    settings(u"Option", option),
    settings(u"Alert", alert),
    settings(u"OneKey", oneKey),
    list(u"Channel", channelList, [](DataSet& d) { takeOutOfUse(all(d.Channels)); }),
    list(u"Person", radioIdList, [](DataSet& d) { takeOutOfUse(all(d.RadioIDs)); }),
    list(u"Zones", zoneList, [](DataSet& d) { takeOutOfUse(all(d.Zones)); }),
    list(u"Scans", scanList, [](DataSet& d) { takeOutOfUse(all(d.ScanLists)); }),
    list(u"CBs", addressBookList, [](DataSet& d) { takeOutOfUse(all(d.AddressBook)); }),
    list(u"Contacts", contactList, [](DataSet& d) { takeOutOfUse(all(d.Contacts)); }),
    list(u"RX_Contacts", rxContactList, [](DataSet& d) { takeOutOfUse(all(d.RxContacts)); }),
    list(u"PreSMSs", smsList, [](DataSet& d) { takeOutOfUse(all(d.preparedSms())); }),
    list(u"FMDadas", fmList, [](DataSet& d) { takeOutOfUse(all(d.FM)); }),
    list(u"GCall_List", groupListList, [](DataSet& d) { takeOutOfUse(all(d.GroupLists)); }),
    list(u"EMG_Codes", codePairList, nullptr),
    {u"AutoRepFreqs", nullptr, &applyAutoRepFreqs},
    list(u"Tone2_Decodes", tone2DecodeList, [](DataSet& d) { takeOutOfUse(all(d.Tone2Decode)); }),
    {u"Opt_ToneTip", nullptr, &applyToneTips},
    {u"GpsExampleText", nullptr, &applyGpsExampleText},
    settings(u"APRS", aprs),
    list(u"Wander_CHs", roamChannelList, nullptr),
    list(u"RomaZones", roamZoneList, nullptr),
    {u"AutoRepFreq", nullptr, &applyAutoRepFreq},
};

} // namespace

// The span views the static topLevel array, so it stays valid for the program's life.
std::span<const TopLevelNode> topLevelNodes() { return topLevel; }

} // namespace qm::import
