#include "radio/link/qt/serial_ports.h"

#include <QFile>
#include <QSerialPortInfo>

#include <sys/stat.h>

namespace qm {

std::vector<SerialPortEntry> listSerialPorts()
{
    std::vector<SerialPortEntry> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        ports.push_back({info.systemLocation(), info.description()});
    return ports;
}

bool isComPortExist(const QString& path)
{
    struct stat info {};
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISCHR(info.st_mode);
}

QString getFirstComPort()
{
    const auto ports = listSerialPorts();
    return ports.empty() ? QString() : ports.front().path;
}

} // namespace qm
