#include "import/k414rx/k414rx_family.h"

#include "import/engine/load_road.h"
#include "import/k212rx/k212rx_family.h"
#include "import/k414rx/k414rx_layout.h"

namespace qm::k414rx {
namespace {

constexpr std::u16string_view Hardware[] = {u"V102", u"V100", u"V101"};

constexpr auto Tags = [] {
    std::array<std::array<char16_t, 5>, 1298 - 1231 + 1> tags{};
    for (std::size_t i = 0; i < tags.size(); ++i) {
        int n = 1231 + static_cast<int>(i);
        tags[i] = {u'V', static_cast<char16_t>(u'0' + n / 1000), static_cast<char16_t>(u'0' + n / 100 % 10),
                   static_cast<char16_t>(u'0' + n / 10 % 10), static_cast<char16_t>(u'0' + n % 10)};
    }
    return tags;
}();
constexpr auto TagViews = [] {
    std::array<std::u16string_view, Tags.size()> views{};
    for (std::size_t i = 0; i < Tags.size(); ++i)
        views[i] = {Tags[i].data(), Tags[i].size()};
    return views;
}();

// The Band node's texts by band code; any other code gives an empty text.
constexpr engine::BandText BandTexts[] = {
    {0, u"UHF{400 - 480 MHz} VHF{136 - 174 MHz}"},
    {1, u"UHF{400 - 480 MHz} VHF{144 - 146 MHz}"},
    {2, u"UHF{430 - 440 MHz} VHF{136 - 174 MHz}"},
    {3, u"UHF{430 - 440 MHz} VHF{144 - 146 MHz}"},
    {4, u"UHF{440 - 480 MHz} VHF{136 - 174 MHz}"},
    {5, u"UHF{440 - 480 MHz} VHF{144 - 146 MHz}"},
    {6, u"UHF{446 - 447 MHz} VHF{136 - 174 MHz}"},
    {7, u"UHF{446 - 447 MHz} VHF{144 - 146 MHz}"},
    {8, u"UHF{400 - 470 MHz} VHF{136 - 174 MHz}"},
    {9, u"UHF{430 - 432 MHz} VHF{144 - 146 MHz}"},
    {10, u"UHF{Rx(400 - 480 MHz) Tx(420 - 450 MHz)} VHF{Rx(136 - 174 MHz) Tx(144 - 148 MHz)}"},
    {11, u"UHF{400 - 520 MHz} VHF{136 - 174 MHz}"},
    {12, u"UHF{400 - 490 MHz} VHF{136 - 174 MHz}"},
    {13, u"UHF{403 - 470 MHz} VHF{136 - 174 MHz}"},
    {14, u"UHF{400 - 520 MHz} MHF{220 - 225 MHz} VHF{136 - 174 MHz}"},
    {15, u"UHF{420 - 450 MHz} VHF{144 - 148 MHz}"},
};

struct Family {
    using Body = k414rx::Body;
    static const engine::FamilyRow& row() { return familyRow; }
    static const auto& layout() { return bodyLayout; }
    static std::span<const engine::NodeRow<Body>> tree() { return treeTable(); }
};

} // namespace

const engine::FamilyRow familyRow{
    .family = "K414RX",
    .model = u"K414RX",
    .hardware = Hardware,
    .acceptedTags = TagViews,
    .newestTag = u"V1298",
    .receivedContacts = ReceivedContactCount,
    .bandTexts = BandTexts,
    .otherBandText = u"",
    .keyNames = k212rx::keyNames,
};

OtherModelReader reader() { return engine::readerOf<Family>(); }

} // namespace qm::k414rx
