#pragma once
// The scan list dialog (list type 3): the name above, and in one frame the
// channels available and the members with In and Out between them, then the
// priority, revert and time lists in two columns.

#include "editors/channels/scan_list_editor.h"
#include "editors/channels/ui/editor_dialog.h"

namespace qm {

class MemberListViews;

class ScanListDialog final : public EditorDialog<ScanListEditor> {
public:
    ScanListDialog(ProgramContext& ctx, UserInterface& ui, HelpTipRequests& tips);

    MemberListViews& lists() { return *views_; }

private:
    MemberListViews* views_ = nullptr;
};

} // namespace qm
