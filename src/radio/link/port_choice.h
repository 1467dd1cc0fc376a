#pragma once
// The choice of the radio's serial port, shared by the port dialog
// "FrmComSet", the recording window and the update window. A port is
// named by its device path: one the system lists, or one typed in that it
// leaves out (a udev link such as /dev/serial/by-id/..., a pseudo-terminal).

#include <string>
#include <string_view>
#include <vector>

namespace qm {

struct ProgramContext;

// True when the path names a serial device that is there to be opened,
// listed or not.
bool portPresent(std::u16string_view path);

// The port a window starts on: the saved one while it is there (listed or
// present), else the first listed; none (empty) when no port is there at all.
std::u16string presentPort(const std::vector<std::u16string>& listed, std::u16string_view saved);

// OK of the port dialog: the chosen port becomes the radio's port and is
// written as "comPort" into mysetup.ini; none (empty) means no port, and
// the file is left as it is.
void acceptPortChoice(ProgramContext& ctx, std::u16string_view chosen);

} // namespace qm
