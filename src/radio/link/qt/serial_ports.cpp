#include "radio/link/qt/serial_ports.h"

#include "platform/terminal_device.h"

#include <QFile>
#include <QSerialPortInfo>

namespace qm {

std::vector<std::u16string> listSerialPorts()
{
    std::vector<std::u16string> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        ports.push_back(info.systemLocation().toStdU16String());
    return ports;
}

bool isComPortExist(const QString& path)
{
    return deviceKind(QFile::encodeName(path).toStdString()) == DeviceKind::Terminal;
}

QString getFirstComPort()
{
    const auto ports = listSerialPorts();
    return ports.empty() ? QString() : QString::fromStdU16String(ports.front());
}

} // namespace qm
