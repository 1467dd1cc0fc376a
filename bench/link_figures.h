#pragma once
// Timing a programming transfer through the real serial link against the
// simulated radio: the port that notes when each reply reached the transfer
// and each frame was handed over, the thread's CPU time, and the figures of
// every run with their counters (see link_bench.cpp for what each means).

#include "radio/link/qt/serial_link.h"
#include "wire_time.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <span>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>
#include <sys/resource.h>
#include <vector>

namespace qm::bench {

using Clock = std::chrono::steady_clock;

// CPU seconds of this thread in user space and in the kernel.
struct ThreadTimes {
    double user = 0;
    double system = 0;
};

inline ThreadTimes threadTimes()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    return {seconds(usage.ru_utime), seconds(usage.ru_stime)};
}

// The serial link, with the moments each reply reached the transfer and
// each frame was handed to the port.
class TimedPort : public LinkPort, public LinkClient {
public:
    explicit TimedPort(SerialLink& link) : link_(link) {}

    PortProblem open(std::u16string_view path, std::int32_t baudRate = ProgrammingBaudRate) override
    {
        return link_.open(path, baudRate);
    }
    void close() override { link_.close(); }
    bool isOpen() const override { return link_.isOpen(); }
    void setClient(LinkClient* client) override
    {
        client_ = client;
        link_.setClient(client ? this : nullptr);
    }
    void replyReceived(Bytes reply, std::size_t answerOffset) override
    {
        replies.push_back(Clock::now());
        client_->replyReceived(reply, answerOffset);
    }
    void linkFailed(LinkFailure failure) override { client_->linkFailed(failure); }
    void setLog(CommLog* log) override { link_.setLog(log); }
    void setDuplex(bool duplex) override { link_.setDuplex(duplex); }
    bool send(Bytes frame, std::uint16_t replyLen, Expectation expect) override
    {
        decided.push_back(Clock::now());
        const bool sent = link_.send(frame, replyLen, expect);
        handedOver.push_back(Clock::now());
        return sent;
    }

    std::vector<Clock::time_point> replies;
    std::vector<Clock::time_point> decided;
    std::vector<Clock::time_point> handedOver;

private:
    SerialLink& link_;
    LinkClient* client_ = nullptr;
};

// The figures of every run of a benchmark, gathered run by run.
// The plain loops' line: the radio's port opened raw, each frame written and
// its whole answer awaited with poll, nothing more.
class PlainLine {
public:
    explicit PlainLine(const std::filesystem::path& port) : fd_(::open(port.c_str(), O_RDWR | O_NOCTTY))
    {
        termios raw{};
        ::tcgetattr(fd_, &raw);
        ::cfmakeraw(&raw);
        ::tcsetattr(fd_, TCSANOW, &raw);
    }
    ~PlainLine() { ::close(fd_); }
    PlainLine(const PlainLine&) = delete;
    PlainLine& operator=(const PlainLine&) = delete;

    // When each frame was handed to the line.
    std::vector<Clock::time_point> handed;

    // Writes the frame and waits for its whole answer; false when it did
    // not come within a second.
    bool exchange(std::span<const std::uint8_t> frame, std::size_t answerLen)
    {
        if (::write(fd_, frame.data(), frame.size()) != static_cast<ssize_t>(frame.size()))
            return false;
        handed.push_back(Clock::now());
        std::array<std::uint8_t, 4096> answer;
        for (std::size_t got = 0; got < answerLen;) {
            pollfd ready{fd_, POLLIN, 0};
            if (::poll(&ready, 1, 1000) != 1)
                return false;
            const ssize_t n = ::read(fd_, answer.data(), std::min(answer.size(), answerLen - got));
            if (n <= 0)
                return false;
            got += static_cast<std::size_t>(n);
        }
        return true;
    }

private:
    int fd_;
};

struct Figures {
    double wire = 0;     // seconds
    double spent = 0;    // seconds
    double radio = 0;    // seconds: the radio's share beyond the wire time
    ThreadTimes cpu;
    std::size_t units = 0;
    std::vector<double> turnarounds, handling, code;  // microseconds

    // One run: the frames the radio understood from `firstFrame` on, the
    // moments each of them was handed to the port (in the same order) and
    // each answer's last byte went out.
    void addExchanges(const std::vector<std::vector<std::uint8_t>>& frames, std::size_t firstFrame,
                      const std::vector<Clock::time_point>& handed, const std::vector<Clock::time_point>& answered)
    {
        for (std::size_t i = firstFrame; i < frames.size(); ++i) {
            const double frameWire = static_cast<double>(frames[i].size() + answerLength(frames[i])) * SecondsPerByte;
            wire += frameWire;
            const bool unit = isUnit(frames[i]);
            units += unit;
            const std::size_t self = i - firstFrame;
            if (self < handed.size() && i < answered.size())
                radio += std::chrono::duration<double>(answered[i] - handed[self]).count() - frameWire;
            // The frame after this one's answer, handed to the port.
            if (unit && self + 1 < handed.size() && i < answered.size())
                turnarounds.push_back(microseconds(handed[self + 1] - answered[i]));
        }
    }

    // One run through port: its exchanges, and per unit the time from the
    // reply's arrival in the transfer to the next frame written (handling)
    // and to the next frame handed to the link (code).
    void addRun(const std::vector<std::vector<std::uint8_t>>& frames, std::size_t firstFrame, const TimedPort& port,
                const std::vector<Clock::time_point>& answered)
    {
        const auto& handed = port.handedOver;
        const auto& replies = port.replies;
        addExchanges(frames, firstFrame, handed, answered);
        for (std::size_t next = 1; next < handed.size() && next - 1 < replies.size(); ++next) {
            if (!isUnit(frames[firstFrame + next - 1]))
                continue;
            handling.push_back(microseconds(handed[next] - replies[next - 1]));
            code.push_back(microseconds(port.decided[next] - replies[next - 1]));
        }
    }

    void report(benchmark::State& state)
    {
        const auto at = [](std::vector<double>& values, double share) {
            std::ranges::sort(values);
            return values.empty() ? 0.0
                                  : values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
        };
        const auto mean = [](const std::vector<double>& values) {
            double sum = 0;
            for (const double v : values)
                sum += v;
            return values.empty() ? 0.0 : sum / static_cast<double>(values.size());
        };
        const double perUnit = 1e6 / static_cast<double>(std::max<std::size_t>(units, 1));
        const double runs = static_cast<double>(state.iterations());
        state.counters["units"] = static_cast<double>(units) / runs;
        state.counters["wire_ms"] = wire * 1e3 / runs;
        state.counters["transfer_ms"] = spent * 1e3 / runs;
        state.counters["time_ratio"] = spent / wire;
        state.counters["radio_us_per_unit"] = radio * perUnit;
        state.counters["program_ratio"] = (spent - radio) / wire;
        state.counters["turnaround_mean_us"] = mean(turnarounds);
        state.counters["turnaround_median_us"] = at(turnarounds, 0.5);
        state.counters["turnaround_p99_us"] = at(turnarounds, 0.99);
        if (!handling.empty()) {
            state.counters["handling_median_us"] = at(handling, 0.5);
            state.counters["code_median_us"] = at(code, 0.5);
        }
        state.counters["cpu_us_per_unit"] = (cpu.user + cpu.system) * perUnit;
        state.counters["user_us_per_unit"] = cpu.user * perUnit;
        state.counters["kernel_us_per_unit"] = cpu.system * perUnit;
    }

    static double microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }
};

} // namespace qm::bench
