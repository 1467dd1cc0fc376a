#pragma once
// The one-record dialogs of the main window: each registers for the grid
// rows of its list type (double-click or Enter opens the row in it),
// Tools > Default channel opens the channel dialog on the template of new
// channels, and the settings tree's talker alias and one-touch keys pages
// open their windows.

namespace qm {

struct ProgramContext;
class HelpTips;
class MainWindow;
class UserInterface;

void connectRecordEditors(MainWindow& window, ProgramContext& ctx, UserInterface& ui, HelpTips& tips);

} // namespace qm
