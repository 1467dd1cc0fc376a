#pragma once
// The start-up of the program: everything the run needs before the main
// window exists, in an order where each step finds what it relies on (the
// edition before the language, the language before the help tips, the
// default code plug before the last data file overlays it, the view flags
// before the main window loads), then the main window, then the values read
// after it.
//
// What the Windows program did with the user's locale (forcing "." as the
// decimal separator and restoring it at the end) has no counterpart here:
// the program never changes the user's locale, and every number text it
// writes or reads uses "." already.

#include "common/user_interface.h"
#include "platform/system_profile.h"

#include <chrono>
#include <functional>

namespace qm {

struct BlockMarkingState;
struct ProgramContext;

// What start-up takes from the system and from parts of the program that
// are optional at this point. An empty function leaves its step out.
struct StartupServices {
    SystemProfile system;                   // the locale and system the program runs on
    std::chrono::year_month_day today{};    // the day of the run, for the radio-information defaults
    // Loads the help tips of the chosen language; true when there are tips.
    std::function<bool(ProgramContext&)> loadHelpTips;
    // Loads the data file ctx.curFileName quietly (no success message);
    // true when a file was loaded.
    std::function<bool(ProgramContext&)> openFileData;
    // The radio link's port to use: the saved one while the system still
    // has it, else the system's first serial port (empty when it has none).
    std::function<std::u16string(const std::u16string& savedPort)> checkSavedPort;
};

// Runs the start-up on a fresh context: the steps before the main window,
// then showMainWindow, which builds and shows it without waiting, then the
// APRS unit choice. Messages go through ui.
void runStartup(ProgramContext& ctx, BlockMarkingState& marking, UserInterface& ui, const StartupServices& services,
                const std::function<void()>& showMainWindow);

} // namespace qm
