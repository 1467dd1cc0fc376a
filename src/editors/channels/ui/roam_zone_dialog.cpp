/*
 * Lays out the roaming zone dialog: the name box in row 0 and the member lists in row 1 across
 * three columns. The focus moves from the name through both lists to Ok.
 */
#include "editors/channels/ui/roam_zone_dialog.h"

#include "editors/channels/ui/member_list_views.h"

#include <QGridLayout>
#include <QLineEdit>

namespace qm {

RoamZoneDialog::RoamZoneDialog(ProgramContext& ctx, UserInterface& ui, HelpTipRequests& tips)
    : EditorDialog(ctx, ui, tips, QStringLiteral("Frm_X_RomaZone"), u"FrmXRomaZone")
{
    auto* content = new QWidget;
    auto* grid = new QGridLayout(content);
    addRow(*grid, 0, RoamZoneNameLabel, bound<QLineEdit>(RoamZoneNameBox, QStringLiteral("Text1_1")));
    grid->setColumnStretch(2, 1);
    // Empty tags give the two lists no help-tip tag.
    views_ = new MemberListViews(model_.lists(), window_, texts_, RoamZoneMembersBase, {}, {});
    // Spans all three grid columns so the lists take the dialog's full width.
    grid->addLayout(views_->sideBySide(), 1, 0, 1, 3);
    window_.setContent(content);
    const int focus[] = {RoamZoneNameBox, int{RoamZoneMembersBase} + AvailableList, int{RoamZoneMembersBase} + MemberList,
                         OkButton};
    window_.setFocusOrder(focus);
}

} // namespace qm
