/*
 * Holds the dialog's zero-based group and band indexes, from which bandCode() builds group x 32 +
 * band. The constructor derives both from the current band state. selectGroup swaps the current
 * code with the remembered one, so switching groups back and forth restores an earlier band where
 * the new group has it.
 */
#include "app/band_choice.h"

#include "platform/number_text.h"

#include <algorithm>
#include <array>

namespace qm {
namespace {

constexpr std::u16string_view OwnModel = u"K414T";
// Bands per group, indexed by group: 12, 5, 1 and 5.
constexpr std::array<int, BandChoice::GroupCount> BandCounts = {12, 5, 1, 5};

bool isGroup(int group) { return group >= 0 && group < BandChoice::GroupCount; }

// The band when the group has it, else the first.
int bandOrFirst(int group, int band)
{
    // Band indexes are zero-based. For example, band 5 in group 2, which has one band, gives 0.
    return band >= 0 && band < BandCounts[static_cast<std::size_t>(group)] ? band : 0;
}

} // namespace

std::vector<std::u16string> BandChoice::groupNames()
{
    std::vector<std::u16string> names;
    for (int group = 0; group < GroupCount; ++group)
        names.push_back(modelShowName(OwnModel, group * 32));
    return names;
}

std::vector<std::u16string> BandChoice::bandNames(int group)
{
    std::vector<std::u16string> names;
    if (isGroup(group)) {
        for (int band = 1; band <= BandCounts[static_cast<std::size_t>(group)]; ++band)
            names.push_back(u"Band " + decimalText(band));
    }
    return names;
}

BandChoice::BandChoice(const BandState& state)
{
    const std::vector<std::u16string> groups = groupNames();
    const auto shown = std::find(groups.begin(), groups.end(), modelShowName(state.ModelName, state.BandCode));
    // Index of the group name equal to the current code's display name. When no name matches, 0 is
    // used.
    group_ = shown == groups.end() ? 0 : static_cast<int>(shown - groups.begin());
    // The low five bits of the code are the band. For example, code 69 gives band 5.
    band_ = bandOrFirst(group_, state.BandCode % 32);
    remembered_ = state.BandCode;
}

void BandChoice::selectGroup(int group)
{
    if (!isGroup(group) || group == group_)
        return;
    // Trace from code 5 (group 0, band 5) with 5 remembered. Group 2 gets band 0 and remembers 5.
    // Group 3 then also gets band 0, since 5 is not below 5, and remembers 64. Group 0 then gets
    // 64 % 32 = 0.
    const int before = group_ * 32 + band_;
    group_ = group;
    band_ = bandOrFirst(group_, remembered_ % 32);
    remembered_ = before;
}

// Out-of-range bands, including negative ones, fall back to 0.
void BandChoice::selectBand(int band) { band_ = bandOrFirst(group_, band); }

} // namespace qm
