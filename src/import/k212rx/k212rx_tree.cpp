#include "import/k212rx/k212rx_family.h"
#include "import/k212rx/k212rx_tree_rows.h"

namespace qm::k212rx {
namespace {

using namespace engine;
using namespace tree_rows;

// ---- 5Tone ----

inline constexpr NodeRow<Tone5Data> uncodeTonesRows[] = {QM_NODE_AT(UncodeTones2, UncodeTones)};
inline constexpr auto tone5Rows = joinArrays(tone5SettingRows, uncodeTonesRows, tone5ListRows);

// ---- Option ----

inline constexpr NodeRow<Body> optionExRows[] = {
    QM_NODE_AT(AutoRepeaterB, OptionEx.AutoRepeaterB),
    QM_NODE_AT(BookOwnId, OptionEx.BookOwnId),
};
inline constexpr NodeRow<Body> optionTailRows[] = {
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
inline constexpr auto optionSettingRows =
    joinArrays(optionHeadRows<Body>, optionExRows, optionMiddleRows<Body>, optionTailRows);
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

// ---- the record lists ----

inline constexpr NodeRow<Channel> channelTailRows[] = {
    QM_NODE(DigiAprsUpDate),
    QM_NODE(DigiAprsUpNum),
    QM_NODE(rec_only),
};
inline constexpr auto k212ChannelRows = joinArrays(channelRows, channelTailRows);

inline constexpr List<Body, Channel> channelList{
    u"CH", {[](const Body& b) { return listOf(b.Channels); }, 0, true, k212ChannelRows}};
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
