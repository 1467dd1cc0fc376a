/*
 * Builds three small record dialogs, each with one layColumn call that sets its fields in a single
 * column. Each entry gives a label control, its field control, whether the field is a text box,
 * and an object name. Only the window name, help name and field table differ between the three
 * dialogs.
 */
#include "editors/channels/ui/small_record_dialogs.h"

namespace qm {

FmDialog::FmDialog(ProgramContext& ctx, UserInterface& ui, HelpTipRequests& tips)
    : EditorDialog(ctx, ui, tips, QStringLiteral("Frm_X_FM"), u"")
{
    // The frequency is typed into a box; the scan setting is picked from a list.
    layColumn({{FmFrequencyLabel, FmFrequencyBox, true, "Text1_0", ""},
               {FmScanLabel, FmScanChoice, false, "Combo1_0", ""}});
}

OffsetDialog::OffsetDialog(ProgramContext& ctx, UserInterface& ui, HelpTipRequests& tips)
    : EditorDialog(ctx, ui, tips, QStringLiteral("Frm_X_AutoRepFreq"), u"FrmAutoRepFreq")
{
    // The offset dialog has only one field.
    layColumn({{OffsetLabel, OffsetBox, true, "Text1_0", ""}});
}

RoamChannelDialog::RoamChannelDialog(ProgramContext& ctx, UserInterface& ui, HelpTipRequests& tips)
    : EditorDialog(ctx, ui, tips, QStringLiteral("Frm_X_WanderCH"), u"Frmxwanderch")
{
    // The two frequencies and the name are boxes; colour and slot are picked from lists.
    layColumn({{RoamRxLabel, RoamRxBox, true, "TextBox1_0", ""},
               {RoamTxLabel, RoamTxBox, true, "TextBox1_1", ""},
               {RoamColourLabel, RoamColourChoice, false, "ComboBox1_0", ""},
               {RoamSlotLabel, RoamSlotChoice, false, "ComboBox1_1", ""},
               {RoamNameLabel, RoamNameBox, true, "TextBox1_2", ""}});
}

} // namespace qm
