#include "radio/link/port_choice.h"

#include "program/program_context.h"
#include "program/settings.h"

#include <algorithm>

namespace qm {

PortListing portListing(std::vector<std::u16string> ports, std::u16string_view savedPort)
{
    PortListing listing{std::move(ports)};
    const auto saved = std::ranges::find(listing.ports, savedPort);
    if (saved != listing.ports.end())
        listing.selected = static_cast<int>(saved - listing.ports.begin());
    return listing;
}

void acceptPortChoice(ProgramContext& ctx, const std::optional<std::u16string>& chosen)
{
    if (!chosen) {
        ctx.settings.user.comPort.clear();
        return;
    }
    ctx.settings.user.comPort = *chosen;
    writeSetupText(ctx, "comPort", *chosen);
}

} // namespace qm
