#pragma once
// The position zone dialog (list type 7): the on/off switch and the zone
// above, the centre on two tabs ("ddd.mm.mm" first, then "ddd.ddddd"), the
// radius below. Leaving a tab converts its form of the centre into the
// other.

#include "editors/channels/position_zone_editor.h"
#include "editors/channels/ui/editor_dialog.h"

namespace qm {

class PositionZoneDialog final : public EditorDialog<PositionZoneEditor> {
public:
    PositionZoneDialog(ProgramContext& ctx, UserInterface& ui, HelpTipRequests& tips);
};

} // namespace qm
