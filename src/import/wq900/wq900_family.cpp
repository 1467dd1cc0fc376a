#include "import/wq900/wq900_family.h"

#include "import/engine/load_road.h"
#include "import/engine/model_tables.h"

namespace qm::wq900 {
namespace {

// Codes 10 and 15 as the K393RX names them.
constexpr auto BandTexts =
    engine::laterBandTexts(engine::band_text::TxFrom430, engine::band_text::ThreeBands430To440);

struct Family {
    static const engine::FamilyRow& row() { return familyRow; }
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
};

OtherModelReader reader() { return engine::checksOf<Family>(); }

} // namespace qm::wq900
