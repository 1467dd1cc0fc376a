#include "import/k393rx/k393rx_family.h"

#include "import/engine/load_road.h"
#include "import/k393rx/k393rx_layout.h"

namespace qm::k393rx {
namespace {

constexpr std::u16string_view Hardware[] = {u"V102", u"V100", u"V101", u"V110"};

// "V1000" to "V1053", "V1007" left out.
constexpr auto Tags = [] {
    std::array<std::array<char16_t, 5>, 1053 - 1000> tags{};
    std::size_t i = 0;
    for (int n = 1000; n <= 1053; ++n) {
        if (n == 1007)
            continue;
        tags[i++] = {u'V', static_cast<char16_t>(u'0' + n / 1000), static_cast<char16_t>(u'0' + n / 100 % 10),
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
// Codes 10 and 15 name other bands than the K414RX's.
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
    {10, u"UHF{Rx(400 - 480 MHz) Tx(430 - 450 MHz)} VHF{Rx(136 - 174 MHz) Tx(144 - 148 MHz)}"},
    {11, u"UHF{400 - 520 MHz} VHF{136 - 174 MHz}"},
    {12, u"UHF{400 - 490 MHz} VHF{136 - 174 MHz}"},
    {13, u"UHF{403 - 470 MHz} VHF{136 - 174 MHz}"},
    {14, u"UHF{400 - 520 MHz} MHF{220 - 225 MHz} VHF{136 - 174 MHz}"},
    {15, u"UHF{430 - 440 MHz} MHF{222 - 225 MHz} VHF{144 - 148 MHz}"},
};

constexpr std::u16string_view KeyNames[] = {
    u"PF1_S", u"PF2_S", u"PF3_S", u"PF4_S", u"PF5_S", u"PF6_S", u"PA_S", u"PB_S", u"PC_S", u"PD_S",
    u"PF1_L", u"PF2_L", u"PF3_L", u"PF4_L", u"PF5_L", u"PF6_L", u"PA_L", u"PB_L", u"PC_L", u"PD_L",
};

constexpr LangKey NotKeptWarning = langKey(302536);

struct Family {
    using Body = k393rx::Body;
    static const engine::FamilyRow& row() { return familyRow; }
    static const auto& layout() { return bodyLayout; }
    static std::span<const engine::NodeRow<Body>> tree() { return treeTable(); }
};

} // namespace

const engine::FamilyRow familyRow{
    .family = "K393RX",
    .model = u"K393RX",
    .hardware = Hardware,
    .acceptedTags = TagViews,
    .newestTag = u"V1053",
    .receivedContacts = ReceivedContactSlots,
    .bandTexts = BandTexts,
    .otherBandText = u"",
    .keyNames = KeyNames,
    .notKeptWarning = &NotKeptWarning,
};

OtherModelReader reader() { return engine::readerOf<Family>(); }

} // namespace qm::k393rx
