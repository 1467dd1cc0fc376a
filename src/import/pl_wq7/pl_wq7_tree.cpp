/*
 * Builds the Standard tree for a PL-WQ7 body, mostly from the K212RX's shared rows, with the
 * K414RX's Bluetooth and display-flag option rows and a few rows of its own. topRows sets the
 * order of the top-level nodes. Each group reaches a body member through an accessor and maps it
 * to a row set, while the lists come from shared templates, except for channels. treeTable is the
 * only thing exported.
 */
#include "import/k414rx/k414rx_tree_rows.h"
#include "import/pl_wq7/pl_wq7_family.h"

namespace qm::pl_wq7 {
namespace {

using namespace engine;
using namespace k212rx::tree_rows;

// ---- 5Tone: the decode tones in their 6-character field ----

inline constexpr NodeRow<Tone5Data> oldUncodeTonesRows[] = {QM_NODE_AT(UncodeTones, Old_UncodeTones)};
// Old_UncodeTones replaces the shared UncodeTones row because the layout reads the decode tones of
// every version into the older 6-byte field.
inline constexpr auto oldFieldTone5Rows = joinArrays(tone5SettingRows, oldUncodeTonesRows, tone5ListRows);

// ---- Option ----

// After the K414RX's option nodes up to SideKey_Lock, the lock flag byte's
// top bits as AutoRepeaterB; after the display flag byte, the repeater
// offsets and the closing fields.
inline constexpr NodeRow<Body> autoRepeaterBRows[] = {QM_BITS_NODE(AutoRepeaterB, Option.LockFlags, 6, 3)};
// For files of V1236 and earlier, the four AutoRepFreq values are the ones the layout derives from
// the band limits. Of the closing fields only ResetEn and TimeTotForbid reach the tree, while
// OptExtra1 to OptExtra4 are read and kept in the body.
inline constexpr NodeRow<Body> optionTailRows[] = {
    QM_NODE_AT(AutoRepFreq0, OptionEx.AutoRepFreq0),
    QM_NODE_AT(AutoRepFreq1, OptionEx.AutoRepFreq1),
    QM_NODE_AT(AutoRepFreq2, OptionEx.AutoRepFreq2),
    QM_NODE_AT(AutoRepFreq3, OptionEx.AutoRepFreq3),
    QM_NODE_AT(ResetEn, Closing.ResetEn),
    QM_NODE_AT(TimeTotForbid, Closing.TimeTotForbid),
};
inline constexpr auto optionRows =
    joinArrays(optionHeadRows<Body>, optionMiddleRows<Body>, k414rx::tree_rows::optionBlueToothRows<Body>,
               autoRepeaterBRows, k414rx::tree_rows::displayFlagRows<Body>, optionTailRows);

// ---- the record lists ----

inline constexpr List<Body, k212rx::Channel> channelList{
    u"CH", recordsOf<Body, k212rx::Channel, &Body::Channels>(channelRows)};

// Only the offsets; their tones are not emitted.
inline constexpr NodeRow<Body> repeaterOffsetRows[] = {QM_ELEMENT_FIELDS("", AutoRepFreqs, RepFreq)};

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

inline constexpr Group<Body, Tone5Data> oldFieldTone5Group{
    [](const Body& b) -> const Tone5Data& { return b.Tone5; }, oldFieldTone5Rows};
// self<Body> lets one group read from Option, OptionEx and Closing together, which a single-member
// accessor could not do.
inline constexpr Group<Body, Body> optionGroup{self<Body>, optionRows};
inline constexpr Group<Body, OneKeyData> oneKeyGroup{[](const Body& b) -> const OneKeyData& { return b.OneKey; },
                                                     oneKeyRows};
// Also built over the whole body; each AutoRepFreqs element gives only its RepFreq, so the decode
// and encode tones read for versions above 1238 are dropped here.
inline constexpr Group<Body, Body> repeaterOffsetGroup{self<Body>, repeaterOffsetRows};
// Only Aprs is mapped; no row here reads DigiAprs, so the digital APRS block stays in the body.
inline constexpr Group<Body, APRSData> aprsGroup{[](const Body& b) -> const APRSData& { return b.Aprs; }, aprsRows};

// The order here is the emitted order, not the file order. The file has APRS before the roaming
// channels, for example, but Wander_CHs comes before APRS here.
inline constexpr NodeRow<Body> topRows[] = {
    QM_NODE_AT(Model, Head.Model),
    QM_BAND_NODE(Head.Band),
    QM_NODE_AT(Version, Head.Version),
    groupRow(u"5Tone", oldFieldTone5Group),
    groupRow(u"DTMF", dtmfGroup<Body>),
    groupRow(u"2Tone", tone2Group<Body>),
    groupRow(u"Option", optionGroup),
    groupRow(u"Alert", alertGroup<Body>),
    groupRow(u"OneKey", oneKeyGroup),
    listRow(u"Channel", channelList),
    listRow(u"Person", radioIdList<Body>),
    listRow(u"Zones", zoneList<Body>),
    listRow(u"Scans", scanList<Body>),
    listRow(u"CBs", addressBookList<Body>),
    listRow(u"Contacts", contactList<Body>),
    listRow(u"RX_Contacts", rxContactList<Body>),
    listRow(u"PreSMSs", smsList<Body>),
    listRow(u"FMDadas", fmList<Body>),
    listRow(u"GCall_List", groupList<Body>),
    listRow(u"EMG_Codes", codePairList<Body>),
    groupRow(u"AutoRepFreqs", repeaterOffsetGroup),
    listRow(u"Tone2_Decodes", tone2DecodeList<Body>),
    groupRow(u"Opt_ToneTip", toneTipGroup<Body>),
    QM_NODE_AT(GpsExampleText, GpsExampleText),
    listRow(u"Wander_CHs", roamChannelList<Body>),
    groupRow(u"APRS", aprsGroup),
};

} // namespace

// The span refers to a static array, so it stays valid for the whole run.
std::span<const engine::NodeRow<Body>> treeTable() { return topRows; }

} // namespace qm::pl_wq7
