#include "radio/link/qt/serial_link.h"

#include "platform/terminal_device.h"

#include <QEventLoop>
#include <QFile>

#include <algorithm>
#include <cerrno>

#include <linux/serial.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace qm {

namespace {

using Event = LinkProtocol::Event;

PortProblem problemOf(const QSerialPort& port, const QString& path)
{
    switch (port.error()) {
    case QSerialPort::DeviceNotFoundError:
        return PortProblem::NotFound;
    case QSerialPort::PermissionError:
        // Reported both for a device the user may not open and for one that
        // another program has locked; the access rights tell them apart.
        return ::access(QFile::encodeName(path).constData(), R_OK | W_OK) != 0 && errno == EACCES
            ? PortProblem::Permission
            : PortProblem::InUse;
    case QSerialPort::UnsupportedOperationError:
        return PortProblem::Settings;
    default:
        return PortProblem::Other;
    }
}

// USB serial adapters hold received bytes back for a few milliseconds
// unless asked not to; every reply would wait that long. Devices without
// the setting (pseudo-terminals among them) are left as they are.
void useLowLatency(int fd)
{
    serial_struct serial{};
    if (fd < 0 || ::ioctl(fd, TIOCGSERIAL, &serial) != 0)
        return;
    serial.flags |= ASYNC_LOW_LATENCY;
    ::ioctl(fd, TIOCSSERIAL, &serial);
}

// True when the line was hung up or the device failed; false when it is
// still there.
bool lineGone(int fd)
{
    pollfd line{fd, POLLIN, 0};
    return ::poll(&line, 1, 0) < 0 || (line.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

} // namespace

SerialLink::SerialLink(QObject* parent) : QObject(parent)
{
    deadline_.setSingleShot(true);
    deadline_.setTimerType(Qt::PreciseTimer);
    connect(&deadline_, &QTimer::timeout, this, &SerialLink::deadlineReached);
    connect(&port_, &QSerialPort::readyRead, this, &SerialLink::readReady);
    connect(&port_, &QSerialPort::errorOccurred, this, &SerialLink::portError);
}

SerialLink::~SerialLink()
{
    disconnect(&port_, nullptr, this, nullptr);
}

PortProblem SerialLink::open(std::u16string_view portPath, std::int32_t baudRate)
{
    close();
    const QString path = QString::fromUtf16(portPath.data(), static_cast<qsizetype>(portPath.size()));
    switch (deviceKind(QFile::encodeName(path).toStdString())) {
    case DeviceKind::Missing:
        return PortProblem::NotFound;
    case DeviceKind::Other:
        return PortProblem::NotTerminal;
    case DeviceKind::Terminal:
        break;
    }
    port_.setPortName(path);
    port_.setBaudRate(baudRate);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    if (!port_.open(QIODevice::ReadWrite))
        return problemOf(port_, path);
    useLowLatency(static_cast<int>(port_.handle()));
    protocol_.setPortReadTimeout(openReadTimeout_);
    return PortProblem::None;
}

void SerialLink::close()
{
    protocol_.cancel();
    deadline_.stop();
    if (!port_.isOpen())
        return;
    port_.close();
    emit closed();
}

bool SerialLink::send(Bytes frame, std::uint16_t replyLen, Expectation expect)
{
    if (!isOpen())
        return false;
    apply(protocol_.send(frame, replyLen, expect, LinkProtocol::Clock::now()));
    return true;
}

bool SerialLink::sendTimed(Bytes frame, std::uint16_t replyLen, Expectation expect, bool longWait)
{
    if (!isOpen())
        return false;
    apply(protocol_.sendTimed(frame, replyLen, expect, longWait, LinkProtocol::Clock::now()));
    return true;
}

void SerialLink::reject()
{
    if (isOpen())
        apply(protocol_.reject(LinkProtocol::Clock::now()));
}

void SerialLink::timeOutNow()
{
    if (isOpen())
        apply(protocol_.timeOut(LinkProtocol::Clock::now()));
}

void SerialLink::runUntilClosed()
{
    if (!isOpen())
        return;
    QEventLoop loop;
    connect(this, &SerialLink::closed, &loop, &QEventLoop::quit);
    loop.exec();
}

// Read into a buffer kept from call to call: a reply costs no allocation.
void SerialLink::readReady()
{
    readBuffer_.resize(std::max<qint64>(port_.bytesAvailable(), 0));
    const qint64 n = port_.read(readBuffer_.data(), readBuffer_.size());
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(readBuffer_.constData());
    apply(protocol_.received({bytes, static_cast<std::size_t>(std::max<qint64>(n, 0))}, LinkProtocol::Clock::now()));
}

// Frame after frame the deadline moves later: the timer is set again only
// when it would come too late or not at all. One that comes early, or once
// nothing is awaited, finds the protocol telling the next deadline or none.
void SerialLink::armDeadline(LinkProtocol::TimePoint deadline)
{
    if (deadline_.isActive() && armedFor_ <= deadline)
        return;
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(deadline - LinkProtocol::Clock::now());
    deadline_.start(std::max<std::chrono::milliseconds::rep>(wait.count(), 0));
    armedFor_ = deadline;
}

void SerialLink::deadlineReached()
{
    apply(protocol_.expired(LinkProtocol::Clock::now()));
}

// A device that went away reports a resource error; a line that was hung up
// reads end of file, which the port reports as a read error, again at every
// wake-up for as long as it stays open. Either way the port is gone. A read
// that finds nothing on a line still up reads as end of file as well: bytes
// announced in the same pass of the event loop as a purge that dropped them
// (a late reply arriving as its frame is resent, or as the port reopens).
// That read is no loss.
void SerialLink::portError(QSerialPort::SerialPortError error)
{
    if ((error != QSerialPort::ResourceError && error != QSerialPort::ReadError) || !isOpen())
        return;
    if (error == QSerialPort::ReadError && !lineGone(static_cast<int>(port_.handle()))) {
        port_.clearError();
        return;
    }
    close();
    if (client_)
        client_->linkFailed(LinkFailure::PortLost);
}

// A frame fits the line's output buffer: written straight to the device it
// costs one system call, where the port's own buffered write wakes the
// event loop once more to finish. What the device does not take at once
// (and any error, which the port then reports) goes the port's way.
void SerialLink::write(Bytes frame)
{
    std::size_t done = 0;
    if (port_.bytesToWrite() == 0) {
        const ssize_t n = ::write(static_cast<int>(port_.handle()), frame.data(), frame.size());
        done = n > 0 ? static_cast<std::size_t>(n) : 0;
    }
    if (done == frame.size())
        return;
    port_.write(reinterpret_cast<const char*>(frame.data() + done), static_cast<qint64>(frame.size() - done));
    port_.flush();
}

void SerialLink::apply(const LinkProtocol::Step& step)
{
    if (log_ && !step.received.empty())
        log_->addLogBytes(step.received, CommLog::Direction::Received, step.receivedSecret);
    // Every port call below may find the port gone and close it; from then
    // on nothing is written, awaited or reported but the loss.
    if (!isOpen())
        return;
    if (step.purge)
        port_.clear();
    if (!step.write.empty() && isOpen()) {
        write(step.write);
        if (log_)
            log_->addLogBytes(step.write, CommLog::Direction::Sent);
    }
    if (!isOpen())
        return;
    if (step.deadline)
        armDeadline(*step.deadline);
    if (!client_)
        return;
    for (const Event event : step.events())
        client_->linkEvent(event);
    if (step.has(Event::Reply))
        client_->replyReceived(step.received, protocol_.replyOffset());
    else if (step.has(Event::GiveUp))
        client_->linkFailed(LinkFailure::NoReply);
}

} // namespace qm
