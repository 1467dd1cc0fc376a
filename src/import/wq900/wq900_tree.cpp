#include "import/k393rx/k393rx_tree_rows.h"
#include "import/wq900/wq900_family.h"

namespace qm::wq900 {
namespace {

using namespace k393rx::tree_rows;

// ---- the channels: Response twice, the second from ChOpt10 ----

// After R2ToneDecGroup: the APRS bytes, the fine offset, the roaming zone,
// then Response twice, the second from ChOpt10.
inline constexpr NodeRow<Channel> wq900ChannelTailRows[] = {
    QM_NODE(link_measure),  QM_NODE(simplex),       QM_NODE(AprsUpKind),  QM_NODE(AprsUpDate),
    QM_NODE(DigiAprsUpDate), QM_NODE(DigiAprsUpNum), QM_NODE(Offset_Fre_Ex), QM_NODE(CurRoamZone),
    QM_NODE(Response),      QM_NODE_AT(Response, ChOpt10),
};
inline constexpr auto channelRows = joinArrays(channelCoreRows<Channel>, wq900ChannelTailRows);
inline constexpr List<Body, Channel> channelList{u"CH", recordsOf<Body, Channel, &Body::Channels>(channelRows)};

// ---- the APRS settings: the slots after AprsBsEnWait ----

inline constexpr auto wq900AprsRows = joinArrays(aprsRows, aprsSlotRows);

// ---- the top level ----

inline constexpr Group<Body, Body> optionGroup{self<Body>, optionRows<Body>};
inline constexpr Group<Body, OneKeyBlock> oneKeyGroup{[](const Body& b) -> const OneKeyBlock& { return b.OneKey; },
                                                      k393rx::tree_rows::oneKeyRows};
inline constexpr Group<Body, APRSData> aprsGroup{[](const Body& b) -> const APRSData& { return b.Aprs; },
                                                 wq900AprsRows};

inline constexpr NodeRow<Body> topRows[] = {
    QM_NODE_AT(Model, Head.Model),
    QM_BAND_NODE(Head.Band),
    QM_NODE_AT(Version, Head.Version),
    groupRow(u"5Tone", tone5Group<Body>),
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
    groupRow(u"AutoRepFreqs", autoRepFreqsGroup<Body>),
    listRow(u"Tone2_Decodes", tone2DecodeList<Body>),
    groupRow(u"Opt_ToneTip", toneTipGroup<Body>),
    QM_NODE_AT(GpsExampleText, GpsExampleText),
    listRow(u"Wander_CHs", roamChannelList<Body>),
    listRow(u"RomaZones", roamZoneList<Body>),
    groupRow(u"APRS", aprsGroup),
};

} // namespace

std::span<const engine::NodeRow<Body>> treeTable() { return topRows; }

} // namespace qm::wq900
