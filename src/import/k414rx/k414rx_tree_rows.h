#pragma once
// The tree rows the K414RX shares with the later models (the K393RX, the
// PLWQ7S, the WQ900): their bodies keep the same record types under the
// same member names, so each row is written once for any such body B, and
// their top-level lists are one. Where the trees differ, each family joins
// the runs below with rows of its own.

#include "import/k212rx/k212rx_tree_rows.h"

namespace qm::k414rx::tree_rows {

using namespace engine;
using namespace k212rx::tree_rows;

// ---- Option ----

// From BlueToothOn to SideKey_Lock, which the PL-WQ7 holds alike.
template <class B>
inline constexpr NodeRow<B> optionBlueToothRows[] = {
    QM_NODE_AT(BlueToothOn, Option.BlueToothOn),
    QM_NODE_AT(MicInBlueTooth, Option.MicInBlueTooth),
    QM_NODE_AT(SpkInBlueTooth, Option.SpkInBlueTooth),
    QM_NODE_AT(WtRecordNote, Option.WtRecordNote),
    QM_NODE_AT(MeasurePeriod, Option.MeasurePeriod),
    QM_NODE_AT(BhtMicGain, Option.BhtMicGain),
    QM_NODE_AT(BhtSpkGain, Option.BhtSpkGain),
    QM_NODE_AT(ChanNumDisKind, Option.ChanNumDisKind),
    QM_NODE_AT(MenuDisWorkContact, Option.MenuDisWorkContact),
    QM_NODE_AT(WanderPerod, Option.WanderPerod),
    QM_BITS_NODE(ForcedLock, Option.LockFlags, 0, 1),
    QM_BITS_NODE(CallSignRedDis, Option.LockFlags, 1, 1),
    QM_BITS_NODE(DisUnitSet, Option.LockFlags, 2, 1),
    QM_BITS_NODE(Knob_Lock, Option.LockFlags, 3, 1),
    QM_BITS_NODE(Keyboard_Lock, Option.LockFlags, 4, 1),
    QM_BITS_NODE(SideKey_Lock, Option.LockFlags, 5, 1),
};
// The lock flag byte's top bits and WanderEffectWait, where the PL-WQ7
// has AutoRepeaterB.
template <class B>
inline constexpr NodeRow<B> lockFlagTailRows[] = {
    QM_BITS_NODE(WorkCharDisColour, Option.LockFlags, 6, 1),
    QM_BITS_NODE(WorkBackPic, Option.LockFlags, 7, 1),
    QM_NODE_AT(WanderEffectWait, Option.WanderEffectWait),
};
// The display flag byte's nodes, which the PL-WQ7 holds alike.
template <class B>
inline constexpr NodeRow<B> displayFlagRows[] = {
    QM_BITS_NODE(TxLastCallDis, Option.DisplayFlags, 0, 1),
    QM_BITS_NODE(SmsFormat, Option.DisplayFlags, 1, 1),
    QM_BITS_NODE(KeyVoiceSet, Option.DisplayFlags, 4, 15),
};
// From BlueToothOn to KeyVoiceSet.
template <class B>
inline constexpr auto optionLaterRows = joinArrays(optionBlueToothRows<B>, lockFlagTailRows<B>, displayFlagRows<B>);

// The further options in four runs, between which the K414RX has nodes of
// its own, and the talker alias.
template <class B>
inline constexpr NodeRow<B> repeaterRangeRows[] = {
    QM_NODE_AT(AutoRepeaterB, OptionEx.AutoRepeaterB), QM_NODE_AT(AutoRepFreq0, OptionEx.AutoRepFreq0),
    QM_NODE_AT(AutoRepFreq1, OptionEx.AutoRepFreq1),   QM_NODE_AT(AutoRepFreq2, OptionEx.AutoRepFreq2),
    QM_NODE_AT(AutoRepFreq3, OptionEx.AutoRepFreq3),   QM_NODE_AT(BookOwnId, OptionEx.BookOwnId),
};
template <class B>
inline constexpr NodeRow<B> startUpRows[] = {
    QM_NODE_AT(StartChUse, OptionEx.StartChUse),       QM_NODE_AT(StartZone1, OptionEx.StartZone1),
    QM_NODE_AT(StartZone2, OptionEx.StartZone2),       QM_NODE_AT(StartCurChan1, OptionEx.StartCurChan1),
    QM_NODE_AT(StartCurChan2, OptionEx.StartCurChan2),
};
template <class B>
inline constexpr NodeRow<B> roamingOptionRows[] = {
    QM_NODE_AT(BsModeCheck, OptionEx.BsModeCheck),         QM_NODE_AT(TimeBsCheck, OptionEx.TimeBsCheck),
    QM_NODE_AT(BsCheckTimes, OptionEx.BsCheckTimes),       QM_NODE_AT(FixRomanStartOp, OptionEx.FixRomanStartOp),
    QM_NODE_AT(TxDimWait, OptionEx.TxDimWait),             QM_NODE_AT(DiviDisEn, OptionEx.DiviDisEn),
    QM_NODE_AT(LastHeardChanSet, OptionEx.LastHeardChanSet), QM_NODE_AT(ChanNameColour, OptionEx.ChanNameColour),
    QM_NODE_AT(OutRepNote, OptionEx.OutRepNote),           QM_NODE_AT(RxDimWait, OptionEx.RxDimWait),
    QM_NODE_AT(TimeRoamOn, OptionEx.TimeRoamOn),           QM_NODE_AT(CurRoamZone, OptionEx.CurRoamZone),
};
// The alias name goes as stored, its NUL and fill included.
template <class B>
inline constexpr NodeRow<B> talkerAliasRows[] = {
    QM_NODE_AT(bkpic, OptionEx.StandbyBackPic()),
    QM_NODE_AT(SctTxTalkAliasEn, TxAlias.SctTxTalkAliasEn),
    QM_NODE_AT(SctTxTalkAliasKind, TxAlias.SctTxTalkAliasKind),
    QM_NODE_AT(SctRxTalkAliasDis, TxAlias.SctRxTalkAliasDis),
    QM_NODE_AT(SctTalkAliasForm, TxAlias.SctTalkAliasForm),
    QM_STORED_TEXT_NODE(ExTxTalkAliasName, TxAlias.ExTxTalkAliasName),
};

// ---- the record lists ----

// After R2ToneDecGroup up to Response.
inline constexpr NodeRow<ChannelData> channelTailRows[] = {
    QM_NODE(link_measure),   QM_NODE(simplex),       QM_NODE(AprsUpKind),  QM_NODE(AprsUpDate), QM_NODE(DigiAprsUpDate),
    QM_NODE(DigiAprsUpNum),  QM_NODE(Offset_Fre_Ex), QM_NODE(CurRoamZone), QM_NODE(Response),
};

inline constexpr MemberColumn<RomaZoneData> roamZoneMemberColumns[] = {QM_MEMBER(RomaCH_Index)};
inline constexpr Members<RomaZoneData> roamZoneMembers{[](const RomaZoneData& z) { return z.RomaCH_Count; },
                                                       roamZoneMemberColumns};
inline constexpr NodeRow<RomaZoneData> roamZoneRows[] = {
    QM_NODE(ID), QM_NODE(Valid), QM_NODE(Name), membersRow(u"RomaCH_Count", roamZoneMembers),
};

template <class B>
inline constexpr List<B, RomaZoneData> roamZoneList{u"RomaZone",
                                                    recordsOf<B, RomaZoneData, &B::RoamZones>(roamZoneRows)};

// ---- APRS ----

// Up to AprsBsEnWait; the K414RX has AnaAprsBusy before the slots.
inline constexpr NodeRow<APRSData> aprsRows[] = {
    QM_NODE(AprsUpDate),       QM_NODE(AprsTxFreq),       QM_NODE(AprsTxDelay),      QM_NODE(AprsTxCdt),
    QM_NODE(AprsCtc),          QM_NODE(AprsDcs),          QM_NODE(AprsTxSpace),      QM_NODE(AprsFixTime),
    QM_NODE(AprsBeep),         QM_NODE(FixPoinsion),      QM_NODE(LatiDegree),       QM_NODE(LatiMinInt),
    QM_NODE(LatiMinMark),      QM_NODE(LatiKind),         QM_NODE(LongtiDegree),     QM_NODE(LongtiMinInt),
    QM_NODE(LongtiMinMark),    QM_NODE(LongtiKind),       QM_NODE(DestAdd),          QM_NODE(DestId),
    QM_NODE(SourceAdd),        QM_NODE(SourceId),         QM_NODE(GateAdd),          QM_NODE(GpsTable),
    QM_NODE(GpsIcon),          QM_NODE(AprsTxText),       QM_NODE(AprsTxPower),      QM_NODE(AprsPrewave),
    QM_NODE(AprsUpKind),       QM_NODE(DigiAprsUpDate),   QM_NODE(DigiUpNum),
    QM_NODE_AT(DigiUpChan0, DigiUpChan[0]), QM_NODE_AT(DigiUpChan1, DigiUpChan[1]),
    QM_NODE_AT(DigiUpChan2, DigiUpChan[2]), QM_NODE_AT(DigiUpChan3, DigiUpChan[3]),
    QM_NODE_AT(DigiUpChan4, DigiUpChan[4]), QM_NODE_AT(DigiUpChan5, DigiUpChan[5]),
    QM_NODE_AT(DigiUpChan6, DigiUpChan[6]), QM_NODE_AT(DigiUpChan7, DigiUpChan[7]),
    QM_NODE(DigiUpId),         QM_NODE(DigiUpAttr),       QM_NODE(AprsRoamSet),      QM_NODE(AprsBsEnWait),
};
inline constexpr NodeRow<APRSData> aprsSlotRows[] = {
    QM_NODE_AT(DigiAprsSlot0, DigiAprsSlot[0]), QM_NODE_AT(DigiAprsSlot1, DigiAprsSlot[1]),
    QM_NODE_AT(DigiAprsSlot2, DigiAprsSlot[2]), QM_NODE_AT(DigiAprsSlot3, DigiAprsSlot[3]),
    QM_NODE_AT(DigiAprsSlot4, DigiAprsSlot[4]), QM_NODE_AT(DigiAprsSlot5, DigiAprsSlot[5]),
    QM_NODE_AT(DigiAprsSlot6, DigiAprsSlot[6]), QM_NODE_AT(DigiAprsSlot7, DigiAprsSlot[7]),
};

// ---- the top level ----

// The top-level rows of a body B: one list for the K414RX and the later
// models that build its tree (the K393RX, the PLWQ7S, the WQ900), around
// the family's own Option, OneKey, Channel and APRS groups.
template <class B, const auto& Option, const auto& OneKey, const auto& Channels, const auto& Aprs>
inline constexpr NodeRow<B> laterTopRows[] = {
    QM_NODE_AT(Model, Head.Model),
    QM_BAND_NODE(Head.Band),
    QM_NODE_AT(Version, Head.Version),
    groupRow(u"5Tone", tone5Group<B>),
    groupRow(u"DTMF", dtmfGroup<B>),
    groupRow(u"2Tone", tone2Group<B>),
    groupRow(u"Option", Option),
    groupRow(u"Alert", alertGroup<B>),
    groupRow(u"OneKey", OneKey),
    listRow(u"Channel", Channels),
    listRow(u"Person", radioIdList<B>),
    listRow(u"Zones", zoneList<B>),
    listRow(u"Scans", scanList<B>),
    listRow(u"CBs", addressBookList<B>),
    listRow(u"Contacts", contactList<B>),
    listRow(u"RX_Contacts", rxContactList<B>),
    listRow(u"PreSMSs", smsList<B>),
    listRow(u"FMDadas", fmList<B>),
    listRow(u"GCall_List", groupList<B>),
    listRow(u"EMG_Codes", codePairList<B>),
    groupRow(u"AutoRepFreqs", autoRepFreqsGroup<B>),
    listRow(u"Tone2_Decodes", tone2DecodeList<B>),
    groupRow(u"Opt_ToneTip", toneTipGroup<B>),
    QM_NODE_AT(GpsExampleText, GpsExampleText),
    listRow(u"Wander_CHs", roamChannelList<B>),
    listRow(u"RomaZones", roamZoneList<B>),
    groupRow(u"APRS", Aprs),
};

} // namespace qm::k414rx::tree_rows
