#include "app/ui/channel_dialogs.h"

#include "app/record_editing.h"
#include "app/ui/form_texts.h"
#include "app/ui/main_window.h"
#include "codeplug/list_type.h"
#include "editors/channels/ui/scan_list_dialog.h"
#include "editors/channels/ui/zone_dialog.h"

namespace qm {
namespace {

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
}

} // namespace qm
