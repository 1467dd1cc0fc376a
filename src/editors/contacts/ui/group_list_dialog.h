#pragma once
// "Frm_X_GCall", the receive group list dialog (list type 15): the name
// above, the group-call contacts available and the list's members side by
// side with ">>" and "<<" between them, each row a contact's name and
// radio ID.

#include "editors/channels/ui/editor_dialog.h"
#include "editors/contacts/group_list_editor.h"

namespace qm {

class MemberListViews;

class GroupListDialog final : public EditorDialog<GroupListEditor> {
public:
    GroupListDialog(ProgramContext& ctx, UserInterface& ui, HelpTipRequests& tips);

    MemberListViews& lists() { return *views_; }

private:
    MemberListViews* views_ = nullptr;
};

} // namespace qm
