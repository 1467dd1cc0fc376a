#pragma once
// The radio link on a serial port: QSerialPort at 921600 baud, 8 data bits,
// no parity, one stop bit, driving the frame exchange from the event loop.
//
// A transfer sends its first frame and then runs runUntilClosed(); each
// accepted reply reaches the transfer's LinkClient, which sends the next
// frame from there, and the transfer ends by closing the port.

#include "radio/link/comm_log.h"
#include "radio/link/link_protocol.h"
#include "radio/link/transfer_mode.h"

#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QTimer>

namespace qm {

enum class LinkFailure : std::uint8_t {
    NoReply,   // the third attempt of a frame brought no accepted reply
    PortLost,  // the port went away (cable pulled); it has been closed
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
    NoTransfer,  // no transfer kind that opens the port was set: nothing tried
    NotFound,
    Permission,  // the user may not open the device
    InUse,       // another program holds the port
    Settings,    // the port refused the line settings
    Other,
};

class SerialLink : public QObject {
    Q_OBJECT
public:
    static constexpr qint32 BaudRate = 921600;

    explicit SerialLink(QObject* parent = nullptr);
    ~SerialLink() override;

    // Opens the device (a path such as /dev/ttyUSB0) with the line settings
    // and the port's read time-out of 300 ms.
    PortProblem open(const QString& portPath);
    void close();
    bool isOpen() const { return port_.isOpen(); }

    void setClient(LinkClient* client) { client_ = client; }
    // The communication log while it is switched on; nullptr when it is off.
    void setLog(CommLog* log) { log_ = log; }

    // True: the radio does not echo frames (the default).
    void setDuplex(bool duplex) { protocol_.setDuplex(duplex); }
    // The port's read time-out value (300 ms after opening).
    void setReadTimeout(LinkProtocol::Ms value) { protocol_.setPortReadTimeout(value); }

    // Sends a frame whose answer is replyLen bytes. False when no port is open.
    bool send(Bytes frame, std::uint16_t replyLen, Expectation expect);
    // The same with the port's read time-out set for this frame: long
    // (1000 ms) or short (100 ms).
    bool sendTimed(Bytes frame, std::uint16_t replyLen, Expectation expect, bool longWait);
    // The reply just handed over is not accepted: resend or give up.
    void reject();

    // Runs a local event loop until the port is closed (the transfer ended).
    void runUntilClosed();

    const LinkProtocol& protocol() const { return protocol_; }

signals:
    void closed();

private:
    void readReady();
    void deadlineReached();
    void portError(QSerialPort::SerialPortError error);
    void apply(const LinkProtocol::Step& step);

    QSerialPort port_;
    QTimer deadline_;
    LinkProtocol protocol_;
    LinkClient* client_ = nullptr;
    CommLog* log_ = nullptr;
};

// Opens the radio link for a programming, radio-information or picture
// transfer: a fresh communication log with the object choice and the open
// steps when the log is on. The caller shows portOpenMessage on failure.
PortProblem openComm(SerialLink& link, const QString& portPath, TransferMode mode, const TransferObjSel& sel,
                     CommLog* log);

// The message for a port that did not open: the port failure text of the
// language file, and for a permission problem what the user can do.
QString portOpenMessage(const QString& portFailureText, const QString& portPath, PortProblem problem);

} // namespace qm
