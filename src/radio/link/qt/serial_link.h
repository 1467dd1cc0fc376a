#pragma once
// The radio link on a serial port: QSerialPort at 921600 baud (the update
// road chooses its own speed), 8 data bits,
// no parity, one stop bit, driving the frame exchange from the event loop.
//
// A transfer sends its first frame and the event loop does the rest: each
// accepted reply reaches the transfer's LinkClient, which sends the next
// frame from there, and the transfer ends by closing the port. A port that
// reports a read error or end of file is lost: it is closed at once and
// the loss reported once.

#include "radio/link/link_port.h"

#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QTimer>

namespace qm {

class SerialLink : public QObject, public LinkPort {
    Q_OBJECT
public:
    explicit SerialLink(QObject* parent = nullptr);
    ~SerialLink() override;

    PortProblem open(std::u16string_view portPath, std::int32_t baudRate = ProgrammingBaudRate) override;
    void close() override;
    bool isOpen() const override { return port_.isOpen(); }

    void setClient(LinkClient* client) override { client_ = client; }
    void setLog(CommLog* log) override { log_ = log; }
    void setDuplex(bool duplex) override { protocol_.setDuplex(duplex); }
    // The port's read time-out value (300 ms after opening).
    void setReadTimeout(LinkProtocol::Ms value) { protocol_.setPortReadTimeout(value); }
    // The read time-out value every open gives the port: 300 ms, which tests
    // shorten.
    void setOpenReadTimeout(LinkProtocol::Ms value) { openReadTimeout_ = value; }
    // The short and long time-outs of sendTimed (100 and 1000 ms), which
    // tests shorten.
    void setTimedReadTimeouts(LinkProtocol::Ms shortWait, LinkProtocol::Ms longWait)
    {
        protocol_.setTimedReadTimeouts(shortWait, longWait);
    }

    bool send(Bytes frame, std::uint16_t replyLen, Expectation expect) override;
    // The same with the port's read time-out set for this frame: long
    // (1000 ms) or short (100 ms).
    bool sendTimed(Bytes frame, std::uint16_t replyLen, Expectation expect, bool longWait);
    // The reply just handed over is not accepted: resend or give up.
    void reject();
    // The wait for the reply ends now, as at its deadline: for tests that
    // know the simulated radio will send nothing more for the frame.
    void timeOutNow();

    // Runs a local event loop until the port is closed (the transfer ended).
    void runUntilClosed();

    const LinkProtocol& protocol() const { return protocol_; }

signals:
    void closed();

private:
    void readReady();
    void armDeadline(LinkProtocol::TimePoint deadline);
    void deadlineReached();
    void portError(QSerialPort::SerialPortError error);
    void apply(const LinkProtocol::Step& step);
    void write(Bytes frame);

    QSerialPort port_;
    QTimer deadline_;
    LinkProtocol::TimePoint armedFor_{};  // when deadline_ fires, while it is active
    QByteArray readBuffer_;
    LinkProtocol protocol_;
    LinkClient* client_ = nullptr;
    CommLog* log_ = nullptr;
    LinkProtocol::Ms openReadTimeout_ = LinkProtocol::PortReadTimeout;
};

} // namespace qm
