/*
 * Registers the main window's one-record dialogs and three of its commands. Each list type gets a
 * factory that builds its dialog with the main window as parent, applies the form font and returns
 * it, and the record editors call it when a row is opened. The factories and commands capture the
 * window, context, interface and tips by reference, so all four must outlive the window's editors
 * and commands. The contact picker and the channel factory are built once and copied into the
 * closures that use them, so every channel dialog shares the same picker and editor memory.
 */
#include "app/ui/record_editor_commands.h"

#include "app/help_tips.h"
#include "app/record_editing.h"
#include "program/ui/form_texts.h"
#include "app/ui/main_window.h"
#include "codeplug/list_type.h"
#include "editors/channels/ui/channel_dialog.h"
#include "editors/contacts/ui/address_book_dialog.h"
#include "editors/contacts/ui/code_pair_dialog.h"
#include "editors/contacts/ui/contact_dialog.h"
#include "editors/contacts/ui/contact_picker_dialog.h"
#include "editors/contacts/ui/group_list_dialog.h"
#include "editors/contacts/ui/key_dialog.h"
#include "editors/contacts/ui/one_key_form.h"
#include "editors/contacts/ui/radio_id_dialog.h"
#include "editors/contacts/ui/sms_dialog.h"
#include "editors/contacts/ui/talker_alias_dialog.h"
#include "program/language.h"
#include "program/program_context.h"
#include "program/program_lang_texts.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace qm {
namespace {

constexpr LangKey DefaultChannelCaption = langKey(29008);
constexpr LangKey TalkerAliasCaption = langKey(30700);

// The template of new channels in the channel dialog: OK stores it and
// writes its file; no check, no upkeep, no grid row.
void editDefaultChannel(ProgramContext& ctx, ChannelDialog& dialog)
{
    RecordPosition position;
    position.listType = LtChannels;
    position.recordIndex = -1;
    position.caption = getLangText(ctx, DefaultChannelCaption);
    // Every '&' is removed from the caption, so a caption "Default &channel" would show as
    // "Default channel".
    std::erase(position.caption, u'&');
    // The flag is true only for the length of run() and is cleared when it returns.
    ctx.editDefaultChannel = true;
    // With recordIndex -1 the session is tied to no grid row; OK runs the lambda, which stores the
    // dialog's model as the template.
    LoneRecordSession session(*ctx.working, dialog, std::move(position), [&] { dialog.model().storeTemplate(); });
    session.run();
    ctx.editDefaultChannel = false;
}

// The maker of a dialog that needs the texts and tips only, over the main
// window.
template <class Dialog>
RecordEditors::Factory contactChapterDialog(MainWindow& window, ProgramContext& ctx, HelpTips& tips)
{
    // Each call makes a new dialog. Dialog must derive from RecordDialog, since the unique_ptr
    // converts to that base on return.
    return [&window, &ctx, &tips]() -> std::unique_ptr<RecordDialog> {
        auto dialog = std::make_unique<Dialog>(ctx, tips, &window);
        setFormFont(dialog->window(), ctx);
        return dialog;
    };
}

} // namespace

void connectRecordEditors(MainWindow& window, ProgramContext& ctx, UserInterface& ui, HelpTips& tips)
{
    // The contact picker the editors open from their contact buttons.
    ContactPicker picker = [&window, &ctx, &tips](const ContactPickRequest& request) {
        const ProgramLangTexts texts(ctx);
        ContactPickerDialog dialog(*ctx.working, texts, tips, request, &window);
        setFormFont(dialog, ctx);
        return dialog.pick();
    };
    // What the channel dialog keeps from one opening to the next.
    auto channelMemory = std::make_shared<ChannelEditorMemory>();
    auto channelDialog = [&window, &ctx, &ui, &tips, channelMemory, picker] {
        auto dialog = std::make_unique<ChannelDialog>(ctx, ui, tips, *channelMemory, picker, &window);
        setFormFont(dialog->window(), ctx);
        return dialog;
    };
    window.recordEditors().setEditor(LtChannels, channelDialog);
    // The digital and the received contacts share their dialog.
    RecordEditors& editors = window.recordEditors();
    editors.setEditor(LtContacts, contactChapterDialog<ContactDialog>(window, ctx, tips));
    editors.setEditor(LtRxContacts, contactChapterDialog<ContactDialog>(window, ctx, tips));
    editors.setEditor(LtRadioIds, contactChapterDialog<RadioIdDialog>(window, ctx, tips));
    editors.setEditor(LtAddressBook, contactChapterDialog<AddressBookDialog>(window, ctx, tips));
    editors.setEditor(LtSms4, contactChapterDialog<SmsDialog>(window, ctx, tips));
    // Unlike the other editors, the group list dialog is built with no parent window.
    editors.setEditor(LtGroupLists, [&ctx, &ui, &tips]() -> std::unique_ptr<RecordDialog> {
        auto dialog = std::make_unique<GroupListDialog>(ctx, ui, tips);
        setFormFont(dialog->window(), ctx);
        return dialog;
    });
    // Both key list types use KeyDialog; the kind, captured by value, is the only thing that
    // differs between the two factories.
    for (auto [listType, kind] : {std::pair{LtAesKeys, KeyKind::Aes}, std::pair{LtArc4Keys, KeyKind::Arc4}}) {
        editors.setEditor(listType, [&window, &ctx, &ui, &tips, kind]() -> std::unique_ptr<RecordDialog> {
            auto dialog = std::make_unique<KeyDialog>(kind, ctx, ui, tips, &window);
            setFormFont(dialog->window(), ctx);
            return dialog;
        });
    }
    editors.setEditor(LtCodePairs, contactChapterDialog<CodePairDialog>(window, ctx, tips));
    // The talker alias window edits one value with no grid row: recordIndex -1, and OK stores the
    // model into the working data's TxAlias.
    window.setCommand("Frm_TxAlias", [&window, &ctx, &tips] {
        TalkerAliasDialog dialog(ctx, tips, &window);
        setFormFont(dialog.window(), ctx);
        RecordPosition position;
        position.recordIndex = -1;
        position.caption = getLangText(ctx, TalkerAliasCaption);
        LoneRecordSession session(*ctx.working, dialog, std::move(position),
                                  [&] { dialog.model().store(ctx.working->TxAlias); });
        session.run();
    });
    window.setCommand("Frm_OneKey", [&window, &ctx, &tips, picker] {
        const ProgramLangTexts texts(ctx);
        OneKeyForm form(ctx, texts, tips, picker, &window);
        setFormFont(form, ctx);
        form.exec();
    });
    // The same factory as the grid's channel editor, so the template dialog shares the picker and
    // memory. The unique_ptr temporary lives until the end of the full expression, so the dialog
    // exists throughout editDefaultChannel.
    window.setCommand("MnuToolDefaultCH", [&ctx, channelDialog] { editDefaultChannel(ctx, *channelDialog()); });
}

} // namespace qm
