#pragma once
// The serial port of the radio link as the transfers see it: opened by its
// device path, frames sent one at a time, each accepted reply handed to the
// transfer that owns the port, failures reported once. The Qt adapter
// (qt/serial_link.h) is the program's port; tests may drive a transfer
// through it against the simulated radio.

#include "program/transfer_mode.h"
#include "radio/link/comm_log.h"
#include "radio/link/frames.h"
#include "radio/link/link_protocol.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace qm {

enum class LinkFailure : std::uint8_t {
    NoReply,   // the third attempt of a frame brought no accepted reply
    PortLost,  // the port went away (cable pulled, radio hung up); it has been closed
};

class LinkClient {
public:
    virtual ~LinkClient() = default;
    // The reply of the frame last sent, accepted by its test; the answer
    // starts at answerOffset (after the echo on an echoing link).
    virtual void replyReceived(Bytes reply, std::size_t answerOffset) = 0;
    virtual void linkFailed(LinkFailure failure) = 0;
    // Resends, bad check sums and time-outs as they happen.
    virtual void linkEvent(LinkProtocol::Event) {}
};

enum class PortProblem : std::uint8_t {
    None,
    NoTransfer,   // no transfer kind that opens the port was set: nothing tried
    NotFound,
    NotTerminal,  // the path names something other than a serial or terminal device: not opened
    Permission,   // the user may not open the device
    InUse,        // another program holds the port
    Settings,     // the port refused the line settings
    Other,
};

class LinkPort {
public:
    virtual ~LinkPort() = default;

    // The speed of the programming road; the update road takes its own.
    static constexpr std::int32_t ProgrammingBaudRate = 921600;

    // Opens the device with the line settings at the baud rate and the
    // port's read time-out of 300 ms; a device that is no terminal is not
    // opened.
    virtual PortProblem open(std::u16string_view portPath, std::int32_t baudRate = ProgrammingBaudRate) = 0;
    // Closes the port; nothing more is sent, awaited or reported.
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    // Who receives the replies and failures.
    virtual void setClient(LinkClient* client) = 0;
    // The communication log while it is switched on; nullptr when it is off.
    virtual void setLog(CommLog* log) = 0;
    // True: the radio does not echo frames.
    virtual void setDuplex(bool duplex) = 0;

    // Sends a frame whose answer is replyLen bytes. False when no port is open.
    virtual bool send(Bytes frame, std::uint16_t replyLen, Expectation expect) = 0;
};

// Opens the radio link for a programming, radio-information or picture
// transfer: a fresh communication log with the object choice and the open
// steps when the log is on. The caller shows portOpenMessage on failure.
PortProblem openComm(LinkPort& port, std::u16string_view portPath, TransferMode mode, const TransferObjSel& sel,
                     CommLog* log);

// The message for a port that did not open: the port failure text of the
// language file, and for a permission problem what the user can do.
std::u16string portOpenMessage(std::u16string_view portFailureText, std::u16string_view portPath,
                               PortProblem problem);

} // namespace qm
