#include "import/k212rx/k212rx_tree_rows.h"
#include "import/pl_wq7/pl_wq7_family.h"

namespace qm::pl_wq7 {
namespace {

using namespace engine;
using namespace k212rx::tree_rows;

// ---- 5Tone: the decode tones in their 6-character field ----

inline constexpr NodeRow<Tone5Data> uncodeTonesRows[] = {QM_NODE_AT(UncodeTones, Old_UncodeTones)};
inline constexpr auto tone5Rows = joinArrays(tone5SettingRows, uncodeTonesRows, tone5ListRows);

// ---- Option ----

inline constexpr NodeRow<Body> optionTailRows[] = {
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
    QM_BITS_NODE(AutoRepeaterB, Option.LockFlags, 6, 3),
    QM_BITS_NODE(TxLastCallDis, Option.DisplayFlags, 0, 1),
    QM_BITS_NODE(SmsFormat, Option.DisplayFlags, 1, 1),
    QM_BITS_NODE(KeyVoiceSet, Option.DisplayFlags, 4, 15),
    QM_NODE_AT(AutoRepFreq0, OptionEx.AutoRepFreq0),
    QM_NODE_AT(AutoRepFreq1, OptionEx.AutoRepFreq1),
    QM_NODE_AT(AutoRepFreq2, OptionEx.AutoRepFreq2),
    QM_NODE_AT(AutoRepFreq3, OptionEx.AutoRepFreq3),
    QM_NODE_AT(ResetEn, Closing.ResetEn),
    QM_NODE_AT(TimeTotForbid, Closing.TimeTotForbid),
};
inline constexpr auto optionRows = joinArrays(optionHeadRows<Body>, optionMiddleRows<Body>, optionTailRows);

// ---- the record lists ----

inline constexpr NodeRow<Wander_CHData> roamChannelRows[] = {
    QM_NODE(Valid), QM_NODE(RX_Freq), QM_NODE(TX_Freq), QM_NODE(CC), QM_NODE(Slot), QM_NODE(WCName),
};

inline constexpr List<Body, k212rx::Channel> channelList{
    u"CH", {[](const Body& b) { return listOf(b.Channels); }, 0, true, channelRows}};
inline constexpr List<Body, k212rx::RadioId> radioIdList{
    u"PC", {[](const Body& b) { return listOf(b.RadioIDs); }, 0, true, radioIdRows}};
inline constexpr List<Body, ZoneData> zoneList{u"Zone", {[](const Body& b) { return listOf(b.Zones); }, 0, true, zoneRows}};
inline constexpr List<Body, ScanData> scanList{
    u"Scan", {[](const Body& b) { return listOf(b.ScanLists); }, 0, true, scanRows}};
inline constexpr List<Body, CBData> addressBookList{
    u"CB", {[](const Body& b) { return listOf(b.AddressBook); }, 0, true, addressBookRows}};
inline constexpr List<Body, ContactData> contactList{
    u"Contact", {[](const Body& b) { return listOf(b.Contacts); }, 0, true, contactRows}};
inline constexpr List<Body, ContactData> rxContactList{
    u"RX_Contact", {[](const Body& b) { return listOf(b.RxContacts); }, 0, true, contactRows}};
inline constexpr List<Body, PreSMSData> smsList{
    u"PreSMS", {[](const Body& b) { return listOf(b.Sms); }, 0, true, smsRows}};
inline constexpr List<Body, FMData> fmList{u"FM", {[](const Body& b) { return listOf(b.FM); }, 0, true, fmRows}};
inline constexpr List<Body, GCallData> groupList{
    u"GCall", {[](const Body& b) { return listOf(b.GroupLists); }, 0, true, groupListRows}};
inline constexpr List<Body, EMG_CodeData> codePairList{
    u"EMG_Code", {[](const Body& b) { return listOf(b.CodePairs); }, 0, false, codePairRows}};
inline constexpr List<Body, Tone2_DecodeData> tone2DecodeList{
    u"Tone2_Decode", {[](const Body& b) { return listOf(b.Tone2Decode); }, 0, true, tone2DecodeRows}};
inline constexpr List<Body, Wander_CHData> roamChannelList{
    u"Wander_CH", {[](const Body& b) { return listOf(b.RoamChannels); }, 0, true, roamChannelRows}};

// Only the offsets; their tones are not emitted.
inline constexpr NodeRow<Body> autoRepFreqsRows[] = {QM_ELEMENT_FIELDS("", AutoRepFreqs, RepFreq)};

// ---- APRS ----

inline constexpr NodeRow<APRSData> aprsRows[] = {
    QM_NODE(AprsUpDate),   QM_NODE(AprsTxFreq),   QM_NODE(AprsTxDelay),  QM_NODE(AprsTxCdt),
    QM_NODE(AprsCtc),      QM_NODE(AprsDcs),      QM_NODE(AprsTxSpace),  QM_NODE(AprsFixTime),
    QM_NODE(AprsBeep),     QM_NODE(FixPoinsion),  QM_NODE(LatiDegree),   QM_NODE(LatiMinInt),
    QM_NODE(LatiMinMark),  QM_NODE(LatiKind),     QM_NODE(LongtiDegree), QM_NODE(LongtiMinInt),
    QM_NODE(LongtiMinMark), QM_NODE(LongtiKind),  QM_NODE(DestAdd),      QM_NODE(DestId),
    QM_NODE(SourceAdd),    QM_NODE(SourceId),     QM_NODE(GateAdd),      QM_NODE(GpsTable),
    QM_NODE(GpsIcon),      QM_NODE(AprsTxText),   QM_NODE(AprsTxPower),  QM_NODE(AprsPrewave),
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
inline constexpr BodyGroup<APRSData> aprsGroup{[](const Body& b) -> const APRSData& { return b.Aprs; }, aprsRows};

inline constexpr NodeRow<Body> topRows[] = {
    QM_NODE_AT(Model, Head.Model),
    QM_BAND_NODE(Head.Band),
    QM_NODE_AT(Version, Head.Version),
    groupRow(u"5Tone", tone5Group),
    groupRow(u"DTMF", dtmfGroup),
    groupRow(u"2Tone", tone2Group),
    groupRow(u"Option", optionGroup),
    groupRow(u"Alert", alertGroup),
    groupRow(u"OneKey", oneKeyGroup),
    listRow(u"Channel", channelList),
    listRow(u"Person", radioIdList),
    listRow(u"Zones", zoneList),
    listRow(u"Scans", scanList),
    listRow(u"CBs", addressBookList),
    listRow(u"Contacts", contactList),
    listRow(u"RX_Contacts", rxContactList),
    listRow(u"PreSMSs", smsList),
    listRow(u"FMDadas", fmList),
    listRow(u"GCall_List", groupList),
    listRow(u"EMG_Codes", codePairList),
    groupRow(u"AutoRepFreqs", autoRepFreqsGroup),
    listRow(u"Tone2_Decodes", tone2DecodeList),
    groupRow(u"Opt_ToneTip", toneTipGroup),
    QM_NODE_AT(GpsExampleText, GpsExampleText),
    listRow(u"Wander_CHs", roamChannelList),
    groupRow(u"APRS", aprsGroup),
};

} // namespace

std::span<const engine::NodeRow<Body>> treeTable() { return topRows; }

} // namespace qm::pl_wq7
