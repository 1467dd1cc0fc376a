/*
 * Builds the receive group list window on EditorDialog: the name box bound to GroupNameBox sits on
 * the first row, and MemberListViews over the model's lists spans all three columns below it. The
 * content goes into window_, and Tab follows an explicit order through every bound control.
 */
#include "editors/contacts/ui/group_list_dialog.h"

#include "editors/channels/ui/member_list_views.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QTreeView>

namespace qm {

GroupListDialog::GroupListDialog(ProgramContext& ctx, UserInterface& ui, HelpTipRequests& tips)
    : EditorDialog(ctx, ui, tips, QStringLiteral("Frm_X_GCall"), u"FrmReceiveGroupCallList")
{
    auto* content = new QWidget;
    auto* grid = new QGridLayout(content);
    auto* name = bound<QLineEdit>(GroupNameBox, QStringLiteral("Text1"));
    // About twelve 'M' widths for the name.
    name->setMinimumWidth(name->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 12);
    addRow(*grid, 0, GroupNameLabel, name);
    grid->setColumnStretch(2, 1);

    // The two list columns are titled name and radio ID.
    views_ = new MemberListViews(model_.lists(), window_, texts_, GroupMembersBase, {}, {},
                                 {langKey(10503), langKey(10501)});
    // A contact's name takes up to 16 characters.
    for (QTreeView* view : {&views_->availableView(), &views_->membersView()})
        view->header()->resizeSection(0, view->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 11);
    grid->addLayout(views_->sideBySide(), 1, 0, 1, 3);
    window_.setContent(content);
    // The member-list controls are numbered as offsets from GroupMembersBase. Tab goes name,
    // available list, ">>", "<<", members, OK.
    const int focus[] = {GroupNameBox, int{GroupMembersBase} + AvailableList, int{GroupMembersBase} + InButton,
                         int{GroupMembersBase} + OutButton, int{GroupMembersBase} + MemberList, OkButton};
    window_.setFocusOrder(focus);
}

} // namespace qm
