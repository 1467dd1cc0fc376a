/*
 * Covers the queue of play commands and the play and stop frames. PlayQueue is a ring whose
 * indices run 0 to 9 and which holds nine commands: starting at 9, one add moves the tail to 0.
 * take returns nothing once the queue is empty, while lastTaken still gives the last command
 * taken.
 */
#include "recordings/play_mode.h"

#include <gtest/gtest.h>

#include <vector>

namespace qm {
namespace {

TEST(PlayQueue, HoldsNineCommandsAndWrapsAround)
{
    PlayQueue queue;
    for (int i = 0; i < 9; ++i)
        ASSERT_TRUE(queue.add(PlayCommand::Play)) << i;
    EXPECT_FALSE(queue.add(PlayCommand::Stop)) << "the tenth is refused";
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(queue.take(), PlayCommand::Play);
    EXPECT_EQ(queue.take(), std::nullopt);
    EXPECT_EQ(queue.lastTaken(), PlayCommand::Play) << "an empty queue leaves the last command";

    PlayQueue wrapped;
    wrapped.startAt(9);
    ASSERT_TRUE(wrapped.add(PlayCommand::End));
    EXPECT_EQ(wrapped.tail(), 0);
    EXPECT_EQ(wrapped.take(), PlayCommand::End);
    EXPECT_EQ(wrapped.head(), 0);
    EXPECT_TRUE(wrapped.empty());
}

TEST(PlayFrames, PlayAndStopFrames)
{
    // Frame: 0x5A, two zero bytes, the position high byte first (258 gives 01 02), the play flag,
    // the sum of the bytes before (0x5A+1+2+1 = 0x5E), then 0x06.
    const auto play258 = playFrame(258, true);
    EXPECT_EQ(std::vector<std::uint8_t>(play258.begin(), play258.end()),
              (std::vector<std::uint8_t>{0x5A, 0x00, 0x00, 0x01, 0x02, 0x01, 0x5E, 0x06}));
    const auto play0 = playFrame(0, true);
    EXPECT_EQ(std::vector<std::uint8_t>(play0.begin(), play0.end()),
              (std::vector<std::uint8_t>{0x5A, 0, 0, 0, 0, 0x01, 0x5B, 0x06}));
    EXPECT_EQ(playStateOf(play258), 1);
    EXPECT_EQ(playStateOf(playFrame(258, false)), 0);
    const std::uint8_t end[] = {'E', 'N', 'D'};
    EXPECT_EQ(playStateOf(end), -1);
    // Starts like a frame, 'Z' being 0x5A, but lacks the eighth byte, so it gives -1.
    const std::uint8_t shortZ[] = {'Z', 0, 0, 0, 0, 1, 0x5B};
    EXPECT_EQ(playStateOf(shortZ), -1);
}

} // namespace
} // namespace qm
