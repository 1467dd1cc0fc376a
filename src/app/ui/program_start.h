#pragma once
// The program's start: the start-up steps around the main window, which it
// shows without waiting.

#include "app/startup.h"

#include <filesystem>
#include <memory>

namespace qm {

struct ProgramState;
class HelpTips;
class MainWindow;
class QtUserInterface;

// Names the application after the product, without an organization, which
// the user's configuration folder is named by.
void nameApplication();

// The user's configuration folder of the application, by the desktop's
// rules: $XDG_CONFIG_HOME/QM73_B, by default ~/.config/QM73_B.
std::filesystem::path userConfigFolder();

// The system profile of this process and today's date; the steps that need
// parts of the program not built into this start stay out.
StartupServices systemStartupServices();

// Runs the start-up and returns the main window, shown, with the data file
// and dialog commands connected. Messages go to ui, whose boxes then open
// over the window; ui and helpTips must outlive the window. The help tips of
// the language and the data file of the previous run (quietly, through ui)
// are loaded unless the services name another way.
std::unique_ptr<MainWindow> startProgram(ProgramState& state, QtUserInterface& ui, HelpTips& helpTips,
                                         const StartupServices& services);

} // namespace qm
