#pragma once
// The record dialogs of one column of fields: FM channels (list type 13),
// repeater offsets (18) and roaming channels (19), each a label before
// every field.

#include "editors/channels/fm_editor.h"
#include "editors/channels/offset_editor.h"
#include "editors/channels/roam_channel_editor.h"
#include "editors/channels/ui/editor_dialog.h"

namespace qm {

class FmDialog final : public EditorDialog<FmEditor> {
public:
    FmDialog(ProgramContext& ctx, UserInterface& ui, HelpTipRequests& tips);
};

class OffsetDialog final : public EditorDialog<OffsetEditor> {
public:
    OffsetDialog(ProgramContext& ctx, UserInterface& ui, HelpTipRequests& tips);
};

class RoamChannelDialog final : public EditorDialog<RoamChannelEditor> {
public:
    RoamChannelDialog(ProgramContext& ctx, UserInterface& ui, HelpTipRequests& tips);
};

} // namespace qm
