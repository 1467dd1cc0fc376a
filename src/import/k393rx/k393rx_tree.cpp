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

// ---- its own top-level groups, in the list the later models share ----

inline constexpr Group<Body, Body> optionGroup{self<Body>, optionRows<Body>};
inline constexpr Group<Body, OneKeyBlock> oneKeyGroup{[](const Body& b) -> const OneKeyBlock& { return b.OneKey; },
                                                  oneKeyRows};
inline constexpr Group<Body, APRSData> aprsGroup{[](const Body& b) -> const APRSData& { return b.Aprs; },
                                                 k393AprsRows};

} // namespace

std::span<const engine::NodeRow<Body>> treeTable()
{
    return laterTopRows<Body, optionGroup, oneKeyGroup, channelList, aprsGroup>;
}

} // namespace qm::k393rx
