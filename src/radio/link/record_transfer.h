#pragma once
// The recording window's transfers over the radio link: the list read,
// which fetches the radio's recording directory and puts the radio into
// play mode, and the play transfer, which sends the window's queued play
// commands one per reply. One transfer runs at a time; its replies arrive
// through the port's events and each moves the step machine on.

#include "radio/link/link_port.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace qm {

struct DirectoryUnit;

enum class RecordTransferEnd : std::uint8_t {
    ReadCompleted,        // the list read ended well (with or without recordings)
    ReadFailed,           // no answer in its first steps
    CommunicationFailed,  // no answer later on, or the port went away
    RadioBusy,            // the radio answered 0Bh: it is playing
    CommandsSent,         // the play transfer sent every queued command
};

// What the window gives the transfers and learns from them.
class RecordTransferClient {
public:
    virtual ~RecordTransferClient() = default;
    // The directory is in: builds the recording list; how many recordings
    // it holds.
    virtual std::size_t buildList(std::span<const DirectoryUnit> units, std::uint8_t format,
                                  std::u16string_view probeText) = 0;
    struct Command {
        std::vector<std::uint8_t> frame;
        std::uint16_t replyLen = 0;
    };
    // The frame of the next queued play command; none when the queue is
    // empty.
    virtual std::optional<Command> nextCommand() = 0;
    virtual void playModeEntered() = 0;  // "recording" accepted
    virtual void playModeLeft() = 0;     // "END" accepted
    virtual void playAccepted() = 0;     // a play frame accepted
    virtual void stopAccepted() = 0;     // a stop frame accepted
    virtual void transferEnded(TransferMode mode, RecordTransferEnd how) = 0;
};

} // namespace qm

namespace qm {

// The transfers as the window starts them.
class RecordLink {
public:
    virtual ~RecordLink() = default;
    // Opens the port for a list read; connect() then starts it.
    virtual PortProblem startListRead(std::u16string_view portPath) = 0;
    virtual void connect() = 0;
    // Opens the port and sends the first queued play command.
    virtual PortProblem startCommands(std::u16string_view portPath) = 0;
    virtual bool running() const = 0;
    // Ends a running transfer: the port is closed and nothing more reported.
    virtual void cancel() = 0;
};

} // namespace qm
