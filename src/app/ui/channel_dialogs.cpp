/*
 * Registers a dialog factory on the window's record editors for each of seven channel-side list
 * types, and binds two Tools commands to the flag switch dialog. Each factory builds a new dialog
 * for every opening and applies the form font before returning it. The flag switch dialog runs
 * modally over ctx.working, with the main window as its parent.
 */
#include "app/ui/channel_dialogs.h"

#include "app/record_editing.h"
#include "program/ui/form_texts.h"
#include "app/ui/main_window.h"
#include "codeplug/list_type.h"
#include "program/program_lang_texts.h"
#include "editors/channels/ui/flag_switch_dialog.h"
#include "editors/channels/ui/position_zone_dialog.h"
#include "editors/channels/ui/roam_zone_dialog.h"
#include "editors/channels/ui/scan_list_dialog.h"
#include "editors/channels/ui/small_record_dialogs.h"
#include "editors/channels/ui/zone_dialog.h"

namespace qm {
namespace {

// The factory captures ctx, ui and tips by reference, so all three must outlive the editors
// registry that stores it.
template <class Dialog>
RecordEditors::Factory factory(ProgramContext& ctx, UserInterface& ui, HelpTipRequests& tips)
{
    return [&ctx, &ui, &tips]() -> std::unique_ptr<RecordDialog> {
        auto dialog = std::make_unique<Dialog>(ctx, ui, tips);
        setFormFont(dialog->window(), ctx);
        return dialog;
    };
}

} // namespace

void connectChannelDialogs(MainWindow& window, ProgramContext& ctx, UserInterface& ui, HelpTipRequests& tips)
{
    RecordEditors& editors = window.recordEditors();
    editors.setEditor(LtZones, factory<ZoneDialog>(ctx, ui, tips));
    editors.setEditor(LtScanLists, factory<ScanListDialog>(ctx, ui, tips));
    editors.setEditor(LtFmChannels, factory<FmDialog>(ctx, ui, tips));
    editors.setEditor(LtAutoRepOffsets, factory<OffsetDialog>(ctx, ui, tips));
    editors.setEditor(LtRoamChannels, factory<RoamChannelDialog>(ctx, ui, tips));
    editors.setEditor(LtRoamZones, factory<RoamZoneDialog>(ctx, ui, tips));
    editors.setEditor(LtPositionZones, factory<PositionZoneDialog>(ctx, ui, tips));

    // The grid on show is not refilled: it shows the new flags once it is.
    for (const auto& [command, which] : {std::pair{"MnuToolZoneHide", FlagSwitch::ZoneHide},
                                         std::pair{"MnuToolChannelAlias", FlagSwitch::ChannelAlias}}) {
        // The window and ctx are captured by reference, and the switch kind by value, so each
        // command opens the dialog for its own switch.
        window.setCommand(command, [&window, &ctx, which] {
            const ProgramLangTexts texts(ctx);
            FlagSwitchDialog(*ctx.working, which, texts, &window).exec();
        });
    }
}

} // namespace qm
