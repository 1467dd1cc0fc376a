#pragma once
// The frame exchange with the radio as a state machine without I/O.
//
// The driver hands it frames to send, the bytes that arrive and the expiry of
// the deadline it asked for; each call answers with a Step: what to write
// (after emptying the port), when to call back, the reply bytes gathered, and
// the events that happened. A frame whose reply does not come in time, is
// not the one expected or has a bad check sum is sent again, at most twice;
// after the third failed attempt the machine gives up and the transfer
// decides what follows.

#include "radio/link/frames.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace qm {

class LinkProtocol {
public:
    using Clock = std::chrono::steady_clock;
    using TimePoint = Clock::time_point;
    using Ms = std::chrono::milliseconds;

    static constexpr int MaxResends = 2;
    static constexpr Ms PortReadTimeout{300};   // the port's read value after opening
    static constexpr Ms ShortReadTimeout{100};  // per-frame time-outs of the list commands
    static constexpr Ms LongReadTimeout{1000};

    enum class Event : std::uint8_t {
        Reply,         // the expected reply is complete (Step::received)
        BadChecksum,   // a unit reply whose check sum is wrong
        Unrecognised,  // a complete reply that is not the one expected
        TimedOut,      // the reply did not complete before its deadline
        Resend,        // the frame was sent again (Step::write)
        GiveUp,        // the third attempt failed too
    };

    struct Step {
        // Empty both directions before writing: the line may hold bytes that
        // do not belong to the next reply (after a time-out, a reply not
        // accepted, bytes beyond a reply or unasked, or a new port).
        bool purge = false;
        Bytes write;                        // bytes to send now; valid until the next call
        Bytes received;                     // reply bytes gathered, when a reply completed or its read ended
        std::optional<TimePoint> deadline;  // call expired() then; none while nothing is awaited
        // The received bytes may carry secret radio memory: they came while
        // the reply of a secret unit's frame was awaited, or before any reply
        // was accepted since (the rest of such a reply may come late, after a
        // time-out or behind garbage, wherever it then falls).
        bool receivedSecret = false;

        bool has(Event e) const;
        std::span<const Event> events() const { return {events_.data(), eventCount_}; }
        void add(Event e) { events_[eventCount_++] = e; }

    private:
        std::array<Event, 3> events_{};
        std::size_t eventCount_ = 0;
    };

    explicit LinkProtocol(bool duplex = true);

    // True: the link does not echo the frames sent. False: every reply starts
    // with the echo of its frame.
    void setDuplex(bool duplex) { duplex_ = duplex; }
    bool duplex() const { return duplex_; }

    // The read value of the port's time-outs: a reply of n bytes must come
    // within value x (n + 1), with no gap longer than value between bytes.
    void setPortReadTimeout(Ms value) { readTimeout_ = value; }
    Ms portReadTimeout() const { return readTimeout_; }
    // The short and long read time-outs of sendTimed (100 and 1000 ms),
    // which tests shorten.
    void setTimedReadTimeouts(Ms shortWait, Ms longWait)
    {
        shortWait_ = shortWait;
        longWait_ = longWait;
    }

    // Sends a frame whose answer is replyLen bytes, with the port's time-outs.
    Step send(Bytes frame, std::uint16_t replyLen, Expectation expect, TimePoint now);
    // The same, setting the port's read time-out first: long (1000 ms) or
    // short (100 ms). Resends of such a frame wait long only for "PROGRAM".
    Step sendTimed(Bytes frame, std::uint16_t replyLen, Expectation expect, bool longWait, TimePoint now);

    Step received(Bytes bytes, TimePoint now);
    // The deadline passed: a time-out, or the one-byte answer that the
    // expectation allows.
    Step expired(TimePoint now);
    // The same whatever the deadline says: nothing more is coming for the
    // frame (tests know it once the simulated radio is done with it).
    Step timeOut(TimePoint now);
    // The caller does not accept the reply just handed over (ReplyTest::Any):
    // handled as a time-out.
    Step reject(TimePoint now);
    // Nothing is awaited any more (the port was closed); the next port
    // starts with a purge.
    void cancel()
    {
        awaiting_ = false;
        clean_ = false;
    }

    bool awaiting() const { return awaiting_; }
    int retryCount() const { return retryCount_; }
    std::size_t replyOffset() const { return replyOffset_; }
    // The bytes gathered so far for the attempt awaited.
    std::size_t gathered() const { return recv_.size(); }
    std::uint16_t replyLen() const { return replyLen_; }
    Bytes sentFrame() const { return sendBuf_; }

private:
    Step transmit(TimePoint now);
    void retryOrGiveUp(Step& step, TimePoint now);
    Bytes keepReceived();

    bool duplex_;
    Ms readTimeout_ = PortReadTimeout;
    Ms shortWait_ = ShortReadTimeout;
    Ms longWait_ = LongReadTimeout;
    bool timedVariant_ = false;

    std::vector<std::uint8_t> sendBuf_;
    Expectation expect_;
    std::uint16_t replyLen_ = 0;
    std::size_t replyOffset_ = 0;
    std::size_t readLen_ = 0;
    std::vector<std::uint8_t> recv_;
    std::vector<std::uint8_t> lastReceived_;
    int retryCount_ = 0;
    bool awaiting_ = false;
    bool secretPending_ = false;  // a secret unit's frame was sent and no reply accepted since
    bool clean_ = false;          // since the last purge every byte came as the reply expected
    TimePoint totalDeadline_{};
    TimePoint deadline_{};
};

} // namespace qm
