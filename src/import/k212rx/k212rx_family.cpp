#include "import/k212rx/k212rx_family.h"

#include "import/engine/load_road.h"
#include "import/k212rx/k212rx_layout.h"
#include "import/k212rx/k212rx_record_file.h"

namespace qm::k212rx {
namespace {

constexpr std::u16string_view Hardware[] = {u"V102", u"V100", u"V101"};
constexpr std::u16string_view Tags[] = {u"V1231", u"V1232", u"V1233", u"V1234", u"V1235", u"V1236", u"V1237",
                                        u"V1238", u"V1239", u"V1240", u"V1241", u"V1242", u"V1243", u"V1244"};

// Reproduced character for character: the import looks the program's own
// band texts up in them.
constexpr engine::BandText BandTexts[] = {
    {1, u"UHF {Rx(400 - 480MHz) Tx(430-440MHz)} VHF {Rx(136-174MHz) Tx(144-146 MHz)}"},
    {2, u"UHF {Rx(400-480MHz) Tx(420-450MHz)} VHF {Rx(136-174MHz) Tx(144-148 MHz)}"},
    {3, u"UHF {Rx(400-480MHz) Tx(430-440MHz)} VHF {Rx(136-174MHz) Tx(144-146 MHz)}"},
    {4, u"UHF {Rx(400-480MHz) Tx(420-450MHz)} MHF{Rx(222-225MHz) Tx(222-225MHz)} VHF{Rx(136-174MHz) Tx(144-148 MHz)}"},
    {5, u"UHF{434 - 438 MHz} VHF{144 - 146 MHz}"},
    {6, u"UHF{403 - 470 MHz} VHF{136 - 174 MHz}"},
    {7, u"UHF{400 - 520 MHz} VHF{136 - 174 MHz}"},
    {8, u"UHF{400-520MHz} MHF{222-225MHz} VHF{136-174MHz}"},
};

constexpr std::u16string_view KeyNames[] = {u"PF1_S", u"PF2_S", u"PF3_S", u"P1_S", u"P2_S",
                                            u"PF1_L", u"PF2_L", u"PF3_L", u"P1_L", u"P2_L"};

struct Family {
    using Body = k212rx::Body;
    static const engine::FamilyRow& row() { return familyRow; }
    static const auto& layout() { return bodyLayout; }
    static std::span<const engine::NodeRow<Body>> tree() { return treeTable(); }
};

} // namespace

const engine::FamilyRow familyRow{
    .family = "K212RX",
    .model = u"K212RXP",
    .hardware = Hardware,
    .acceptedTags = Tags,
    .newestTag = u"V1244",
    .receivedContacts = ReceivedContactCount,
    .bandTexts = BandTexts,
    .otherBandText = u"UHF{400 - 480 MHz} VHF{136 - 174 MHz}",
    .keyNames = KeyNames,
};

OtherModelReader reader()
{
    OtherModelReader entry = engine::readerOf<Family>();
    entry.loadRecordFile = &record_file::loadRecordFile;
    return entry;
}

} // namespace qm::k212rx
