#pragma once
// A simulated QM73-B on a pseudo-terminal: it speaks the radio side of the
// programming protocol, so that tests and benchmarks can run the real serial
// link against it.
//
// It answers "PROGRAM" with "VK" 06h, then the identification request 02h,
// unit reads "R" and unit writes "W" (with check sums) on a sparse memory
// that reads FFh where nothing was stored, and "END". On an echoing link it
// sends every frame back before its answer. Faults can be injected: frames
// left unanswered, bad check sums, garbage bytes, a hang-up.
//
// The radio runs on its own thread from construction to destruction; every
// member may be called from the test's thread at any time.

#include <array>
#include <atomic>
#include <cstdint>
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

    void preload(std::uint32_t address, std::span<const std::uint8_t> bytes);
    std::vector<std::uint8_t> memory(std::uint32_t address, std::size_t length) const;

    // Faults, each for the next frames the radio understands.
    void dropReplies(int frames);              // leaves them unanswered
    void corruptChecksums(int replies);        // unit replies with a wrong check sum
    void sendGarbage(std::vector<std::uint8_t> bytes);  // sent ahead of the next answer
    void hangUpAfter(int frames);              // answers that many, then hangs up on the next

    // The frames understood so far, in order (resends included).
    std::vector<std::vector<std::uint8_t>> frames() const;
    std::size_t frameCount() const;
    // The addresses of the units written, in order.
    std::vector<std::uint32_t> unitsWritten() const;

private:
    void run();
    std::size_t frameLength(std::span<const std::uint8_t> pending) const;
    void handle(std::span<const std::uint8_t> frame);
    std::vector<std::uint8_t> answer(std::span<const std::uint8_t> frame);
    std::vector<std::uint8_t> identification() const;
    void store(std::uint32_t address, std::span<const std::uint8_t> bytes);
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
    int hangUpAfter_ = -1;
    std::vector<std::vector<std::uint8_t>> frames_;
    std::vector<std::uint32_t> unitsWritten_;

    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace qm::test
