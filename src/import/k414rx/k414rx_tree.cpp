#include "import/k414rx/k414rx_family.h"
#include "import/k414rx/k414rx_tree_rows.h"

namespace qm::k414rx {
namespace {

using namespace tree_rows;

// ---- Option: the program's own option record, then the further options ----

inline constexpr NodeRow<Body> aprsDistanceRows[] = {QM_NODE_AT(AprsDistanceDis, OptionEx.AprsDistanceDis)};
inline constexpr NodeRow<Body> menuLowPowerRows[] = {QM_NODE_AT(MenuLowPower, OptionEx.MenuLowPower)};
inline constexpr NodeRow<Body> roamEffectRows[] = {
    QM_NODE_AT(RoamEffectChanDis, OptionEx.RoamEffectChanDis),
    QM_NODE_AT(FixTimeMute, OptionEx.FixTimeMute),
    QM_NODE_AT(ComVersion, OptionEx.ComVersion),
};
inline constexpr auto optionRows =
    joinArrays(optionHeadRows<Body>, optionMiddleRows<Body>, optionLaterRows<Body>, repeaterRangeRows<Body>,
               aprsDistanceRows, startUpRows<Body>, menuLowPowerRows, roamingOptionRows<Body>, roamEffectRows,
               talkerAliasRows<Body>);

// ---- the lists of the K414RX's own ----

inline constexpr NodeRow<ChannelData> channelExtraRows[] = {
    QM_NODE(roam_forbid),
    QM_NODE_AT(set_tdma_item_en, DmrMode),
    QM_NODE_AT(NormalEmgCode, DigiEncrypt),
    QM_NODE_AT(mul_emg, MultiKey),
    QM_NODE_AT(random_emg, RandomKey),
};
inline constexpr auto channelRows = joinArrays(channelCoreRows<ChannelData>, channelTailRows, channelExtraRows);
inline constexpr List<Body, ChannelData> channelList{u"CH",
                                                     recordsOf<Body, ChannelData, &Body::Channels>(channelRows)};

inline constexpr NodeRow<APRSData> aprsBusyRows[] = {QM_NODE_AT(AnaAprsBusy, AprsCheckFlag)};
inline constexpr auto k414AprsRows = joinArrays(aprsRows, aprsBusyRows, aprsSlotRows);

// ---- its own top-level groups, in the list the later models share ----

inline constexpr Group<Body, Body> optionGroup{self<Body>, optionRows};
inline constexpr Group<Body, OneKeyData> oneKeyGroup{[](const Body& b) -> const OneKeyData& { return b.OneKey; },
                                                     oneKeyRows};
inline constexpr Group<Body, APRSData> aprsGroup{[](const Body& b) -> const APRSData& { return b.Aprs; },
                                                 k414AprsRows};

} // namespace

std::span<const engine::NodeRow<Body>> treeTable()
{
    return laterTopRows<Body, optionGroup, oneKeyGroup, channelList, aprsGroup>;
}

} // namespace qm::k414rx
