#pragma once
// The dialogs of the channel-side lists on the main window: the record
// dialogs of zones, scan lists, FM channels, repeater offsets, roaming
// channels, roaming zones and position zones on their grids, and Tools >
// Zone hide and Channel alias.

namespace qm {

struct ProgramContext;
class HelpTipRequests;
class MainWindow;
class UserInterface;

void connectChannelDialogs(MainWindow& window, ProgramContext& ctx, UserInterface& ui, HelpTipRequests& tips);

} // namespace qm
