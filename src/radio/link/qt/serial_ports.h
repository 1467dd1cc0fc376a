#pragma once
// The serial ports present on this machine, for the port choice and for the
// check of the saved port at start-up. A port is named by its device path.

#include <string>
#include <vector>

namespace qm {

// Every port the system lists (a USB adapter, a built-in port), by device
// path (e.g. /dev/ttyUSB0, what the setting "comPort" holds), in the order
// the system lists them. Stable links such as /dev/serial/by-id/... and
// pseudo-terminals are not among them.
std::vector<std::u16string> listSerialPorts();

} // namespace qm
