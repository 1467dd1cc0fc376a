#pragma once
// Tables the rows of the later related models share: their lists of
// version tags, their Band node texts and the names of twenty side keys.

#include "import/engine/family.h"

#include <array>
#include <string_view>

namespace qm::engine {

// The hardware versions most of them read.
inline constexpr std::u16string_view threeHardwareVersions[] = {u"V102", u"V100", u"V101"};

// ---- version tags ----

// The tags "V<First>" to "V<Last>", "V<Left>" left out (0: none).
template <int First, int Last, int Left = 0>
inline constexpr auto tagTexts = [] {
    constexpr bool leftOut = Left >= First && Left <= Last;
    std::array<std::array<char16_t, 5>, static_cast<std::size_t>(Last - First + 1 - (leftOut ? 1 : 0))> tags{};
    std::size_t i = 0;
    for (int n = First; n <= Last; ++n) {
        if (n == Left)
            continue;
        tags[i++] = {u'V', static_cast<char16_t>(u'0' + n / 1000), static_cast<char16_t>(u'0' + n / 100 % 10),
                     static_cast<char16_t>(u'0' + n / 10 % 10), static_cast<char16_t>(u'0' + n % 10)};
    }
    return tags;
}();

// The same tags as texts, for a family row's list of accepted tags.
template <int First, int Last, int Left = 0>
inline constexpr auto versionTags = [] {
    constexpr const auto& texts = tagTexts<First, Last, Left>;
    std::array<std::u16string_view, texts.size()> views{};
    for (std::size_t i = 0; i < texts.size(); ++i)
        views[i] = {texts[i].data(), texts[i].size()};
    return views;
}();

// ---- Band node texts ----

// The texts of band codes 10 and 15, which differ from model to model.
namespace band_text {
inline constexpr std::u16string_view TxFrom420 =
    u"UHF{Rx(400 - 480 MHz) Tx(420 - 450 MHz)} VHF{Rx(136 - 174 MHz) Tx(144 - 148 MHz)}";
inline constexpr std::u16string_view TxFrom430 =
    u"UHF{Rx(400 - 480 MHz) Tx(430 - 450 MHz)} VHF{Rx(136 - 174 MHz) Tx(144 - 148 MHz)}";
inline constexpr std::u16string_view TwoBands420To450 = u"UHF{420 - 450 MHz} VHF{144 - 148 MHz}";
inline constexpr std::u16string_view ThreeBands430To440 = u"UHF{430 - 440 MHz} MHF{222 - 225 MHz} VHF{144 - 148 MHz}";
} // namespace band_text

// Band codes 0 to 15 with the texts every later model shares, and the
// model's own texts of codes 10 and 15. Any other code has an empty text.
constexpr std::array<BandText, 16> laterBandTexts(std::u16string_view code10, std::u16string_view code15)
{
    return {{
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
        {10, code10},
        {11, u"UHF{400 - 520 MHz} VHF{136 - 174 MHz}"},
        {12, u"UHF{400 - 490 MHz} VHF{136 - 174 MHz}"},
        {13, u"UHF{403 - 470 MHz} VHF{136 - 174 MHz}"},
        {14, u"UHF{400 - 520 MHz} MHF{220 - 225 MHz} VHF{136 - 174 MHz}"},
        {15, code15},
    }};
}

// ---- side keys ----

// The twenty side keys of the models that have them, in body order.
inline constexpr std::u16string_view twentyKeyNames[] = {
    u"PF1_S", u"PF2_S", u"PF3_S", u"PF4_S", u"PF5_S", u"PF6_S", u"PA_S", u"PB_S", u"PC_S", u"PD_S",
    u"PF1_L", u"PF2_L", u"PF3_L", u"PF4_L", u"PF5_L", u"PF6_L", u"PA_L", u"PB_L", u"PC_L", u"PD_L",
};

} // namespace qm::engine
