/*
 * Defines the K212RX family row and builds its reader entry. The Family struct bundles the row,
 * the body layout, the tree table and a member pointer into OtherModelBodies, which is what
 * engine::readerOf takes. reader() then adds the record-file loader to the entry it returns.
 */
#include "import/k212rx/k212rx_family.h"

#include "import/engine/load_road.h"
#include "import/k212rx/k212rx_layout.h"
#include "import/k212rx/k212rx_record_file.h"

namespace qm::k212rx {
namespace {

constexpr std::u16string_view Hardware[] = {u"V102", u"V100", u"V101"};
// These are the fourteen data-file tags V1231 to V1244, and newestTag names the last of them.
constexpr std::u16string_view Tags[] = {u"V1231", u"V1232", u"V1233", u"V1234", u"V1235", u"V1236", u"V1237",
                                        u"V1238", u"V1239", u"V1240", u"V1241", u"V1242", u"V1243", u"V1244"};

struct Family {
    using Body = k212rx::Body;
    static const engine::FamilyRow& row() { return familyRow; }
    static const auto& layout() { return bodyLayout; }
    static std::span<const engine::NodeRow<Body>> tree() { return treeTable(); }
    static constexpr auto keptBody = &OtherModelBodies::k212rx;
};

} // namespace

const engine::FamilyRow familyRow{
    .family = "K212RX",
    .model = u"K212RXP",
    .hardware = Hardware,
    .acceptedTags = Tags,
    .newestTag = u"V1244",
    .receivedContacts = ReceivedContactCount,
    .bandTexts = bandTexts,
    .otherBandText = otherBandText,
    .keyNames = keyNames,
};

OtherModelReader reader()
{
    OtherModelReader entry = engine::readerOf<Family>();
    // readerOf fills the entry from Family alone, so the loader for the older record files is set
    // afterwards.
    entry.loadRecordFile = &record_file::loadRecordFile;
    return entry;
}

} // namespace qm::k212rx
