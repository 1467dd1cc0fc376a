#include "import/k414rxmk/k414rxmk_family.h"

#include "import/engine/load_road.h"
#include "import/engine/model_tables.h"
#include "import/k212rx/k212rx_family.h"
#include "import/k414rx/k414rx_family.h"
#include "import/k414rxmk/k414rxmk_layout.h"

namespace qm::k414rxmk {
namespace {

// Codes 10 and 15 as the K414RX names them.
constexpr auto BandTexts = engine::laterBandTexts(engine::band_text::TxFrom420, engine::band_text::TwoBands420To450);

constexpr LangKey NotKeptWarning = langKey(302536);

struct Family {
    using Body = k414rxmk::Body;
    static const engine::FamilyRow& row() { return familyRow; }
    static const auto& layout() { return bodyLayout; }
    static std::span<const engine::NodeRow<Body>> tree() { return treeTable(); }
    static constexpr auto keptBody = &OtherModelBodies::k414rxmk;
};

} // namespace

const engine::FamilyRow familyRow{
    .family = "K414RXMK",
    .model = u"K414RXMK",
    .hardware = engine::threeHardwareVersions,
    .acceptedTags = engine::versionTags<1231, 1299>,
    .newestTag = u"V1299",
    .receivedContacts = ReceivedContactSlots,
    .bandTexts = BandTexts,
    .otherBandText = u"",
    .keyNames = k212rx::keyNames,
    .notKeptWarning = &NotKeptWarning,
    .keepsBuildFrom = u"RX_Contacts",
};

std::span<const engine::NodeRow<Body>> treeTable() { return k414rx::treeTable(); }

OtherModelReader reader() { return engine::readerOf<Family>(); }

} // namespace qm::k414rxmk
