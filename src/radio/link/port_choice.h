#pragma once
// The choice of the radio's serial port in the port dialog "FrmComSet":
// the ports found, by device path, the saved port selected among them, the
// list rebuilt when the ports present change, and what OK keeps.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

struct ProgramContext;

struct PortListing {
    std::vector<std::u16string> ports;
    int selected = -1;  // the saved port's row; -1 when it is not among them
};

// The ports as the list shows them, with the saved port selected.
PortListing portListing(std::vector<std::u16string> ports, std::u16string_view savedPort);

// OK of the dialog: the chosen port becomes the radio's port and is
// written as "comPort" into mysetup.ini; no choice means no port, and the
// file is left as it is.
void acceptPortChoice(ProgramContext& ctx, const std::optional<std::u16string>& chosen);

} // namespace qm
