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

// ---- its own top-level groups, in the list the later models share ----

inline constexpr Group<Body, Body> optionGroup{self<Body>, optionRows<Body>};
inline constexpr Group<Body, OneKeyBlock> oneKeyGroup{[](const Body& b) -> const OneKeyBlock& { return b.OneKey; },
                                                      k393rx::tree_rows::oneKeyRows};
inline constexpr Group<Body, APRSData> aprsGroup{[](const Body& b) -> const APRSData& { return b.Aprs; },
                                                 wq900AprsRows};

} // namespace

std::span<const engine::NodeRow<Body>> treeTable()
{
    return laterTopRows<Body, optionGroup, oneKeyGroup, channelList, aprsGroup>;
}

} // namespace qm::wq900
