/*
 * Picks and stores the radio's serial port: a saved port stays chosen while it is listed or is a
 * terminal device; otherwise the first listed port is used.
 */
#include "radio/link/port_choice.h"

#include "platform/terminal_device.h"
#include "program/program_context.h"
#include "program/settings.h"

#include <algorithm>
#include <filesystem>

namespace qm {

bool portPresent(std::u16string_view path)
{
    return deviceKind(std::filesystem::path(path).native()) == DeviceKind::Terminal;
}

std::u16string presentPort(const std::vector<std::u16string>& listed, std::u16string_view saved)
{
    if (!saved.empty() && (std::ranges::find(listed, saved) != listed.end() || portPresent(saved)))
        return std::u16string(saved);
    return listed.empty() ? std::u16string() : listed.front();
}

void acceptPortChoice(ProgramContext& ctx, std::u16string_view chosen)
{
    // The setting takes the choice even when it is empty; only a non-empty choice is written to
    // the file.
    ctx.settings.user.comPort = chosen;
    if (!chosen.empty())
        writeSetupText(ctx, "comPort", chosen);
}

} // namespace qm
