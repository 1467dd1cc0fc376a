/*
 * Builds the PLWQ7S tree table mostly from rows shared with the K414RX, adding its own: option
 * rows from the second option block and talker alias, a channel tail, and APRS rows that include
 * AnaAprsBusy. treeTable() passes the option, one-touch key, channel and APRS groups to
 * laterTopRows. The result is the span that Family::tree() in the family file hands to the engine.
 */
#include "import/k414rx/k414rx_tree_rows.h"
#include "import/plwq7s/plwq7s_family.h"

namespace qm::plwq7s {
namespace {

using namespace k414rx::tree_rows;

// ---- Option: the program's own option record, the second option block,
// the talker alias ----

inline constexpr NodeRow<Body> aprsDistanceRows[] = {QM_NODE_AT(AprsDistanceDis, OptionEx.AprsDistanceDis)};
// Kept in an array of its own so that optionRows can place it after startUpRows, apart from the
// other second-block rows.
inline constexpr NodeRow<Body> menuLowPowerRows[] = {QM_NODE_AT(MenuLowPower, OptionEx.MenuLowPower)};
// These three second-block fields come after roamingOptionRows in the joined option rows.
inline constexpr NodeRow<Body> roamEffectRows[] = {
    QM_NODE_AT(RoamEffectChanDis, OptionEx.RoamEffectChanDis),
    QM_NODE_AT(FixTimeMute, OptionEx.FixTimeMute),
    QM_NODE_AT(ComVersion, OptionEx.ComVersion),
};
// The alias name goes as stored, its NUL and fill included.
inline constexpr NodeRow<Body> talkerAliasRows[] = {
    QM_NODE_AT(SctTxTalkAliasEn, TxAlias.SctTxTalkAliasEn),
    QM_NODE_AT(SctTxTalkAliasKind, TxAlias.SctTxTalkAliasKind),
    QM_NODE_AT(SctRxTalkAliasDis, TxAlias.SctRxTalkAliasDis),
    QM_NODE_AT(SctTalkAliasForm, TxAlias.SctTalkAliasForm),
    QM_STORED_TEXT_NODE(ExTxTalkAliasName, TxAlias.ExTxTalkAliasName),
};
// The order of the joined pieces is the order of the option rows. The PLWQ7S's own pieces are
// interleaved with the shared ones, so adding a row means picking its place among them.
inline constexpr auto optionRows =
    joinArrays(optionHeadRows<Body>, optionMiddleRows<Body>, optionLaterRows<Body>, repeaterRangeRows<Body>,
               aprsDistanceRows, startUpRows<Body>, menuLowPowerRows, roamingOptionRows<Body>, roamEffectRows,
               talkerAliasRows);

// ---- the channels ----

inline constexpr NodeRow<Channel> channelTailRows[] = {
    QM_NODE(link_measure),   QM_NODE(simplex),         QM_NODE(AprsUpKind),    QM_NODE(AprsUpDate),
    QM_NODE(DigiAprsUpDate), QM_NODE(DigiAprsUpNum),   QM_NODE(Offset_Fre_Ex), QM_NODE(CurRoamZone),
    QM_NODE(Response),       QM_NODE(roam_forbid),     QM_NODE(set_tdma_item_en), QM_NODE(NormalEmgCode),
    QM_NODE(rec_only),
};
// The shared channel rows come first, then the tail in channelTailRows' order. That order lists
// AprsUpKind before AprsUpDate, while the layout reads AprsUpDate first.
inline constexpr auto channelRows = joinArrays(channelCoreRows<Channel>, channelTailRows);
// The list of "CH" nodes, whose records are Body::Channels described by channelRows.
inline constexpr List<Body, Channel> channelList{u"CH", recordsOf<Body, Channel, &Body::Channels>(channelRows)};

// ---- APRS: the slots after AnaAprsBusy ----

inline constexpr NodeRow<APRSData> aprsBusyRows[] = {QM_NODE_AT(AnaAprsBusy, AprsCheckFlag)};
// The shared APRS rows, then AnaAprsBusy read from AprsCheckFlag, then the slot rows, in that
// order.
inline constexpr auto plwq7sAprsRows = joinArrays(aprsRows, aprsBusyRows, aprsSlotRows);

// ---- its own top-level groups, in the list the later models share ----

inline constexpr Group<Body, Body> optionGroup{self<Body>, optionRows};
// The tree groups take a const body and return the part they read, here the one-touch key record.
inline constexpr Group<Body, OneKeyData> oneKeyGroup{[](const Body& b) -> const OneKeyData& { return b.OneKey; },
                                                     oneKeyRows};
inline constexpr Group<Body, APRSData> aprsGroup{[](const Body& b) -> const APRSData& { return b.Aprs; },
                                                 plwq7sAprsRows};

} // namespace

// laterTopRows is a variable template, so each instance has static storage and the returned span
// stays valid after the call.
std::span<const engine::NodeRow<Body>> treeTable()
{
    return laterTopRows<Body, optionGroup, oneKeyGroup, channelList, aprsGroup>;
}

} // namespace qm::plwq7s
