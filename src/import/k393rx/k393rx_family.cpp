#include "import/k393rx/k393rx_family.h"

#include "import/engine/load_road.h"
#include "import/engine/model_tables.h"
#include "import/k393rx/k393rx_layout.h"

namespace qm::k393rx {
namespace {

constexpr std::u16string_view Hardware[] = {u"V102", u"V100", u"V101", u"V110"};

// The Band node's texts by band code; any other code gives an empty text.
// Codes 10 and 15 name other bands than the K414RX's.
constexpr auto BandTexts = engine::laterBandTexts(engine::band_text::TxFrom430, engine::band_text::ThreeBands430To440);

constexpr LangKey NotKeptWarning = langKey(302536);

struct Family {
    using Body = k393rx::Body;
    static const engine::FamilyRow& row() { return familyRow; }
    static const auto& layout() { return bodyLayout; }
    static std::span<const engine::NodeRow<Body>> tree() { return treeTable(); }
    static constexpr auto keptBody = &OtherModelBodies::k393rx;
};

} // namespace

const engine::FamilyRow familyRow{
    .family = "K393RX",
    .model = u"K393RX",
    .hardware = Hardware,
    .acceptedTags = engine::versionTags<1000, 1053, 1007>,
    .newestTag = u"V1053",
    .receivedContacts = ReceivedContactSlots,
    .bandTexts = BandTexts,
    .otherBandText = u"",
    .keyNames = engine::twentyKeyNames,
    .notKeptWarning = &NotKeptWarning,
    .keepsBuildFrom = u"RX_Contacts",
};

OtherModelReader reader() { return engine::readerOf<Family>(); }

} // namespace qm::k393rx
