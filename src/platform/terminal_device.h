#pragma once
// Whether a path names a terminal device: a serial port (a USB adapter, a
// built-in port) or a pseudo-terminal. The radio's port comes from the
// settings file; only such a device may be opened as the radio link, as
// opening another device (a watchdog, a disk) can have effects of its own.

#include <string_view>

namespace qm {

enum class DeviceKind {
    Missing,   // nothing at the path
    Terminal,  // a character device of a terminal driver
    Other,     // anything else: a file, a folder, another device
};

// Links are followed (/dev/serial/by-id/...). The terminal drivers are those
// the system lists in /proc/tty/drivers, less the system's own consoles and
// the controlling terminal.
DeviceKind deviceKind(std::string_view path);

} // namespace qm
