#pragma once
// The zone dialog (list type 2): the name and hide flag above, the channels
// available and the zone's members side by side with In and Out between
// them, the A and B channels below.

#include "editors/channels/ui/editor_dialog.h"
#include "editors/channels/zone_editor.h"

namespace qm {

class MemberListViews;

class ZoneDialog final : public EditorDialog<ZoneEditor> {
public:
    ZoneDialog(ProgramContext& ctx, UserInterface& ui, HelpTipRequests& tips);

    MemberListViews& lists() { return *views_; }

private:
    MemberListViews* views_ = nullptr;
};

} // namespace qm
