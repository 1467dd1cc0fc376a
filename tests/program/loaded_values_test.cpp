// The end of every load: whatever a loader took in is brought into the
// range that the data file writer and the radio encoders accept, and what
// they accept already is left as it is; the fields that changed are named.

#include "program/loaded_values.h"

#include "program/new_code_plug.h"
#include "support/code_plugs.h"
#include "support/radio_round_trip.h"
#include "support/save_and_write.h"

#include <gtest/gtest.h>

#include <memory>

namespace qm {
namespace {

using test::saveAndWriteFailures;

// Records of random bytes, in an ANSI code page of one byte a character and
// in one where most characters take two.
TEST(LoadedValues, RecordsOfRandomBytesCanBeSavedAndWritten)
{
    for (int ansiCodePage : {1252, 936}) {
        SCOPED_TRACE(testing::Message() << "code page " << ansiCodePage);
        ProgramContext ctx;
        ctx.ansiCodePage = ansiCodePage;
        initAllData(ctx);
        DataSet& data = *ctx.working;
        test::scrambleCodePlug(data, static_cast<std::uint32_t>(ansiCodePage));
        ASSERT_FALSE(saveAndWriteFailures(ctx, data).empty()) << "nothing out of range";

        EXPECT_FALSE(fitLoadedData(data, ansiCodePage).empty());
        EXPECT_EQ(saveAndWriteFailures(ctx, data), std::vector<std::string>{});
        auto fitted = std::make_unique<DataSet>(data);
        EXPECT_EQ(fitLoadedData(data, ansiCodePage), FittedFields{}) << "a second fit";
        EXPECT_EQ(test::dataSetDifferences(*fitted, data), std::vector<std::string>{}) << "a second fit";
    }
}

// The default code plug and one with every record kind in use, as the
// editors make them.
TEST(LoadedValues, ACodePlugInRangeStaysAsItIs)
{
    ProgramContext ctx;
    initAllData(ctx);
    for (bool rich : {false, true}) {
        SCOPED_TRACE(rich ? "every record kind in use" : "the default code plug");
        if (rich) {
            test::fillRichCodePlug(ctx);
            // Its code pairs hold 17 bits, to show what the radio loses; the
            // editor gives four hexadecimal digits.
            for (EMG_CodeData& pair : ctx.working->CodePairs)
                pair = {pair.Code_N & 0xFFFF, pair.Code_E & 0xFFFF};
        }
        auto fitted = std::make_unique<DataSet>(*ctx.working);
        EXPECT_EQ(fitLoadedData(*fitted, ctx.ansiCodePage), FittedFields{});
        EXPECT_EQ(test::dataSetDifferences(*ctx.working, *fitted), std::vector<std::string>{});
    }
}

} // namespace
} // namespace qm
