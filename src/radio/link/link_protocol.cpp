/*
 * Runs the exchange of one frame and its reply without doing any I/O. send or sendTimed records
 * the frame and what it expects back, then transmit returns a Step holding the bytes to write, an
 * optional purge and a deadline. The caller feeds received bytes, expiries and rejections back in,
 * and each call returns the next Step, whose events report an accepted reply, a resend or giving
 * up. clean_ records whether stray or surplus bytes arrived, so the next transmission purges the
 * port first.
 */
#include "radio/link/link_protocol.h"

#include "radio/link/radio_memory_map.h"

#include <algorithm>

namespace qm {

bool LinkProtocol::Step::has(Event e) const
{
    return std::ranges::find(events(), e) != events().end();
}

LinkProtocol::LinkProtocol(bool duplex) : duplex_(duplex) {}

LinkProtocol::Step LinkProtocol::send(Bytes frame, std::uint16_t replyLen, Expectation expect, TimePoint now)
{
    sendBuf_.assign(frame.begin(), frame.end());
    expect_ = expect;
    replyLen_ = replyLen;
    // On an echoing link the answer follows the frame's own bytes. For example, the 7-byte connect
    // frame expecting 3 answer bytes reads 10 bytes in total.
    replyOffset_ = duplex_ ? 0 : sendBuf_.size();
    readLen_ = replyOffset_ + replyLen_;
    retryCount_ = 0;
    timedVariant_ = false;
    return transmit(now);
}

LinkProtocol::Step LinkProtocol::sendTimed(Bytes frame, std::uint16_t replyLen, Expectation expect, bool longWait,
                                           TimePoint now)
{
    readTimeout_ = longWait ? longWait_ : shortWait_;
    Step step = send(frame, replyLen, expect, now);
    // Set after send, which clears it, so that resends of this frame pick their wait again.
    timedVariant_ = true;
    return step;
}

LinkProtocol::Step LinkProtocol::transmit(TimePoint now)
{
    recv_.clear();
    awaiting_ = true;
    // Once set, the secret mark stays until an accepted tested reply clears it, so resends and
    // timed-out reads of a secret frame stay masked.
    if (isSecretFrame(sendBuf_))
        secretPending_ = true;
    // The whole read may take one read time-out per expected byte, plus one more. For example, 300
    // ms and 10 bytes give 3.3 s.
    totalDeadline_ = now + readTimeout_ * static_cast<int>(readLen_ + 1);
    deadline_ = totalDeadline_;

    Step step;
    step.purge = !clean_;
    clean_ = true;
    step.write = sendBuf_;
    step.deadline = deadline_;
    return step;
}

LinkProtocol::Step LinkProtocol::received(Bytes bytes, TimePoint now)
{
    Step step;
    if (!awaiting_) {
        // Bytes that arrive while nothing is awaited mark the port for a purge.
        clean_ = clean_ && bytes.empty();
        return step;  // nobody asked; the purge before the next frame drops the rest
    }

    const std::size_t take = std::min(bytes.size(), readLen_ - recv_.size());
    // Bytes beyond the expected length are dropped, and they also mark the port for a purge.
    clean_ = clean_ && take == bytes.size();
    recv_.insert(recv_.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(take));
    if (recv_.size() < readLen_) {
        if (take > 0)
            deadline_ = std::min(totalDeadline_, now + readTimeout_);
        step.deadline = deadline_;
        return step;
    }

    awaiting_ = false;
    step.received = keepReceived();
    step.receivedSecret = secretPending_;
    switch (judgeReply(expect_, step.received, replyOffset_, sendBuf_)) {
    case ReplyVerdict::Accepted:
        // Exactly the reply expected (a reply that the caller judges proves
        // nothing yet): what follows is framed again, and the reply of a
        // frame that carries no secret carries none itself.
        if (expect_.test != ReplyTest::Any) {
            step.receivedSecret = isSecretFrame(sendBuf_);
            secretPending_ = false;
        }
        step.add(Event::Reply);
        break;
    case ReplyVerdict::BadChecksum:
        clean_ = false;
        step.add(Event::BadChecksum);
        retryOrGiveUp(step, now);
        break;
    case ReplyVerdict::Unrecognised:
        clean_ = false;
        step.add(Event::Unrecognised);
        retryOrGiveUp(step, now);
        break;
    }
    return step;
}

LinkProtocol::Step LinkProtocol::expired(TimePoint now)
{
    if (awaiting_ && now < deadline_) {
        Step step;
        step.deadline = deadline_;
        return step;
    }
    return timeOut(now);
}

LinkProtocol::Step LinkProtocol::timeOut(TimePoint now)
{
    Step step;
    if (!awaiting_)
        return step;
    awaiting_ = false;
    clean_ = false;
    // When the expectation allows it, a timed-out read holding exactly one answer byte after the
    // echo, 0Ah or 0Bh, counts as the reply.
    const bool oneByteAnswer = expect_.oneByteAnswers && recv_.size() == replyOffset_ + 1
        && (recv_.back() == ResendByte || recv_.back() == PlayingByte);
    step.received = keepReceived();
    step.receivedSecret = secretPending_;
    if (oneByteAnswer) {
        step.add(Event::Reply);
        return step;
    }
    step.add(Event::TimedOut);
    retryOrGiveUp(step, now);
    return step;
}

LinkProtocol::Step LinkProtocol::reject(TimePoint now)
{
    Step step;
    // Acts only while no reply is awaited and a frame has been sent; the caller's refusal then
    // resends the frame like an unrecognised reply.
    if (awaiting_ || sendBuf_.empty())
        return step;
    clean_ = false;
    step.add(Event::Unrecognised);
    retryOrGiveUp(step, now);
    return step;
}

Bytes LinkProtocol::keepReceived()
{
    // A resend starts gathering anew; the bytes handed out stay readable.
    std::swap(recv_, lastReceived_);
    recv_.clear();
    return lastReceived_;
}

void LinkProtocol::retryOrGiveUp(Step& step, TimePoint now)
{
    // The first send does not count, so a frame gets MaxResends + 1 tries before GiveUp.
    if (retryCount_ >= MaxResends) {
        step.add(Event::GiveUp);
        return;
    }
    ++retryCount_;
    if (timedVariant_)
        readTimeout_ = std::ranges::equal(sendBuf_, ConnectFrame) ? longWait_ : shortWait_;
    const Step resent = transmit(now);
    // The resend's purge, write and deadline go into the step that reports the failure, which
    // keeps its received bytes and events.
    step.purge = resent.purge;
    step.write = resent.write;
    step.deadline = resent.deadline;
    step.add(Event::Resend);
}

} // namespace qm
