#pragma once
// The serial ports present on this machine, for the port choice and for the
// check of the saved port at start-up. A port is named by its device path.

#include <QString>

#include <vector>

namespace qm {

struct SerialPortEntry {
    QString path;          // the device, e.g. /dev/ttyUSB0; what the setting "comPort" holds
    QString friendlyName;  // the device's description, e.g. "CP2102 USB to UART Bridge Controller"
};

// The ports in the order the system lists them.
std::vector<SerialPortEntry> listSerialPorts();

// True when the path names a device: a listed port, a stable link such as
// /dev/serial/by-id/..., or a pseudo-terminal, which the port list leaves out.
bool isComPortExist(const QString& path);

// The first listed port; empty when there is none.
QString getFirstComPort();

} // namespace qm
