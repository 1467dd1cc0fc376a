#include "import/wq900/wq900_family.h"

#include "import/engine/load_road.h"
#include "import/engine/model_tables.h"
#include "import/wq900/wq900_layout.h"

namespace qm::wq900 {
namespace {

// Codes 10 and 15 as the K393RX names them.
constexpr auto BandTexts =
    engine::laterBandTexts(engine::band_text::TxFrom430, engine::band_text::ThreeBands430To440);

// Shown once a load whose received contacts in use reach past the first
// 200,000 stands.
constexpr LangKey NotKeptWarning = langKey(302536);

struct Family {
    using Body = wq900::Body;
    static const engine::FamilyRow& row() { return familyRow; }
    static const auto& layout() { return bodyLayout; }
    static std::span<const engine::NodeRow<Body>> tree() { return treeTable(); }
    static constexpr auto keptBody = &OtherModelBodies::wq900;
};

} // namespace

const engine::FamilyRow familyRow{
    .family = "WQ900",
    .model = u"WQ900",
    .hardware = engine::threeHardwareVersions,
    .acceptedTags = engine::versionTags<1000, 1028, 1007>,
    .newestTag = u"V1028",
    .receivedContacts = ReceivedContactCount,
    .bandTexts = BandTexts,
    .otherBandText = u"",
    .keyNames = engine::twentyKeyNames,
    .notKeptWarning = &NotKeptWarning,
};

OtherModelReader reader() { return engine::readerOf<Family>(); }

} // namespace qm::wq900
