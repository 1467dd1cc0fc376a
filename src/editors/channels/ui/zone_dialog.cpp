/*
 * Lays out the zone dialog in one grid: the name and hide check box in row 0, the member lists in
 * row 1 across all four columns, and the A and B channel lists in row 2. Focus runs from the name
 * through both lists and the A and B lists to Ok. The hide check box is not in that order.
 */
#include "editors/channels/ui/zone_dialog.h"

#include "editors/channels/ui/member_list_views.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace qm {

ZoneDialog::ZoneDialog(ProgramContext& ctx, UserInterface& ui, HelpTipRequests& tips)
    : EditorDialog(ctx, ui, tips, QStringLiteral("Frm_X_Zone"), u"FrmZone")
{
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(content);

    auto* name = bound<QLineEdit>(ZoneNameBox, QStringLiteral("TextBox1_1"), QStringLiteral("ZoneName"));
    addRow(*grid, 0, ZoneNameLabel, name);
    // The check box takes grid columns 2 and 3, to the right of the name's label and box.
    grid->addWidget(bound<QCheckBox>(ZoneHideCheck, QStringLiteral("Check1")), 0, 2, 1, 2);

    views_ = new MemberListViews(model_.lists(), window_, texts_, ZoneMembersBase, QStringLiteral("AvailableChannels"),
                                 QStringLiteral("ZoneChannelMember"));
    // Row 1 spans columns 0 to 3, so the lists take the full width under the name row.
    grid->addLayout(views_->sideBySide(), 1, 0, 1, 4);

    auto* a = bound<QComboBox>(ZoneAChoice, QStringLiteral("ComboBox1_1"), QStringLiteral("AChannel"));
    auto* b = bound<QComboBox>(ZoneBChoice, QStringLiteral("ComboBox1_2"), QStringLiteral("BChannel"));
    addRow(*grid, 2, ZoneALabel, a);
    // B's label and list start at grid column 2, beside A's in the same row.
    addRow(*grid, 2, ZoneBLabel, b, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    window_.setContent(content);
    // The hide check box is left out of this focus list.
    const int focus[] = {ZoneNameBox, int{ZoneMembersBase} + AvailableList, int{ZoneMembersBase} + MemberList,
                         ZoneAChoice, ZoneBChoice, OkButton};
    window_.setFocusOrder(focus);
}

} // namespace qm
