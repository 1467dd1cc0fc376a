#include "import/k414rx/k414rx_family.h"

#include "import/engine/load_road.h"
#include "import/engine/model_tables.h"
#include "import/k212rx/k212rx_family.h"
#include "import/k414rx/k414rx_layout.h"

namespace qm::k414rx {
namespace {

// The Band node's texts by band code; any other code gives an empty text.
constexpr auto BandTexts = engine::laterBandTexts(engine::band_text::TxFrom420, engine::band_text::TwoBands420To450);

struct Family {
    using Body = k414rx::Body;
    static const engine::FamilyRow& row() { return familyRow; }
    static const auto& layout() { return bodyLayout; }
    static std::span<const engine::NodeRow<Body>> tree() { return treeTable(); }
    static constexpr auto keptBody = &OtherModelBodies::k414rx;
};

} // namespace

const engine::FamilyRow familyRow{
    .family = "K414RX",
    .model = u"K414RX",
    .hardware = engine::threeHardwareVersions,
    .acceptedTags = engine::versionTags<1231, 1298>,
    .newestTag = u"V1298",
    .receivedContacts = ReceivedContactCount,
    .bandTexts = BandTexts,
    .otherBandText = u"",
    .keyNames = k212rx::keyNames,
};

OtherModelReader reader() { return engine::readerOf<Family>(); }

} // namespace qm::k414rx
