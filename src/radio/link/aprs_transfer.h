#pragma once
// The read of the radio's APRS log as a step machine without I/O: "kaprs",
// the count and every unit of the first list, the same for the second
// list, then the 256-byte content of every record of each list in 32-byte
// pieces. The driver sends the request each call returns and hands over
// every reply (or the lack of one); the machine says when the read has
// ended and how. At most 256 units a list are asked for.

#include "common/language_keys.h"
#include "radio/link/list_transfer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace qm {

inline constexpr std::size_t AprsListCapacity = 256;

using ListContent = std::array<std::uint8_t, ListContentSize>;

// What a read brought: both lists' units and each record's content.
struct AprsRadioLog {
    ListTables tables{AprsListCapacity};
    std::vector<ListContent> contentA = std::vector<ListContent>(AprsListCapacity);
    std::vector<ListContent> contentB = std::vector<ListContent>(AprsListCapacity);

    // Units the radio announced beyond those asked for.
    std::int64_t unitsLeftOut() const;
};

class AprsTransfer {
public:
    // The steps (CommStep) of the read.
    enum Step : std::int16_t {
        Connecting = 1,
        CountingFirst = 2,
        FirstListStart = 3,
        UnitsFirst = 4,
        SecondListCount = 5,
        CountingSecond = 6,
        SecondListStart = 7,
        UnitsSecond = 8,
        UnitsDone = 9,
        ContentStart = 10,
        ContentFirst = 11,
        SecondContentStart = 12,
        ContentSecond = 13,
        ContentDone = 14,
        Ending = 68,
    };

    // What the driver does after a call.
    struct Action {
        enum Kind : std::uint8_t {
            Send,        // send request
            Again,       // send the last frame again (or give up after two resends)
            Succeeded,   // send "END" without waiting for its reply, close the port
            Failed,      // close the port, show messages
        };
        Kind kind = Again;
        ListRequest request;
        std::vector<LangKey> messages;  // Failed: shown one after the other
    };

    AprsTransfer();

    Step step() const { return step_; }
    const AprsRadioLog& log() const { return *log_; }
    // The log, once the read has succeeded.
    std::unique_ptr<AprsRadioLog> takeLog() { return std::move(log_); }

    // The first request, "kaprs".
    ListRequest start();
    // A reply of the frame last sent; the answer starts at answerOffset.
    Action replied(Bytes reply, std::size_t answerOffset);
    // The frame last sent got no reply after two resends (or the port went away).
    Action noReply() const;

private:
    Action next();

    Step step_ = Connecting;
    std::unique_ptr<AprsRadioLog> log_;
};

} // namespace qm
