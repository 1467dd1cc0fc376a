/*
 * Lays out the K212RX body as the engine's tree table. Each row names a node and ties it to one of
 * three things: a body field, a Group of child rows over a nested record, or a List of records.
 * Most rows come from the shared tables in k212rx_tree_rows.h. This file adds the K212RX-only
 * Option children, three channel fields, and the AutoRepFreq and APRS groups. Every top-level row
 * except the three head fields gets a carriedBy tag, and treeTable hands the finished table out as
 * a span.
 */
#include "import/k212rx/k212rx_family.h"
#include "import/k212rx/k212rx_tree_rows.h"

namespace qm::k212rx {
namespace {

using namespace engine;
using namespace tree_rows;

// ---- Option ----

inline constexpr NodeRow<Body> optionExRows[] = {
    QM_NODE_AT(AutoRepeaterB, OptionEx.AutoRepeaterB),
    QM_NODE_AT(BookOwnId, OptionEx.BookOwnId),
};
// Nine of these read the Flags record and two the Option record, so the node name alone does not
// tell which record holds a setting.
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
// The Option children in join order: the shared run from Beep to AutoRepeater, the two OptionEx
// nodes, the shared run from DigiMoni on, then the tail; reordering the arguments reorders the
// joined rows.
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
// The settings children carry only CarriesSettings, and the start-up children carry CarriesExtras
// as well, matching the Option row at the top level, which is tagged with both.
inline constexpr auto optionRows = joinArrays(carriedBy(optionSettingRows, CarriesSettings),
                                              carriedBy(optionStartUpRows, CarriesSettings | CarriesExtras));

// ---- the record lists ----

inline constexpr NodeRow<Channel> channelTailRows[] = {
    QM_NODE(DigiAprsUpDate),
    QM_NODE(DigiAprsUpNum),
    QM_NODE(rec_only),
};
// The shared channel rows (the core fields, then link_measure and simplex) followed by three
// fields of the K212RX channel record.
inline constexpr auto k212ChannelRows = joinArrays(channelRows, channelTailRows);

// recordsOf leaves inUseOnly at its default true here; each channel node under CH takes its slot
// in Body::Channels as its value.
inline constexpr List<Body, Channel> channelList{u"CH", recordsOf<Body, Channel, &Body::Channels>(k212ChannelRows)};

// ---- Opt_ToneTip, AutoRepFreq, APRS ----

inline constexpr NodeRow<OptionDataEx> autoRepFreqRows[] = {
    QM_NODE_AT(0, AutoRepFreq0),
    QM_NODE_AT(1, AutoRepFreq1),
    QM_NODE_AT(2, AutoRepFreq2),
    QM_NODE_AT(3, AutoRepFreq3),
};

// Array members get one node per element: DigiAprsSlot shows only element 0, DigiUpChan all eight
// as DigiUpChan0 to DigiUpChan7.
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

inline constexpr Group<Body, Body> optionGroup{self<Body>, optionRows};
inline constexpr Group<Body, OneKeyData> oneKeyGroup{[](const Body& b) -> const OneKeyData& { return b.OneKey; },
                                                     oneKeyRows};
// The four auto-repeater range values of OptionEx as nodes 0 to 3, the same fields the count-form
// record file reads among its closing settings; this is not the AutoRepFreqs list group.
inline constexpr Group<Body, OptionDataEx> autoRepFreqGroup{
    [](const Body& b) -> const OptionDataEx& { return b.OptionEx; }, autoRepFreqRows};
inline constexpr Group<Body, APRSData> aprsGroup{[](const Body& b) -> const APRSData& { return b.Aprs; }, aprsRows};

// Model, band and version carry no carriedBy tag. AutoRepFreqs goes with the lists. The tone tips,
// GPS example text, AutoRepFreq and APRS are extras; the count-form record file keeps these after
// its lists.
inline constexpr NodeRow<Body> topRows[] = {
    QM_NODE_AT(Model, Head.Model),
    QM_BAND_NODE(Head.Band),
    QM_NODE_AT(Version, Head.Version),
    groupRow(u"5Tone", tone5Group<Body>).carriedBy(CarriesSettings),
    groupRow(u"DTMF", dtmfGroup<Body>).carriedBy(CarriesSettings),
    groupRow(u"2Tone", tone2Group<Body>).carriedBy(CarriesSettings),
    groupRow(u"Option", optionGroup).carriedBy(CarriesSettings | CarriesExtras),
    groupRow(u"Alert", alertGroup<Body>).carriedBy(CarriesSettings),
    groupRow(u"OneKey", oneKeyGroup).carriedBy(CarriesSettings),
    listRow(u"Channel", channelList).carriedBy(CarriesLists),
    listRow(u"Person", radioIdList<Body>).carriedBy(CarriesLists),
    listRow(u"Zones", zoneList<Body>).carriedBy(CarriesLists),
    listRow(u"Scans", scanList<Body>).carriedBy(CarriesLists),
    listRow(u"CBs", addressBookList<Body>).carriedBy(CarriesLists),
    listRow(u"Contacts", contactList<Body>).carriedBy(CarriesLists),
    listRow(u"PreSMSs", smsList<Body>).carriedBy(CarriesLists),
    listRow(u"FMDadas", fmList<Body>).carriedBy(CarriesLists),
    listRow(u"GCall_List", groupList<Body>).carriedBy(CarriesLists),
    listRow(u"EMG_Codes", codePairList<Body>).carriedBy(CarriesLists),
    groupRow(u"AutoRepFreqs", autoRepFreqsGroup<Body>).carriedBy(CarriesLists),
    listRow(u"Tone2_Decodes", tone2DecodeList<Body>).carriedBy(CarriesLists),
    groupRow(u"Opt_ToneTip", toneTipGroup<Body>).carriedBy(CarriesExtras),
    NodeRow<Body>(QM_NODE_AT(GpsExampleText, GpsExampleText)).carriedBy(CarriesExtras),
    groupRow(u"AutoRepFreq", autoRepFreqGroup).carriedBy(CarriesExtras),
    groupRow(u"APRS", aprsGroup).carriedBy(CarriesExtras),
};

} // namespace

// topRows has static storage, so the returned span stays valid for the whole run of the program.
std::span<const engine::NodeRow<Body>> treeTable() { return topRows; }

} // namespace qm::k212rx
