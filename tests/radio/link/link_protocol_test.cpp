/*
 * Exercises LinkProtocol as a state machine that keeps no clock of its own. send, received,
 * expired, timeOut, reject and cancel each return a Step that tells the caller whether to purge
 * the port, what to write, which events happened, which bytes were gathered and when the next
 * deadline falls. Time is a fixed TimePoint plus offsets, so deadlines are checked exactly. The
 * tests cover gathering replies with and without an echo, deadlines per byte, two resends before
 * giving up, one-byte answers at the end of a read, purging before frames that may meet stray
 * bytes, and the read values set by timed frames.
 */
#include "radio/link/link_protocol.h"

#include "frame_bytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace qm {
namespace {

using namespace std::chrono_literals;
using Event = LinkProtocol::Event;
using ByteVector = std::vector<std::uint8_t>;
using test::program;
using test::concat;

const ByteVector vk{'V', 'K', 0x06};

ByteVector unitReply(std::uint32_t address)
{
    // All-zero data: only the frame's address and its valid sum matter here.
    std::array<std::uint8_t, UnitSize> data{};
    const auto frame = unitFrame(address, data);
    return {frame.begin(), frame.end()};
}

std::vector<Event> events(const LinkProtocol::Step& step)
{
    return {step.events().begin(), step.events().end()};
}

class LinkProtocolTest : public testing::Test {
protected:
    LinkProtocol link;
    LinkProtocol::TimePoint t0{};  // a virtual clock
};

TEST_F(LinkProtocolTest, SendPurgesWritesAndWaitsForTheWholeReply)
{
    // No reply has been seen yet, so the first send purges the port.
    const auto step = link.send(program, ConnectReplyLen, {ReplyTest::Connect}, t0);
    EXPECT_TRUE(step.purge);
    EXPECT_EQ(ByteVector(step.write.begin(), step.write.end()), program);
    // 3 bytes with a read value of 300 ms: at the latest after 300 x 3 + 300 ms.
    EXPECT_EQ(step.deadline, t0 + 1200ms);
    EXPECT_TRUE(link.awaiting());
    EXPECT_EQ(link.replyOffset(), 0u);

    const auto part = link.received(ByteVector{'V'}, t0 + 10ms);
    EXPECT_TRUE(part.events().empty());
    // After each byte the deadline moves to the arrival time plus one read value, 10 + 300 ms,
    // replacing the whole-reply deadline.
    EXPECT_EQ(part.deadline, t0 + 310ms) << "no more than the read value between two bytes";

    const auto done = link.received(ByteVector{'K', 0x06}, t0 + 20ms);
    EXPECT_EQ(events(done), std::vector{Event::Reply});
    EXPECT_EQ(ByteVector(done.received.begin(), done.received.end()), vk);
    // A complete reply clears the deadline and ends the wait.
    EXPECT_FALSE(done.deadline);
    EXPECT_FALSE(link.awaiting());
}

TEST_F(LinkProtocolTest, EchoingLinkReadsTheEchoBeforeTheAnswer)
{
    // Without duplex the port hears its own frame first, so the reply is expected after as many
    // bytes as the frame has: 7 for the connect frame.
    link.setDuplex(false);
    link.send(program, ConnectReplyLen, {ReplyTest::Connect}, t0);
    EXPECT_EQ(link.replyOffset(), 7u);
    EXPECT_TRUE(link.received(program, t0).events().empty()) << "ten bytes are read, not three";
    const auto done = link.received(vk, t0);
    EXPECT_EQ(events(done), std::vector{Event::Reply});
    // The received bytes keep the echo: 7 + 3 = 10.
    EXPECT_EQ(done.received.size(), 10u);

    // A 24-byte write frame: 25 bytes, the acknowledgement at index 24.
    std::array<std::uint8_t, UnitSize> data{};
    const auto write = unitFrame(0x100, data);
    link.send(write, AckReplyLen, {ReplyTest::Ack}, t0);
    EXPECT_EQ(link.replyOffset(), 24u);
    const auto ack = link.received(concat(ByteVector(write.begin(), write.end()), {0x06}), t0);
    EXPECT_EQ(events(ack), std::vector{Event::Reply});
}

TEST_F(LinkProtocolTest, TwoResendsThenGiveUp)
{
    link.setDuplex(false);
    const auto first = link.send(program, ConnectReplyLen, {ReplyTest::Connect}, t0);
    // Each expiry is given exactly the deadline returned by the step before.
    auto now = *first.deadline;

    // A frame goes out three times at most: the first send and two resends.
    for (int resend = 1; resend <= 2; ++resend) {
        const auto step = link.expired(now);
        EXPECT_EQ(events(step), (std::vector{Event::TimedOut, Event::Resend}));
        EXPECT_TRUE(step.purge);
        EXPECT_EQ(ByteVector(step.write.begin(), step.write.end()), program);
        EXPECT_EQ(link.retryCount(), resend);
        // A resend writes the same frame and keeps its reply length and offset; only the retry
        // count rises.
        EXPECT_EQ(link.replyOffset(), 7u) << "a resend keeps the reply offset";
        EXPECT_EQ(link.replyLen(), ConnectReplyLen);
        now = *step.deadline;
    }
    const auto last = link.expired(now);
    // The third expiry gives up: there is nothing to write, no deadline and no reply awaited.
    EXPECT_EQ(events(last), (std::vector{Event::TimedOut, Event::GiveUp}));
    EXPECT_TRUE(last.write.empty());
    EXPECT_FALSE(last.deadline);
    EXPECT_FALSE(link.awaiting());
}

TEST_F(LinkProtocolTest, ShortReplyEndsAsATimeOutWithTheBytesThatCame)
{
    link.send(unitReadFrame(0x100), UnitReplyLen, {ReplyTest::Unit, 0x100}, t0);
    const auto reply = unitReply(0x100);
    const auto part = link.received(ByteVector(reply.begin(), reply.begin() + 10), t0 + 5ms);
    ASSERT_TRUE(part.deadline);
    // 10 bytes arrived at 5 ms, so the next deadline is 5 + 300 ms.
    EXPECT_EQ(*part.deadline, t0 + 305ms);

    EXPECT_TRUE(link.expired(t0 + 100ms).events().empty()) << "an early wake-up keeps waiting";
    const auto step = link.expired(*part.deadline);
    // The 10 partial bytes are reported with the time-out and then dropped, as the whole reply
    // completing after the resend shows.
    EXPECT_EQ(events(step), (std::vector{Event::TimedOut, Event::Resend}));
    EXPECT_EQ(step.received.size(), 10u);

    // The resend gathers anew: a whole reply now completes.
    EXPECT_EQ(events(link.received(reply, t0 + 400ms)), std::vector{Event::Reply});
}

TEST_F(LinkProtocolTest, AReadEndingWithOneSendAgainOrPlayingByteIsThatAnswerWhenAllowed)
{
    struct Case {
        const char* name;
        bool allowed;
        bool duplex;
        ByteVector bytes;
        Event first;
    };
    const ByteVector frame{'V', 0, 0, 0, 1, 0x06};
    const Case cases[] = {
        {"0Bh", true, true, {0x0B}, Event::Reply},
        {"0Ah", true, true, {0x0A}, Event::Reply},
        {"0Bh behind the echo", true, false, concat(frame, {0x0B}), Event::Reply},
        {"06h", true, true, {0x06}, Event::TimedOut},
        {"0Bh and more", true, true, {0x0B, 0x0B}, Event::TimedOut},
        {"0Bh, not allowed", false, true, {0x0B}, Event::TimedOut},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LinkProtocol l(c.duplex);
        // The third Expectation field allows the single-byte answer. The reply length of 38 is
        // never reached here, so only expired ends each read.
        l.send(frame, 38, {ReplyTest::Any, 0, c.allowed}, t0);
        const auto part = l.received(c.bytes, t0 + 5ms);
        EXPECT_TRUE(part.events().empty()) << "the answer is not complete before the read ends";
        const auto step = l.expired(*part.deadline);
        // A lone 0Bh or 0Ah after any echo counts as the reply. 06h, two bytes, or a byte that is
        // not allowed end as a time-out, and the gathered bytes are reported either way.
        EXPECT_EQ(step.events().front(), c.first);
        EXPECT_EQ(ByteVector(step.received.begin(), step.received.end()), c.bytes);
    }
}

TEST_F(LinkProtocolTest, BadSumAndWrongReplyAreResent)
{
    link.send(unitReadFrame(0x200), UnitReplyLen, {ReplyTest::Unit, 0x200}, t0);
    auto bad = unitReply(0x200);
    // Flipping one bit of the sum byte breaks only the check sum.
    bad[unit_frame::Sum] ^= 1;
    EXPECT_EQ(events(link.received(bad, t0)), (std::vector{Event::BadChecksum, Event::Resend}));
    EXPECT_EQ(events(link.received(unitReply(0x210), t0)), (std::vector{Event::Unrecognised, Event::Resend}));
    // Bad sums and wrong replies draw on the same budget of two resends as time-outs do, so the
    // third failure gives up.
    EXPECT_EQ(events(link.received(bad, t0)), (std::vector{Event::BadChecksum, Event::GiveUp}));
}

TEST_F(LinkProtocolTest, BytesBeyondTheReplyAndUnaskedBytesAreIgnored)
{
    // Bytes that arrive while no frame is awaited produce no events.
    EXPECT_TRUE(link.received(ByteVector{1, 2, 3}, t0).events().empty());
    link.send(EndFrame, AckReplyLen, {ReplyTest::Ack}, t0);
    const auto step = link.received(ByteVector{0x06, 0x06}, t0);
    EXPECT_EQ(events(step), std::vector{Event::Reply});
    // Only AckReplyLen bytes belong to the reply. The second 06h is left over and discarded, and a
    // later 06h with nothing awaited is ignored as well.
    EXPECT_EQ(step.received.size(), 1u);
    EXPECT_TRUE(link.received(ByteVector{0x06}, t0).events().empty());
    EXPECT_TRUE(link.send(EndFrame, AckReplyLen, {ReplyTest::Ack}, t0).purge) << "the extra bytes go";
}

// The line is emptied before a frame whenever it may hold bytes of no
// reply; after a reply that came exactly as expected there are none.
TEST_F(LinkProtocolTest, PurgeWheneverTheLineMayHoldStrayBytes)
{
    using Step = LinkProtocol::Step;
    // Each case first sends a frame and receives its exact one-byte 06h reply, then runs
    // nextFrame. The clock stays at the zero TimePoint except in the time-out case.
    const auto next = [](LinkProtocol& l) { return l.send(EndFrame, AckReplyLen, {ReplyTest::Ack}, {}); };
    struct Case {
        const char* name;
        // After a first frame and its exact reply: the step that writes the next frame.
        std::function<Step(LinkProtocol&)> nextFrame;
        bool purge;
    };
    const Case cases[] = {
        {"exact reply", next, false},
        {"bytes beyond the reply",
         [&](LinkProtocol& l) {
             next(l);
             l.received(ByteVector{0x06, 0x06}, {});
             return next(l);
         },
         true},
        {"unasked bytes",
         [&](LinkProtocol& l) {
             l.received(ByteVector{0x06}, {});
             return next(l);
         },
         true},
        {"a time-out: the resend",
         [&](LinkProtocol& l) {
             next(l);
             return l.expired(LinkProtocol::TimePoint{} + 10s);
         },
         true},
        {"a reply not accepted: the resend",
         [&](LinkProtocol& l) {
             next(l);
             return l.received(ByteVector{0x15}, {});
         },
         true},
        {"a new port",
         [&](LinkProtocol& l) {
             // cancel is treated as a new port, so the next frame purges even though the previous
             // reply was exact.
             l.cancel();
             return next(l);
         },
         true},
    };
    for (const Case& c : cases) {
        LinkProtocol l;
        EXPECT_TRUE(next(l).purge) << "the first frame";
        ASSERT_EQ(events(l.received(ByteVector{0x06}, {})), std::vector{Event::Reply});
        const Step step = c.nextFrame(l);
        EXPECT_FALSE(step.write.empty()) << c.name;
        EXPECT_EQ(step.purge, c.purge) << c.name;
    }
}

TEST_F(LinkProtocolTest, RejectedReplyIsHandledLikeATimeOut)
{
    // reject returns an empty step when nothing has been sent.
    EXPECT_TRUE(link.reject(t0).events().empty()) << "nothing sent yet";
    link.send(IdentifyFrame, IdentifyReplyLen, {ReplyTest::Any}, t0);
    EXPECT_EQ(events(link.received(ByteVector(16, 0), t0)), std::vector{Event::Reply});
    // A reply the judge accepted can still be rejected by the caller, which resends the frame and
    // counts a retry just as a time-out would.
    const auto step = link.reject(t0);
    EXPECT_EQ(events(step), (std::vector{Event::Unrecognised, Event::Resend}));
    EXPECT_EQ(link.retryCount(), 1);
}

TEST_F(LinkProtocolTest, TimedFramesSetTheReadTimeOutAndResendTheConnectFrameWithTheLongOne)
{
    const auto step = link.sendTimed(program, ConnectReplyLen, {ReplyTest::Connect}, false, t0);
    // sendTimed sets the read value itself instead of using the 300 ms that plain send used above.
    EXPECT_EQ(step.deadline, t0 + 400ms);  // 100 ms x (3 + 1)
    const auto resent = link.expired(t0 + 400ms);
    // The resend of a connect frame switches to the long read value, 4000 ms for 3 + 1 bytes, and
    // the port keeps that value.
    EXPECT_EQ(resent.deadline, t0 + 400ms + 4000ms) << "a resent connect frame waits long";
    EXPECT_EQ(link.portReadTimeout(), LinkProtocol::LongReadTimeout);

    link.sendTimed(EndFrame, AckReplyLen, {ReplyTest::Ack}, true, t0);
    const auto other = link.expired(t0 + 2000ms);
    // The resend of this timed frame waits 200 ms, which is 100 ms for the one-byte
    // acknowledgement plus one.
    EXPECT_EQ(other.deadline, t0 + 2000ms + 200ms) << "other resent frames wait short";

    // The port keeps the time-out the last timed frame set.
    EXPECT_EQ(link.send(EndFrame, AckReplyLen, {ReplyTest::Ack}, t0).deadline, t0 + 200ms);
}

// A time-out called before the deadline ends the wait as the deadline
// would: a resend timed from then, a one-byte answer taken as that
// answer, nothing once no reply is awaited.
TEST_F(LinkProtocolTest, ATimeOutBeforeTheDeadlineEndsTheWaitAsTheDeadlineWould)
{
    const ByteVector frame{'V', 0, 0, 0, 1, 0x06};
    link.send(frame, 38, {ReplyTest::Any, 0, true}, t0);
    const auto resent = link.timeOut(t0 + 1ms);
    EXPECT_EQ(events(resent), (std::vector{Event::TimedOut, Event::Resend}));
    // The new deadline counts from the timeOut call: 300 ms for each byte of the 38-byte reply
    // plus one.
    EXPECT_EQ(resent.deadline, t0 + 1ms + 300ms * 39);

    EXPECT_EQ(link.gathered(), 0u);
    link.received(ByteVector{0x0B}, t0 + 2ms);
    EXPECT_EQ(link.gathered(), 1u);
    const auto answer = link.timeOut(t0 + 3ms);
    EXPECT_EQ(events(answer), std::vector{Event::Reply});
    EXPECT_EQ(ByteVector(answer.received.begin(), answer.received.end()), ByteVector{0x0B});
    // Taking the answer empties the gathered bytes.
    EXPECT_EQ(link.gathered(), 0u);

    EXPECT_TRUE(link.timeOut(t0 + 4ms).events().empty()) << "nothing awaited";
}

TEST_F(LinkProtocolTest, CancelStopsWaiting)
{
    link.send(EndFrame, AckReplyLen, {ReplyTest::Ack}, t0);
    link.cancel();
    // After cancel, neither a late deadline nor a late byte yields events.
    EXPECT_TRUE(link.expired(t0 + 10s).events().empty());
    EXPECT_TRUE(link.received(ByteVector{0x06}, t0).events().empty());
}

} // namespace
} // namespace qm
