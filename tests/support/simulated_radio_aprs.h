#pragma once
// The simulated radio's APRS log: "kaprs" puts the radio into its APRS
// mode (until "PROGRAM" or "END"), in which it answers the count 'X', unit
// 'V' and content 'M' requests of its two lists. Each entry of a list is a
// 32-byte unit and its 256-byte content; a list may announce more entries
// than it holds, and those read as zeros. Faults come by the number of the
// APRS frame (counted from "kaprs" on, resends included).

#include <array>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

namespace qm::test {

struct AprsEntry {
    std::array<std::uint8_t, 32> unit{};
    std::array<std::uint8_t, 256> content{};
};

struct AprsFault {
    enum Kind : std::uint8_t {
        Silence,     // frames from `frame` on go unanswered
        Playing,     // frame `frame` is answered with 0Bh
        OtherIndex,  // frame `frame`, a unit request, is answered for the next index
    };
    Kind kind;
    std::size_t frame;  // 0 is "kaprs"
};

class AprsLogSide {
public:
    void setLists(std::vector<AprsEntry> first, std::vector<AprsEntry> second);
    // The count the radio gives for a list instead of its size.
    void announce(bool second, std::uint32_t count);
    void addFault(AprsFault fault);
    void clearFaults();

    // For the radio: the length of the APRS frame that starts pending (0:
    // none), and the answer to a frame (none: not an APRS frame or not in
    // APRS mode; an empty answer: silence).
    std::size_t frameLength(std::span<const std::uint8_t> pending) const;
    bool wakes(std::span<const std::uint8_t> frame) const;
    std::optional<std::vector<std::uint8_t>> answer(std::span<const std::uint8_t> frame);

private:
    std::optional<std::vector<std::uint8_t>> listAnswer(std::span<const std::uint8_t> frame, std::size_t number);
    const AprsEntry& entry(bool second, std::uint32_t index) const;
    std::uint32_t count(bool second) const;

    mutable std::mutex mutex_;
    std::array<std::vector<AprsEntry>, 2> lists_;
    std::array<std::optional<std::uint32_t>, 2> announced_;
    std::vector<AprsFault> faults_;
    bool on_ = false;
    std::size_t frames_ = 0;  // since "kaprs"
};

} // namespace qm::test
