#pragma once
// The serial ports present on this machine, for the port choice and for the
// check of the saved port at start-up. A port is named by its device path.

#include <QString>

#include <string>
#include <vector>

namespace qm {

// Every port the system lists (a USB adapter, a built-in port), by device
// path (e.g. /dev/ttyUSB0, what the setting "comPort" holds), in the order
// the system lists them.
std::vector<std::u16string> listSerialPorts();

// True when the path names a terminal device the link may open: a listed
// port, a stable link such as /dev/serial/by-id/..., or a pseudo-terminal,
// which the port list leaves out.
bool isComPortExist(const QString& path);

// The first listed port; empty when there is none.
QString getFirstComPort();

} // namespace qm
