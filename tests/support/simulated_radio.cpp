/*
 * Simulates a radio at the far end of a pseudo-terminal. A background thread reads what the link
 * writes to the slave side and cuts it into frames. It answers each frame from a sparse memory of
 * units or from helper responders, then writes the reply back paced like a serial line at the set
 * baud rate. Test methods preload memory and arm faults such as dropped, corrupt, garbled or split
 * replies and hang-ups; they share mutex_ with the thread. Records of frames, answer times and
 * written units let a test check what the link did.
 */
#include "support/simulated_radio.h"

#include "radio/link/frames.h"
#include "radio/link/radio_memory_map.h"

#include <algorithm>
#include <stdexcept>
#include <thread>
#include <utility>

#include <poll.h>
#include <pty.h>
#include <sys/prctl.h>
#include <termios.h>
#include <unistd.h>

namespace qm::test {

namespace {

using Clock = std::chrono::steady_clock;

// A frame that stops half-way is dropped after this long without bytes.
constexpr auto StaleFrame = std::chrono::milliseconds(50);

constexpr int BitsPerByte = 10;  // start bit, 8 data bits, stop bit

// Waits for an absolute deadline: asleep until shortly before it, then
// watching the clock, as a wake-up from sleep comes late by tens of
// microseconds, which the pace of a line at 921600 baud would not hide.
void waitUntil(Clock::time_point deadline)
{
    // Busy-waiting only the last 80 µs keeps the spin short while still absorbing a late wake-up.
    constexpr auto Watch = std::chrono::microseconds(80);
    if (deadline - Clock::now() > Watch)
        std::this_thread::sleep_until(deadline - Watch);
    while (Clock::now() < deadline) {
    }
}

std::uint32_t unitOf(std::uint32_t address)
{
    // Rounds down to the start of the unit holding the address; with a UnitSize of 64, for
    // example, 4660 gives 4660 − 52 = 4608.
    return address - address % UnitSize;
}

} // namespace

SimulatedRadio::SimulatedRadio()
{
    char name[256] = {};
    // The link opens the slave by its name, while the thread works on the master. The pipe lets
    // the destructor wake the thread out of poll.
    if (::openpty(&master_, &slave_, name, nullptr, nullptr) != 0 || ::pipe(wake_) != 0)
        throw std::runtime_error("cannot create a pseudo-terminal");
    portPath_ = name;
    // Raw mode passes frames byte for byte, with no echo, line editing or character translation.
    termios raw{};
    ::tcgetattr(slave_, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(slave_, TCSANOW, &raw);
    // Started last, because run uses the descriptors at once.
    thread_ = std::thread([this] { run(); });
}

SimulatedRadio::~SimulatedRadio()
{
    // stop_ is set before the wake byte, so the woken thread sees it and leaves its loop before
    // join.
    stop_ = true;
    const char wake = 0;
    [[maybe_unused]] const auto n = ::write(wake_[1], &wake, 1);
    thread_.join();
    // Descriptors already closed by hangUp are -1 and skipped.
    for (const int fd : {master_, slave_, wake_[0], wake_[1]})
        if (fd >= 0)
            ::close(fd);
}

void SimulatedRadio::setIdentity(std::string model, std::uint8_t bandCode, std::string version)
{
    std::lock_guard lock(mutex_);
    model_ = std::move(model);
    bandCode_ = bandCode;
    version_ = std::move(version);
}

void SimulatedRadio::setEcho(bool echo)
{
    std::lock_guard lock(mutex_);
    echo_ = echo;
}

void SimulatedRadio::setPassword(std::string_view password)
{
    // Zero-padded to RadioPassword.bytes; a longer password is cut to that size.
    std::array<std::uint8_t, RadioPassword.bytes> bytes{};
    for (std::size_t i = 0; i < bytes.size() && i < password.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(password[i]);
    preload(RadioPassword.address, bytes);
}

void SimulatedRadio::setBaudRate(int baud)
{
    // Zero or less turns pacing off: wireTime gives zero and respond sends at once.
    baud_ = baud;
}

void SimulatedRadio::preload(std::uint32_t address, std::span<const std::uint8_t> bytes)
{
    std::lock_guard lock(mutex_);
    store(address, bytes);
}

// Callers hold mutex_. A unit touched for the first time starts as all 0xFF, so its unwritten
// bytes read like blank memory.
void SimulatedRadio::store(std::uint32_t address, std::span<const std::uint8_t> bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const std::uint32_t at = address + static_cast<std::uint32_t>(i);
        auto [unit, added] = units_.try_emplace(unitOf(at));
        if (added)
            unit->second.fill(0xFF);
        unit->second[at % UnitSize] = bytes[i];
    }
}

std::vector<std::uint8_t> SimulatedRadio::memory(std::uint32_t address, std::size_t length) const
{
    std::lock_guard lock(mutex_);
    std::vector<std::uint8_t> bytes(length, 0xFF);
    for (std::size_t i = 0; i < length; ++i) {
        const std::uint32_t at = address + static_cast<std::uint32_t>(i);
        if (const auto unit = units_.find(unitOf(at)); unit != units_.end())
            bytes[i] = unit->second[at % UnitSize];
    }
    return bytes;
}

void SimulatedRadio::dropReplies(int frames)
{
    std::lock_guard lock(mutex_);
    dropReplies_ = frames;
}

void SimulatedRadio::corruptChecksums(int replies)
{
    std::lock_guard lock(mutex_);
    corruptChecksums_ = replies;
}

// The bytes go in front of each of the next `answers` non-empty replies, ahead of any echo.
void SimulatedRadio::sendGarbage(std::vector<std::uint8_t> bytes, int answers)
{
    std::lock_guard lock(mutex_);
    garbage_ = std::move(bytes);
    garbageAnswers_ = answers;
}

void SimulatedRadio::leaveEndUnanswered(bool hangUp)
{
    std::lock_guard lock(mutex_);
    endAnswer_ = hangUp ? EndAnswer::HangUp : EndAnswer::Silence;
}

// Only the next reply is split, because handle takes splitAt_ and resets it to 0. The pause stays
// set for later splits.
void SimulatedRadio::splitNextReply(std::size_t at, std::chrono::milliseconds pause)
{
    std::lock_guard lock(mutex_);
    splitAt_ = at;
    splitPause_ = pause;
}

// After `frames` more non-empty replies, the next frame hangs up the line; with 0 the very next
// frame does.
void SimulatedRadio::hangUpAfter(int frames)
{
    std::lock_guard lock(mutex_);
    hangUpAfter_ = frames;
}

void SimulatedRadio::onTimeOutDue(TimeOutDue call)
{
    // Has its own mutex because run calls the callback without mutex_ held, so the callback may
    // use the locked getters.
    std::lock_guard lock(timeOutDueMutex_);
    timeOutDue_ = std::move(call);
}

std::vector<std::vector<std::uint8_t>> SimulatedRadio::frames() const
{
    std::lock_guard lock(mutex_);
    return frames_;
}

std::size_t SimulatedRadio::frameCount() const
{
    std::lock_guard lock(mutex_);
    return frames_.size();
}

std::vector<std::chrono::steady_clock::time_point> SimulatedRadio::answerTimes() const
{
    std::lock_guard lock(mutex_);
    return answerTimes_;
}

std::vector<std::uint32_t> SimulatedRadio::unitsWritten() const
{
    std::lock_guard lock(mutex_);
    return unitsWritten_;
}

void SimulatedRadio::run()
{
    // Deadlines a few microseconds apart need a precise sleep.
    ::prctl(PR_SET_TIMERSLACK, 1UL);
    ::prctl(PR_SET_NAME, "simulated radio");
    // Bytes received but not yet cut into whole frames.
    std::vector<std::uint8_t> pending;
    auto lastByte = Clock::now();
    auto frameStart = lastByte;  // when the first pending byte came
    while (!stop_) {
        pollfd fds[2] = {{wake_[0], POLLIN, 0}, {master_, POLLIN, 0}};
        // After hangUp, master_ is -1 and only the wake pipe is polled.
        const nfds_t count = master_ >= 0 ? 2 : 1;
        // With nothing pending, poll waits indefinitely; with a partial frame it wakes every 10 ms
        // so a stale one can be dropped.
        if (::poll(fds, count, pending.empty() ? -1 : 10) < 0 || stop_)
            break;
        if (count == 2 && (fds[1].revents & POLLIN)) {
            std::uint8_t chunk[512];
            const ssize_t n = ::read(master_, chunk, sizeof chunk);
            if (n > 0) {
                lastByte = Clock::now();
                if (pending.empty())
                    frameStart = lastByte;
                pending.insert(pending.end(), chunk, chunk + n);
            }
        } else if (!pending.empty() && Clock::now() - lastByte > StaleFrame) {
            // A partial frame that got no bytes for over 50 ms is discarded whole.
            pending.clear();
        }
        while (!pending.empty() && master_ >= 0) {
            const std::size_t length = frameLength(pending);
            if (length == 0) {
                pending.erase(pending.begin());  // not the start of a frame
                continue;
            }
            // The frame is known but incomplete; wait for more bytes.
            if (pending.size() < length)
                break;
            // The arrival time is computed, not measured. For example, a 10-byte frame at 921600
            // baud takes 100 bits, so it ends about 108.5 µs after its start.
            const Clock::time_point received = frameStart + wireTime(length);
            const std::span<const std::uint8_t> frame(pending.data(), length);
            const Response response = handle(frame);
            std::vector<std::uint8_t> waited;  // the frame, kept for the report
            // Copied before the erase below, which invalidates the span into pending.
            if (response.leavesTimeOut())
                waited.assign(frame.begin(), frame.end());
            pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(length));
            frameStart = received;  // the next frame's bytes follow on the wire
            respond(response, received);
            // Runs after the reply went out, with the frame and the reply's length.
            if (response.leavesTimeOut()) {
                std::lock_guard lock(timeOutDueMutex_);
                if (timeOutDue_)
                    timeOutDue_(waited, response.bytes.size());
            }
        }
    }
}

void SimulatedRadio::respond(const Response& response, Clock::time_point frameReceived)
{
    // A hang-up sends nothing.
    if (response.hangUp) {
        hangUp();
        return;
    }
    if (response.bytes.empty())
        return;
    const std::span<const std::uint8_t> bytes(response.bytes);
    // splitAt 0 means no split. A splitAt past the end sends the whole reply as the first part.
    const std::size_t first = response.splitAt > 0 ? std::min(response.splitAt, bytes.size()) : bytes.size();
    // The first part leaves no earlier than a real radio could have finished sending it after the
    // frame; the rest follows the pause unpaced.
    if (baud_ > 0)
        waitUntil(frameReceived + wireTime(first));
    transmit(bytes.first(first));
    if (first < bytes.size()) {
        std::this_thread::sleep_for(response.pause);
        transmit(bytes.subspan(first));
    }
    const auto sent = Clock::now();
    std::lock_guard lock(mutex_);
    // The time belongs to the last frame received; earlier frames without a timed answer get
    // default time points.
    answerTimes_.resize(frames_.size());
    answerTimes_.back() = sent;
}

Clock::duration SimulatedRadio::wireTime(std::size_t bytes) const
{
    const int baud = baud_;
    if (baud <= 0)
        return {};
    // For example, 512 bytes at 115200 baud are 5120 bits, about 44.4 ms.
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(static_cast<double>(bytes * BitsPerByte) / baud));
}

// The length of the frame that starts the pending bytes; 0 when they start
// no frame the radio knows.
std::size_t SimulatedRadio::frameLength(std::span<const std::uint8_t> pending) const
{
    // Only as many bytes as are pending are compared, so a known frame that has only begun already
    // gives its full length and run waits for the rest.
    const auto startsWith = [pending](std::span<const std::uint8_t> frame) {
        const std::size_t n = std::min(pending.size(), frame.size());
        return std::equal(frame.begin(), frame.begin() + static_cast<std::ptrdiff_t>(n), pending.begin());
    };
    // While booting, only boot frames are recognised.
    if (boot_ != Boot::Off)
        return bootFrameLength(pending);
    if (startsWith(ConnectFrame))
        return ConnectFrame.size();
    if (startsWith(EndFrame))
        return EndFrame.size();
    if (const std::size_t aprs = aprs_.frameLength(pending))
        return aprs;
    if (const std::size_t recording = recordings_.frameLength(pending))
        return recording;
    // The remaining frames are told apart by their first byte alone.
    switch (pending[0]) {
    case IdentifyFrame[0]:
        return IdentifyFrame.size();
    case UnitReadLetter:
        return unit_frame::ReadSize;
    case UnitLetter:
        return unit_frame::Size;
    default:
        return 0;
    }
}

SimulatedRadio::Response SimulatedRadio::handle(std::span<const std::uint8_t> frame)
{
    std::lock_guard lock(mutex_);
    Response response;
    if (!connected_ && !wakes(frame))
        return response;  // only a connect command wakes the radio
    // Every frame from a connected radio is recorded, even one that is dropped or hangs up the
    // line.
    frames_.emplace_back(frame.begin(), frame.end());
    // Checked in this order: a due hang-up wins over dropped replies, and both win over an
    // unanswered end frame.
    if (hangUpAfter_ == 0) {
        response.hangUp = true;
        return response;
    }
    if (dropReplies_ > 0) {
        --dropReplies_;
        return response;
    }
    // Unless the end frame is set to be acknowledged, it disconnects with silence or a hang-up.
    if (endAnswer_ != EndAnswer::Ack && isEnd(frame)) {
        connected_ = false;
        response.hangUp = endAnswer_ == EndAnswer::HangUp;
        return response;
    }
    response.bytes = answer(frame);
    // An empty answer uses up none of the garbage, split or hangUpAfter counts.
    if (response.bytes.empty())
        return response;
    response.oneByteAnswer =
        response.bytes.size() == 1 && (response.bytes[0] == ResendByte || response.bytes[0] == PlayingByte);
    // With echo on, the frame comes back ahead of its answer.
    if (echo_)
        response.bytes.insert(response.bytes.begin(), frame.begin(), frame.end());
    if (garbageAnswers_ > 0) {
        response.bytes.insert(response.bytes.begin(), garbage_.begin(), garbage_.end());
        --garbageAnswers_;
    }
    // The split is handed to this reply alone.
    response.splitAt = std::exchange(splitAt_, 0);
    response.pause = splitPause_;
    if (hangUpAfter_ > 0)
        --hangUpAfter_;
    return response;
}

std::vector<std::uint8_t> SimulatedRadio::answer(std::span<const std::uint8_t> frame)
{
    using namespace unit_frame;
    if (boot_ != Boot::Off)
        return bootAnswer(frame);
    // The APRS and recording responders look first; an APRS answer also counts as connecting.
    if (auto aprs = aprs_.answer(frame)) {
        connected_ = true;
        return std::move(*aprs);
    }
    if (auto recording = recordings_.answer(frame)) {
        if (std::ranges::equal(frame, EndFrame))
            connected_ = false;
        return std::move(*recording);
    }

    if (std::ranges::equal(frame, ConnectFrame)) {
        connected_ = true;
        return {ConnectAnswer.begin(), ConnectAnswer.end()};
    }
    if (std::ranges::equal(frame, EndFrame)) {
        connected_ = false;
        return {AckByte};
    }
    if (std::ranges::equal(frame, IdentifyFrame))
        return identification();
    // Anything else is a unit read or write, with a big-endian address at offset Address.
    const std::uint32_t address = readBigEndian32(frame.subspan(Address, 4));
    if (frame[Letter] == UnitReadLetter) {
        std::array<std::uint8_t, UnitSize> data;
        // A unit never stored reads back as all 0xFF.
        data.fill(0xFF);
        if (const auto unit = units_.find(unitOf(address)); unit != units_.end())
            data = unit->second;
        auto reply = unitFrame(address, data);
        if (corruptChecksums_ > 0) {
            --corruptChecksums_;
            // Flipping bits of the sum byte makes this many replies fail their checksum while
            // their data stays correct.
            reply[Sum] ^= 0x5A;
        }
        return {reply.begin(), reply.end()};
    }
    // A write must carry exactly one unit, end with the ack byte and pass the checksum computed
    // from Address on.
    if (frame[Length] != UnitSize || frame[End] != AckByte || !checkCheckSum(frame, Address))
        return {};  // a damaged write is not acknowledged
    store(address, frame.subspan(Data, UnitSize));
    // Logged by address in order, repeats included.
    unitsWritten_.push_back(address);
    return {AckByte};
}

std::vector<std::uint8_t> SimulatedRadio::identification() const
{
    // Letter at 0, up to 7 model bytes from 1, band code at 8, up to 4 version bytes from 9, ack
    // last; everything else is zero.
    std::vector<std::uint8_t> reply(IdentifyReplyLen, 0);
    reply[0] = IdentifyLetter;
    std::copy_n(model_.begin(), std::min<std::size_t>(model_.size(), 7), reply.begin() + 1);
    reply[8] = bandCode_;
    std::copy_n(version_.begin(), std::min<std::size_t>(version_.size(), 4), reply.begin() + 9);
    reply.back() = AckByte;
    return reply;
}

void SimulatedRadio::transmit(std::span<const std::uint8_t> bytes)
{
    std::size_t done = 0;
    // A failed write or a line already hung up ends sending without an error.
    while (master_ >= 0 && done < bytes.size()) {
        const ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            return;
        done += static_cast<std::size_t>(n);
    }
}

void SimulatedRadio::hangUp()
{
    // Closing the controlling side hangs the line up for the link.
    ::close(slave_);
    ::close(master_);
    // -1 marks the line as down: run stops reading and framing, transmit sends nothing and the
    // destructor skips them.
    slave_ = master_ = -1;
}

} // namespace qm::test
