/*
 * Lists the available serial ports through QSerialPortInfo, returning each port's system location
 * as UTF-16 text.
 */
#include "radio/link/qt/serial_ports.h"

#include <QSerialPortInfo>

namespace qm {

std::vector<std::u16string> listSerialPorts()
{
    std::vector<std::u16string> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        ports.push_back(info.systemLocation().toStdU16String());
    return ports;
}

} // namespace qm
