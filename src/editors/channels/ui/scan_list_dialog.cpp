/*
 * Lays out the scan list dialog in a bound frame: the name box above, then the member lists side
 * by side, then the eight setting lists in a grid. Setting s uses control ScanFirstSetting + s,
 * label ScanFirstSettingLabel + s and tag SettingTags[s], so those numbers and the tag table share
 * one order. Focus runs from the name through both lists, then the settings in index order, then
 * Ok.
 */
#include "editors/channels/ui/scan_list_dialog.h"

#include "editors/channels/ui/member_list_views.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace qm {
namespace {

// The help-tip tags of the eight setting lists, in their order.
constexpr const char* SettingTags[ScanSettingCount] = {
    "PriorityChannelSelect", "PriorityChannel1", "PriorityChannel2", "RevertChannel",
    "LookBackTimeA",         "LookBackTimeB",    "DropoutDelayTime", "DwellTime",
};

} // namespace

ScanListDialog::ScanListDialog(ProgramContext& ctx, UserInterface& ui, HelpTipRequests& tips)
    : EditorDialog(ctx, ui, tips, QStringLiteral("Frm_X_Scan"), u"FrmScan")
{
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    auto* nameRow = new QGridLayout;
    auto* name = bound<QLineEdit>(ScanNameBox, QStringLiteral("Text1"), QStringLiteral("ScanListName"));
    addRow(*nameRow, 0, ScanNameLabel, name);
    nameRow->setColumnStretch(2, 1);
    layout->addLayout(nameRow);

    // The frame is bound too, so the window handles it as a control alongside the lists inside it.
    auto* frame = bound<QWidget>(ScanFrame, QStringLiteral("Frame1"));
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    views_ = new MemberListViews(model_.lists(), window_, texts_, ScanMembersBase, QStringLiteral("AvailableChannels"),
                                 QStringLiteral("ScanChannelMember"));
    frameLayout->addLayout(views_->sideBySide(), 1);

    auto* settings = new QGridLayout;
    std::vector<int> focus{ScanNameBox, int{ScanMembersBase} + AvailableList, int{ScanMembersBase} + MemberList};
    // Setting s goes to row s % 4 and grid column (s / 4) * 2, so settings 0 to 3 form the left
    // column and 4 to 7 the right; s = 5 lands in row 1, grid column 2.
    for (int s = 0; s < ScanSettingCount; ++s) {
        // Object names count from 1: setting 0 is ComboBox1_1.
        auto* list = bound<QComboBox>(ScanFirstSetting + s, QStringLiteral("ComboBox1_%1").arg(s + 1),
                                      QString::fromLatin1(SettingTags[s]));
        addRow(*settings, s % 4, ScanFirstSettingLabel + s, list, (s / 4) * 2);
        focus.push_back(ScanFirstSetting + s);
    }
    // Columns 1 and 3 hold the lists, so each widens with the dialog while the labels stay at
    // their own width.
    settings->setColumnStretch(1, 1);
    settings->setColumnStretch(3, 1);
    frameLayout->addLayout(settings);
    layout->addWidget(frame, 1);
    window_.setContent(content);
    focus.push_back(OkButton);
    window_.setFocusOrder(focus);
}

} // namespace qm
