// The model and band dialog's choice of group and band.

#include "app/band_choice.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

BandState bandOf(std::u16string model, int code)
{
    BandState state;
    state.ModelName = std::move(model);
    EXPECT_TRUE(selectBand(state, code));
    return state;
}

TEST(BandChoice, ListsTheFourGroupsAndTheirBands)
{
    EXPECT_EQ(BandChoice::groupNames(),
              (std::vector<std::u16string>{u"QM73_B-UHF", u"QM73_B-VHF", u"QM73_B-LHF", u"QM73_B-MHF"}));
    const std::pair<int, std::size_t> counts[] = {{0, 12}, {1, 5}, {2, 1}, {3, 5}, {4, 0}};
    for (const auto& [group, count] : counts)
        EXPECT_EQ(BandChoice::bandNames(group).size(), count) << group;
    EXPECT_EQ(BandChoice::bandNames(0).back(), u"Band 12");
    // Every group and band makes a code of the band table.
    for (int group = 0; group < BandChoice::GroupCount; ++group) {
        for (std::size_t band = 0; band < BandChoice::bandNames(group).size(); ++band)
            EXPECT_FALSE(bandTextByCode(group * 32 + static_cast<int>(band)).empty()) << group << " " << band;
    }
}

TEST(BandChoice, OpensOnTheCurrentBand)
{
    BandChoice vhf(bandOf(u"K414T", 35));
    EXPECT_EQ(vhf.group(), 1);
    EXPECT_EQ(vhf.band(), 3);
    EXPECT_EQ(vhf.bandText(), u"VHF Rx(136 - 174 MHz)\r\nVHF Tx(144 - 146 MHz)");

    // Another model still lists the own groups and starts on the first.
    BandChoice other(bandOf(u"K212RX", 35));
    EXPECT_EQ(other.group(), 0);
    EXPECT_EQ(other.band(), 3);
}

TEST(BandChoice, AGroupChangeAsksForTheRememberedBand)
{
    struct Step {
        int group;
        int band;  // selected afterwards
    };
    // From UHF "Band 6": LHF lacks it; MHF is asked for it again and lacks
    // it too; UHF is then asked for LHF's "Band 1". The same group again
    // changes nothing.
    BandChoice choice(bandOf(u"K414T", 5));
    const Step steps[] = {{2, 0}, {3, 0}, {0, 0}, {0, 0}};
    for (const Step& step : steps) {
        choice.selectGroup(step.group);
        EXPECT_EQ(choice.group(), step.group);
        EXPECT_EQ(choice.band(), step.band) << "group " << step.group;
    }

    // The band selected before a change is asked for at the next one.
    BandChoice back(bandOf(u"K414T", 3));
    back.selectGroup(1);  // VHF asked for band index 3: "Band 4"
    EXPECT_EQ(back.band(), 3);
    back.selectBand(1);
    back.selectGroup(3);  // asked for UHF's band index 3
    EXPECT_EQ(back.band(), 3);
    back.selectGroup(1);  // asked for VHF's "Band 2"
    EXPECT_EQ(back.band(), 1);
    EXPECT_EQ(back.bandCode(), 33);

    back.selectBand(7);  // VHF lacks it
    EXPECT_EQ(back.band(), 0);
}

} // namespace
} // namespace qm
