#include "app/ui/record_editor_commands.h"

#include "app/help_tips.h"
#include "app/record_editing.h"
#include "app/ui/form_texts.h"
#include "app/ui/main_window.h"
#include "codeplug/list_type.h"
#include "editors/channels/ui/channel_dialog.h"
#include "program/language.h"
#include "program/program_context.h"

#include <algorithm>
#include <memory>

namespace qm {
namespace {

constexpr LangKey DefaultChannelCaption = langKey(29008);

// The template of new channels in the channel dialog: OK stores it and
// writes its file; no check, no upkeep, no grid row.
void editDefaultChannel(ProgramContext& ctx, ChannelDialog& dialog)
{
    RecordPosition position;
    position.listType = LtChannels;
    position.recordIndex = -1;
    position.caption = getLangText(ctx, DefaultChannelCaption);
    std::erase(position.caption, u'&');
    ctx.editDefaultChannel = true;
    LoneRecordSession session(*ctx.working, dialog, std::move(position), [&] { dialog.model().storeTemplate(); });
    session.run();
    ctx.editDefaultChannel = false;
}

} // namespace

void connectRecordEditors(MainWindow& window, ProgramContext& ctx, UserInterface& ui, HelpTips& tips)
{
    // What the channel dialog keeps from one opening to the next.
    auto channelMemory = std::make_shared<ChannelEditorMemory>();
    // The contact picker is not there yet: the contact button chooses none.
    auto channelDialog = [&window, &ctx, &ui, &tips, channelMemory] {
        auto dialog = std::make_unique<ChannelDialog>(ctx, ui, tips, *channelMemory, ContactPicker{}, &window);
        setFormFont(dialog->window(), ctx);
        return dialog;
    };
    window.recordEditors().setEditor(LtChannels, channelDialog);
    window.setCommand("MnuToolDefaultCH", [&ctx, channelDialog] { editDefaultChannel(ctx, *channelDialog()); });
}

} // namespace qm
