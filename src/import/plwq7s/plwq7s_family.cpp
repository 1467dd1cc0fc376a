/*
 * Wraps the PLWQ7S family row, body layout and tree table as static members of a local Family
 * type, and reader() hands that type to engine::readerOf to make the reader table's entry.
 */
#include "import/plwq7s/plwq7s_family.h"

#include "import/engine/load_road.h"
#include "import/engine/model_tables.h"
#include "import/k212rx/k212rx_family.h"
#include "import/plwq7s/plwq7s_layout.h"

namespace qm::plwq7s {
namespace {

// Code 10 as the K393RX names it, code 15 as the K414RX does.
constexpr auto BandTexts = engine::laterBandTexts(engine::band_text::TxFrom430, engine::band_text::TwoBands420To450);

struct Family {
    using Body = plwq7s::Body;
    static const engine::FamilyRow& row() { return familyRow; }
    static const auto& layout() { return bodyLayout; }
    static std::span<const engine::NodeRow<Body>> tree() { return treeTable(); }
    static constexpr auto keptBody = &OtherModelBodies::plwq7s;
};

} // namespace

// The tag bounds 1231 and 1274 match newestTag "V1274", so a new version means changing both.
const engine::FamilyRow familyRow{
    .family = "PLWQ7S",
    .model = u"PLWQ7S",
    .hardware = engine::threeHardwareVersions,
    .acceptedTags = engine::versionTags<1231, 1274>,
    .newestTag = u"V1274",
    .receivedContacts = ReceivedContactCount,
    .bandTexts = BandTexts,
    .otherBandText = u"",
    .keyNames = k212rx::keyNames,
};

OtherModelReader reader() { return engine::readerOf<Family>(); }

} // namespace qm::plwq7s
