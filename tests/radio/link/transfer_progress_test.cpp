// What the progress window of a transfer shows.

#include "radio/link/transfer_progress.h"

#include "program/language.h"
#include "program/program_context.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// Builds a ProgramContext on a test program folder so language lookups work; text() fetches the
// expected string for a tag.
class TransferProgressTest : public ::testing::Test {
protected:
    std::u16string text(int key) const { return getLangText(ctx, LangKey::fromTag(key)); }

    test::ProgramFolder dir;
    ProgramContext ctx{dir.path(), dir.config()};
};

// A read and a write each take their own caption, while mode None keeps the caption it was given.
// A new display starts at 0 with the busy status.
TEST_F(TransferProgressTest, CaptionByTransferAndTheBusyStatus)
{
    EXPECT_EQ(TransferProgress(ctx, TransferMode::Read).caption(), text(99100));
    EXPECT_EQ(TransferProgress(ctx, TransferMode::Write).caption(), text(99101));
    EXPECT_EQ(TransferProgress(ctx, TransferMode::None, u"Update").caption(), u"Update");
    const TransferProgress display(ctx, TransferMode::Write);
    EXPECT_EQ(display.status(), text(99104));
    EXPECT_EQ(display.value(), 0);
    EXPECT_EQ(display.percentText(), u"0%");
}

// Each stage call resets the bar to 0 and sets its status. The changed callback fires once for the
// value 37, then twice per stage (the value 60 and the stage call), so 1 + 2 × 4.
TEST_F(TransferProgressTest, ValuesAndTheContactEncodersStages)
{
    TransferProgress display(ctx, TransferMode::Write);
    int changes = 0;
    display.changed = [&] { ++changes; };
    display.setProgressValue(37);
    EXPECT_EQ(display.value(), 37);
    EXPECT_EQ(display.percentText(), u"37%");

    struct Stage {
        void (TransferProgress::*call)(bool);
        bool busy;
        int status;
    };
    const Stage stages[] = {
        {&TransferProgress::readDataToWrite, true, 99020},
        {&TransferProgress::readDataToWrite, false, 99104},
        {&TransferProgress::orderDataToWrite, true, 99021},
        {&TransferProgress::orderDataToWrite, false, 99104},
    };
    for (const Stage& s : stages) {
        display.setProgressValue(60);
        (display.*s.call)(s.busy);
        EXPECT_EQ(display.status(), text(s.status)) << s.status;
        EXPECT_EQ(display.value(), 0) << "the bar starts again";
    }
    EXPECT_EQ(changes, 1 + 2 * 4);
}

} // namespace
} // namespace qm
