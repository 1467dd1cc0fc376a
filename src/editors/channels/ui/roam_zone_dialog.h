#pragma once
// The roaming zone dialog (list type 6): the name above, the roaming
// channels available and the zone's members side by side with In and Out
// between them.

#include "editors/channels/roam_zone_editor.h"
#include "editors/channels/ui/editor_dialog.h"

namespace qm {

class MemberListViews;

class RoamZoneDialog final : public EditorDialog<RoamZoneEditor> {
public:
    RoamZoneDialog(ProgramContext& ctx, UserInterface& ui, HelpTipRequests& tips);

private:
    MemberListViews* views_ = nullptr;
};

} // namespace qm
