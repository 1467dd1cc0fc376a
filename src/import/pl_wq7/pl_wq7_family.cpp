/*
 * Describes the PL-WQ7 to the shared reader engine. Family bundles four things: the row (model
 * name, hardware list, accepted and newest version tags, received-contact count, and the K212RX's
 * band texts and key names), the block layout from pl_wq7_layout.h, the tree table, and the
 * OtherModelBodies slot where a successful load's body is kept. reader() hands that bundle to
 * engine::readerOf.
 */
#include "import/pl_wq7/pl_wq7_family.h"

#include "import/engine/load_road.h"
#include "import/k212rx/k212rx_family.h"
#include "import/pl_wq7/pl_wq7_layout.h"

namespace qm::pl_wq7 {
namespace {

constexpr std::u16string_view Hardware[] = {u"V102", u"V100", u"V101"};
// Thirteen tags, V1231 to V1243, the same range the layout's field gates use; V1299 is not among
// them and goes in the row as newestTag.
constexpr std::u16string_view Tags[] = {u"V1231", u"V1232", u"V1233", u"V1234", u"V1235", u"V1236", u"V1237",
                                        u"V1238", u"V1239", u"V1240", u"V1241", u"V1242", u"V1243"};

struct Family {
    using Body = pl_wq7::Body;
    static const engine::FamilyRow& row() { return familyRow; }
    static const auto& layout() { return bodyLayout; }
    static std::span<const engine::NodeRow<Body>> tree() { return treeTable(); }
    static constexpr auto keptBody = &OtherModelBodies::plWq7;
};

} // namespace

// The refusal names the version the program itself writes.
const engine::FamilyRow familyRow{
    .family = "PL-WQ7",
    .model = u"PL-WQ7",
    .hardware = Hardware,
    .acceptedTags = Tags,
    .newestTag = u"V1299",
    .receivedContacts = ReceivedContactCount,
    .bandTexts = k212rx::bandTexts,
    .otherBandText = k212rx::otherBandText,
    .keyNames = k212rx::keyNames,
};

OtherModelReader reader() { return engine::readerOf<Family>(); }

} // namespace qm::pl_wq7
