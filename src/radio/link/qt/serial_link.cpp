#include "radio/link/qt/serial_link.h"

#include <QEventLoop>
#include <QFile>

#include <algorithm>
#include <cerrno>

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

PortProblem SerialLink::open(const QString& portPath)
{
    close();
    port_.setPortName(portPath);
    port_.setBaudRate(BaudRate);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    if (!port_.open(QIODevice::ReadWrite))
        return problemOf(port_, portPath);
    protocol_.setPortReadTimeout(LinkProtocol::PortReadTimeout);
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
    apply(protocol_.reject(LinkProtocol::Clock::now()));
}

void SerialLink::runUntilClosed()
{
    if (!isOpen())
        return;
    QEventLoop loop;
    connect(this, &SerialLink::closed, &loop, &QEventLoop::quit);
    loop.exec();
}

void SerialLink::readReady()
{
    const QByteArray data = port_.readAll();
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.constData());
    apply(protocol_.received({bytes, static_cast<std::size_t>(data.size())}, LinkProtocol::Clock::now()));
}

void SerialLink::deadlineReached()
{
    apply(protocol_.expired(LinkProtocol::Clock::now()));
}

void SerialLink::portError(QSerialPort::SerialPortError error)
{
    if (error != QSerialPort::ResourceError || !isOpen())
        return;
    close();
    if (client_)
        client_->linkFailed(LinkFailure::PortLost);
}

void SerialLink::apply(const LinkProtocol::Step& step)
{
    if (log_ && !step.received.empty())
        log_->addLogBytes(step.received, CommLog::Direction::Received);
    if (step.purge)
        port_.clear();
    if (!step.write.empty()) {
        if (log_)
            log_->addLogBytes(step.write, CommLog::Direction::Sent);
        port_.write(reinterpret_cast<const char*>(step.write.data()), static_cast<qint64>(step.write.size()));
        port_.flush();
    }
    if (step.deadline) {
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*step.deadline - LinkProtocol::Clock::now());
        deadline_.start(std::max<std::chrono::milliseconds::rep>(wait.count(), 0));
    } else {
        deadline_.stop();
    }
    if (!client_)
        return;
    for (const Event event : step.events())
        client_->linkEvent(event);
    if (step.has(Event::Reply))
        client_->replyReceived(step.received, protocol_.replyOffset());
    else if (step.has(Event::GiveUp))
        client_->linkFailed(LinkFailure::NoReply);
}

PortProblem openComm(SerialLink& link, const QString& portPath, TransferMode mode, const TransferObjSel& sel,
                     CommLog* log)
{
    const auto kind = static_cast<std::int32_t>(mode);
    if (kind < 1 || kind > 8)
        return PortProblem::NoTransfer;
    const auto note = [log](std::u16string_view text) {
        if (log)
            log->addLog(text);
    };
    if (log) {
        log->clear();
        const auto number = [](std::int16_t value) { return QString::number(value).toStdU16String(); };
        note(u"数字联系人：" + number(sel[ObjContactList]));
        note(u"其他数据：" + number(sel[ObjOtherData]));
        note(u"打开串口");
    }
    const PortProblem problem = link.open(portPath);
    note(u"打开串口完毕");
    if (problem == PortProblem::None) {
        note(u"设置串口");
        note(u"设置串口完毕");
    } else if (problem == PortProblem::Settings) {
        note(u"关闭串口");
    }
    return problem;
}

QString portOpenMessage(const QString& portFailureText, const QString& portPath, PortProblem problem)
{
    if (problem != PortProblem::Permission)
        return portFailureText;
    return portFailureText
        + QStringLiteral("\n\nNo permission to open %1. On Linux the user must usually be in the \"dialout\" "
                         "group: run \"sudo usermod -aG dialout $USER\", then log out and in again.")
              .arg(portPath);
}

} // namespace qm
