// What the progress window of a transfer shows.

#include "radio/link/progress_display.h"

#include "program/language.h"
#include "program/program_context.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// Looks up language text by its numeric tag in the context's language.
class ProgressDisplayTest : public ::testing::Test {
protected:
    std::u16string text(int key) const { return getLangText(ctx, LangKey::fromTag(key)); }

    test::ProgramFolder dir;
    ProgramContext ctx{dir.path(), dir.config()};
};

// Read and write each have their own caption; with no transfer, the given title is the caption. A
// new display shows the busy status at 0%.
TEST_F(ProgressDisplayTest, CaptionByTransferAndTheBusyStatus)
{
    EXPECT_EQ(ProgressDisplay(ctx, TransferMode::Read).caption(), text(99100));
    EXPECT_EQ(ProgressDisplay(ctx, TransferMode::Write).caption(), text(99101));
    EXPECT_EQ(ProgressDisplay(ctx, TransferMode::None, u"Update").caption(), u"Update");
    const ProgressDisplay display(ctx, TransferMode::Write);
    EXPECT_EQ(display.status(), text(99104));
    EXPECT_EQ(display.value(), 0);
    EXPECT_EQ(display.percentText(), u"0%");
}

TEST_F(ProgressDisplayTest, ValuesAndTheContactEncodersStages)
{
    ProgressDisplay display(ctx, TransferMode::Write);
    int changes = 0;
    // Counts each notification of a change, so the total can be checked at the end.
    display.changed = [&] { ++changes; };
    display.setProgressValue(37);
    EXPECT_EQ(display.value(), 37);
    EXPECT_EQ(display.percentText(), u"37%");

    struct Stage {
        void (ProgressDisplay::*call)(bool);
        bool busy;
        int status;
    };
    const Stage stages[] = {
        {&ProgressDisplay::readDataToWrite, false, 99020},
        {&ProgressDisplay::readDataToWrite, true, 99104},
        {&ProgressDisplay::orderDataToWrite, false, 99021},
        {&ProgressDisplay::orderDataToWrite, true, 99104},
    };
    for (const Stage& s : stages) {
        display.setProgressValue(60);
        (display.*s.call)(s.busy);
        EXPECT_EQ(display.status(), text(s.status)) << s.status;
        EXPECT_EQ(display.value(), 0) << "the bar starts again";
    }
    // One change from setting 37, then two per stage, from setting 60 and from the stage call: 1 +
    // 2 × 4 = 9.
    EXPECT_EQ(changes, 1 + 2 * 4);
}

} // namespace
} // namespace qm
