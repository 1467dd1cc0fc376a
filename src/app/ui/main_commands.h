#pragma once
// The main window's commands that open the program's small dialogs: Model >
// Model information, Set > Language, Tools > Export (the lists as CSV
// files), APRS, Mode, Options and Font, Help > About (the tool bar's about button
// too) and Production File, and the settings windows of the page tree:
// options ("Frm_Opt"), DTMF ("FrmDTMF"), 2-tone ("Frm2Tone"), alert
// ("FrmAlert") and APRS ("Frm_APRS"). Tools > Export K212RXP File runs once the related model's
// export is given.

#include "app/file_commands.h"

#include <memory>

namespace qm {

struct ProgramState;
class HelpTips;
class MainWindow;
class UserInterface;

// files: the data file commands the model dialog's new data goes through.
// The commands keep it as long as the window has them.
void connectDialogCommands(MainWindow& window, ProgramState& state, UserInterface& ui, HelpTips& tips,
                           const std::shared_ptr<FileCommands>& files);

// Enables Tools > Export: a file the user chooses gets the code plug in the
// related model's layout through exportFile.
void setRelatedModelExport(MainWindow& window, const std::shared_ptr<FileCommands>& files,
                           FileCommands::RelatedModelExport exportFile);

} // namespace qm
