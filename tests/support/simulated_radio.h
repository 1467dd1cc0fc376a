#pragma once
// A simulated QM73-B on a pseudo-terminal: it speaks the radio side of the
// programming protocol, so that tests and benchmarks can run the real serial
// link against it.
//
// It answers "PROGRAM" with "VK" 06h, then the identification request 02h,
// unit reads "R" and unit writes "W" (with check sums) on a sparse memory
// that reads FFh where nothing was stored, and "END". On an echoing link it
// sends every frame back before its answer. Faults can be injected: frames
// left unanswered, bad check sums, garbage bytes, a reply split by a pause,
// a hang-up.
//
// With a baud rate set, the radio keeps the pace of a real line: a frame
// counts as received when its last byte would have come down the wire
// (10 bits a byte from its first byte on), and each reply arrives when its
// last byte would have, counted from there. Both are absolute deadlines, so
// the radio's own work adds nothing to the wire time.
//
// The radio runs on its own thread from construction to destruction; every
// member may be called from the test's thread at any time.

#include "support/simulated_radio_aprs.h"
#include "support/simulated_radio_recordings.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace qm::test {

class SimulatedRadio {
public:
    SimulatedRadio();
    ~SimulatedRadio();
    SimulatedRadio(const SimulatedRadio&) = delete;
    SimulatedRadio& operator=(const SimulatedRadio&) = delete;

    // The device the link opens.
    const std::string& portPath() const { return portPath_; }

    // Identification: model text (up to 7 characters), band code, version
    // text (up to 4 characters). Defaults: "K414T", 0, "V101".
    void setIdentity(std::string model, std::uint8_t bandCode, std::string version);
    // True: every frame is sent back before its answer.
    void setEcho(bool echo);
    // The programming password in the radio-information unit (up to four
    // characters; empty: no password).
    void setPassword(std::string_view password);
    // Paces frames and replies at the wire time of this baud rate; 0 (the
    // default) answers at once.
    void setBaudRate(int baud);

    void preload(std::uint32_t address, std::span<const std::uint8_t> bytes);
    std::vector<std::uint8_t> memory(std::uint32_t address, std::size_t length) const;

    // Faults, each for the next frames the radio understands.
    void dropReplies(int frames);              // leaves them unanswered
    void corruptChecksums(int replies);        // unit replies with a wrong check sum
    // Sent ahead of the next answers (`answers` of them).
    void sendGarbage(std::vector<std::uint8_t> bytes, int answers = 1);
    // The next answer comes in two parts: its first `at` bytes, then after
    // the pause the rest.
    void splitNextReply(std::size_t at, std::chrono::milliseconds pause);
    void hangUpAfter(int frames);              // answers that many, then hangs up on the next
    // "END" goes unanswered, or the radio hangs up on it, as a radio that
    // restarts at once does.
    void leaveEndUnanswered(bool hangUp);

    // The boot side (simulated_radio_update.cpp): a radio in boot mode takes
    // update sets instead of the programming protocol. "UPDATE" is answered
    // with 06h (a V100 boot answers "PROGRAM" with 06h), 02h with the
    // identification, a page frame is stored at its address and answered
    // with 06h (a bad sum: 15h), 18h with 06h. "END" above stands for 18h.
    enum class Boot : std::uint8_t { Off, V200, V100 };
    void setBootMode(Boot boot);
    // The next page frames are refused with 15h.
    void refusePages(int pages);
    // The next identification requests go unanswered.
    void dropIdentifications(int requests);
    // The addresses of the page frames stored, in order.
    std::vector<std::uint32_t> pagesWritten() const;

    // The frames understood so far, in order (resends included).
    std::vector<std::vector<std::uint8_t>> frames() const;
    std::size_t frameCount() const;
    // The addresses of the units written, in order.
    std::vector<std::uint32_t> unitsWritten() const;
    // When the last byte of each answer went out, in the order of frames().
    std::vector<std::chrono::steady_clock::time_point> answerTimes() const;

    // Frames after which the link can only wait out its time-out: left
    // unanswered, or answered with the one byte that asks for the frame
    // again or says the radio is busy playing. Called on the radio's thread
    // with the frame and the count of bytes sent for it, once they went out;
    // a call replaced (or nullptr) is not called again.
    using TimeOutDue = std::function<void(std::span<const std::uint8_t> frame, std::size_t bytesSent)>;
    void onTimeOutDue(TimeOutDue call);

    // The radio's APRS log and its faults (simulated_radio_aprs.h).
    AprsLogSide& aprs() { return aprs_; }
    // The radio's voice recordings and their faults
    // (simulated_radio_recordings.h).
    RecordingSide& recordings() { return recordings_; }

private:
    using Clock = std::chrono::steady_clock;

    // What the radio does about one frame.
    struct Response {
        std::vector<std::uint8_t> bytes;  // sent back; none: silence
        std::size_t splitAt = 0;          // 0: in one piece
        std::chrono::milliseconds pause{};
        bool hangUp = false;
        bool oneByteAnswer = false;  // 0Ah or 0Bh: the link waits for more

        bool leavesTimeOut() const { return !hangUp && (bytes.empty() || oneByteAnswer); }
    };

    void run();
    std::size_t bootFrameLength(std::span<const std::uint8_t> pending) const;
    bool wakes(std::span<const std::uint8_t> frame) const;
    bool isEnd(std::span<const std::uint8_t> frame) const;
    std::vector<std::uint8_t> bootAnswer(std::span<const std::uint8_t> frame);
    std::size_t frameLength(std::span<const std::uint8_t> pending) const;
    Response handle(std::span<const std::uint8_t> frame);
    std::vector<std::uint8_t> answer(std::span<const std::uint8_t> frame);
    std::vector<std::uint8_t> identification() const;
    void store(std::uint32_t address, std::span<const std::uint8_t> bytes);
    void respond(const Response& response, Clock::time_point frameReceived);
    Clock::duration wireTime(std::size_t bytes) const;
    void transmit(std::span<const std::uint8_t> bytes);
    void hangUp();

    int master_ = -1;
    int slave_ = -1;  // kept open so that the line stays up between the link's opens
    int wake_[2] = {-1, -1};
    std::string portPath_;

    mutable std::mutex mutex_;
    std::map<std::uint32_t, std::array<std::uint8_t, 16>> units_;
    std::string model_ = "K414T";
    std::uint8_t bandCode_ = 0;
    std::string version_ = "V101";
    bool echo_ = false;
    bool connected_ = false;
    int dropReplies_ = 0;
    int corruptChecksums_ = 0;
    std::vector<std::uint8_t> garbage_;
    int garbageAnswers_ = 0;
    enum class EndAnswer { Ack, Silence, HangUp } endAnswer_ = EndAnswer::Ack;
    std::size_t splitAt_ = 0;
    std::chrono::milliseconds splitPause_{};
    int hangUpAfter_ = -1;
    std::atomic<int> baud_{0};
    std::vector<std::vector<std::uint8_t>> frames_;
    std::vector<Clock::time_point> answerTimes_;
    std::vector<std::uint32_t> unitsWritten_;
    AprsLogSide aprs_;
    RecordingSide recordings_;

    std::atomic<Boot> boot_{Boot::Off};
    int refusePages_ = 0;
    int dropIdentifications_ = 0;
    std::vector<std::uint32_t> pagesWritten_;

    std::mutex timeOutDueMutex_;  // held while the call runs
    TimeOutDue timeOutDue_;

    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace qm::test
