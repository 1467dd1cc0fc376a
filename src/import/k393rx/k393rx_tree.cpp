#include "import/k393rx/k393rx_family.h"
#include "import/k393rx/k393rx_tree_rows.h"

namespace qm::k393rx {
namespace {

using namespace tree_rows;

// ---- the channels up to Response; the APRS settings without AnaAprsBusy ----

inline constexpr auto channelRows = joinArrays(channelCoreRows<ChannelData>, channelTailRows);
inline constexpr List<Body, ChannelData> channelList{u"CH",
                                                     recordsOf<Body, ChannelData, &Body::Channels>(channelRows)};
inline constexpr auto k393AprsRows = joinArrays(aprsRows, aprsSlotRows);

// ---- the top level ----

inline constexpr Group<Body, Body> optionGroup{self<Body>, optionRows<Body>};
inline constexpr Group<Body, OneKeyBlock> oneKeyGroup{[](const Body& b) -> const OneKeyBlock& { return b.OneKey; },
                                                  oneKeyRows};
inline constexpr Group<Body, APRSData> aprsGroup{[](const Body& b) -> const APRSData& { return b.Aprs; },
                                                 k393AprsRows};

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

} // namespace qm::k393rx
