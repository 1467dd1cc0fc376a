#pragma once
// The choice of the model and band dialog ("FrmModel"): one of the four band
// groups of the own model (UHF, VHF, LHF, MHF by their display names) and a
// band within it ("Band 1", ...), which together make the band code
// (group x 32 + band).
//
// Changing the group keeps the band number where the new group has it, and
// the first band where it has not. The band asked for is the one the dialog
// remembered: the current band when it opened, and after each group change
// the band selected before that change. So from "Band 6" of UHF, LHF and
// then MHF both get "Band 1", and back on UHF the band is "Band 1" too.

#include "codeplug/band_table.h"

#include <string>
#include <vector>

namespace qm {

class BandChoice {
public:
    static constexpr int GroupCount = 4;

    // The group list: the display names of the own model for the codes 0,
    // 32, 64 and 96.
    static std::vector<std::u16string> groupNames();
    // The band list of a group: "Band 1" to "Band n" (12, 5, 1 and 5 bands).
    static std::vector<std::u16string> bandNames(int group);

    // As the dialog opens: the group shown by the model's display name of
    // the current band (the first group for another model), the band of the
    // current code (the first where the group lacks it).
    explicit BandChoice(const BandState& band);

    int group() const { return group_; }
    int band() const { return band_; }

    // Another group: its band by the remembered code. The same group again
    // changes nothing.
    void selectGroup(int group);
    // A band of the group; the first for one the group lacks.
    void selectBand(int band);

    int bandCode() const { return group_ * 32 + band_; }
    // The description of the chosen band (two lines for split bands).
    std::u16string bandText() const { return bandShowText(bandCode()); }

private:
    int group_ = 0;
    int band_ = 0;
    int remembered_ = 0;
};

} // namespace qm
