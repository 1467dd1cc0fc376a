#pragma once
// The recording window's transfers over the radio link: the list read,
// which fetches the radio's recording directory and puts the radio into
// play mode, and the play transfer, which sends the window's queued play
// commands one per reply. The step machine here does no I/O: its driver
// (qt/serial_record_link.h) sends each request it returns and hands it
// every reply, or the lack of one.

#include "radio/link/link_port.h"
#include "radio/link/list_transfer.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace qm {

// Directory units asked for at most; a radio that announces more fails
// the read.
inline constexpr std::size_t MaxRecordUnits = 50000;

enum class RecordTransferEnd : std::uint8_t {
    ReadCompleted,        // the list read ended well (with or without recordings)
    ReadFailed,           // no answer in its first steps, or a directory too big
    CommunicationFailed,  // no answer later on, or the port went away
    RadioBusy,            // the radio answered 0Bh: it is playing
    CommandsSent,         // the play transfer sent every queued command
};

// What the window gives the transfers and learns from them.
class RecordTransferClient {
public:
    virtual ~RecordTransferClient() = default;
    // The directory is in: builds the recording list from the units and
    // the radio's format byte and 16-character text; how many recordings
    // the list holds.
    virtual std::size_t buildList(std::span<const ToolUnit> units, std::uint8_t format,
                                  std::u16string_view probeText) = 0;
    // The frame of the next queued play command; none when the queue is
    // empty.
    virtual std::optional<ListRequest> nextCommand() = 0;
    virtual void playModeEntered() = 0;  // "recording" accepted
    virtual void playModeLeft() = 0;     // "END" accepted
    virtual void playAccepted() = 0;     // a play frame accepted
    virtual void stopAccepted() = 0;     // a stop frame accepted
    // The port is closed; nothing more comes of this transfer.
    virtual void transferEnded(TransferMode mode, RecordTransferEnd how) = 0;
};

class RecordTransfer {
public:
    // The steps of the list read.
    enum Step : std::int16_t {
        Connecting = 1,
        AskingFormat = 11,
        Counting = 2,
        ListStart = 3,
        Units = 4,
        Building = 68,
        EnteringPlayMode = 69,
    };

    struct Action {
        enum Kind : std::uint8_t {
            Send,   // send request
            Again,  // the reply was not taken: send the frame again (or give up after two resends)
            End,    // close the port, then report `end`
        };
        Kind kind = Again;
        ListRequest request;
        RecordTransferEnd end = RecordTransferEnd::ReadCompleted;
    };

    // mode: Read for the list read, Write for the play transfer.
    RecordTransfer(TransferMode mode, RecordTransferClient& client);

    TransferMode mode() const { return mode_; }
    Step step() const { return step_; }
    const ListTables& tables() const { return tables_; }

    // The list read's first request ("PROGRAM"), or the play transfer's
    // first command (an end when none is queued).
    Action start();
    // A reply of sentFrame; its answer starts at answerOffset.
    Action replied(Bytes reply, std::size_t answerOffset, Bytes sentFrame);
    // The frame last sent got no reply after two resends, or the port went
    // away.
    Action noReply() const;

private:
    Action next();

    TransferMode mode_;
    RecordTransferClient& client_;
    Step step_ = Connecting;
    ListTables tables_{MaxRecordUnits};
};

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
