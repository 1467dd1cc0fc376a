// A band code outside the band table reports "Band Error!" and keeps the
// band the program had.

#include "app/band_selection.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(BandSelection, AnUnknownCodeIsReportedAndChangesNothing)
{
    test::ScriptedUi ui;
    BandState band;
    ASSERT_TRUE(selectBandOrReport(band, 32, ui));
    EXPECT_TRUE(ui.messages.empty());
    const BandState before = band;

    for (int code : {-1, 12, 101}) {  // 12 lies in a gap of the table
        EXPECT_FALSE(selectBandOrReport(band, code, ui));
        EXPECT_EQ(band.BandCode, before.BandCode);
        EXPECT_EQ(band.BandText, before.BandText);
        EXPECT_EQ(band.Limits.RxLowLimits, before.Limits.RxLowLimits);
        EXPECT_EQ(band.Limits.TxHighLimits, before.Limits.TxHighLimits);
    }
    EXPECT_EQ(ui.texts(), (std::vector<std::string>(3, "Band Error!")));
}

} // namespace
} // namespace qm
