/*
 * Registers the main window's dialog commands: each setCommand call stores a lambda under a menu
 * entry's or tree page's name, and running it builds the dialog on demand, runs it and refreshes
 * what it changed. The lambdas hold window, ctx, ui and tips by reference, so these must outlive
 * the window's command table. The FileCommands shared pointer is copied into the lambdas that use
 * it. Most dialogs are modal stack objects closed by exec; only the import window stays open
 * beside the main window. The signalling forms share one refill callback that redraws the grids
 * whose references they repaired.
 */
#include "app/ui/main_commands.h"

#include "app/help_tips.h"
#include "app/program_state.h"
#include "aprs/ui/aprs_settings_form.h"
#include "aprs/ui/aprs_viewer.h"
#include "app/ui/about_dialog.h"
#include "app/ui/annex_dialog.h"
#include "app/ui/auto_test_dialog.h"
#include "app/ui/channel_dialogs.h"
#include "app/ui/font_dialog.h"
#include "program/ui/form_texts.h"
#include "app/ui/language_dialog.h"
#include "app/ui/main_window.h"
#include "app/ui/model_dialog.h"
#include "app/ui/tool_mode_dialog.h"
#include "app/ui/list_grids.h"
#include "csv/relink/import_seams.h"
#include "csv/ui/export_window.h"
#include "csv/ui/import_window.h"
#include "codeplug/list_type.h"
#include "editors/contacts/ui/extended_columns_dialog.h"
#include "editors/contacts/ui/friends_dialog.h"
#include "editors/options/ui/options_form.h"
#include "editors/signalling/ui/alert_form.h"
#include "editors/signalling/ui/dtmf_form.h"
#include "editors/signalling/ui/five_tone_code_dialog.h"
#include "editors/signalling/ui/five_tone_form.h"
#include "editors/signalling/ui/two_tone_form.h"
#include "program/program_context.h"
#include "platform/system_code_pages.h"
#include "program/program_lang_texts.h"
#include "radio/link/ui/frm_show_log.h"
#include "recordings/aprs/aprs_log_decode.h"
#include "recordings/ui/frm_record.h"

namespace qm {
namespace {

// A settings window of the page tree, modal, in the user-interface font.
template <class Form, class... Args>
void runSettingsForm(MainWindow& window, ProgramContext& ctx, Args&&... args)
{
    // The texts are built from ctx at each run, so a language chosen since the last run shows. The
    // caller's extra arguments go between the texts and the parent window.
    const ProgramLangTexts texts(ctx);
    Form form(ctx, texts, std::forward<Args>(args)..., &window);
    setFormFont(form, ctx);
    form.exec();
}

} // namespace

void connectDialogCommands(MainWindow& window, ProgramState& state, UserInterface& ui, HelpTips& tips,
                           const std::shared_ptr<FileCommands>& files)
{
    ProgramContext& ctx = state.ctx;
    // The model dialog starts new data through the copied FileCommands pointer, which stays valid
    // as long as this command is kept.
    window.setCommand("MnuModelInfo", [&window, &ctx, &ui, &tips, files] {
        ModelDialog(ctx, ui, tips, [files] { files->newFileData(); }, &window).exec();
    });
    window.setCommand("MnuSetLanguage", [&window, &ctx, &tips] {
        // Only an accepted choice reloads: the help tips come again in the new language, their
        // load result becomes the help-tip switch, and formReLoad redraws the texts, grids and
        // tree.
        if (LanguageDialog(ctx, tips, &window).exec() != QDialog::Accepted)
            return;
        ctx.run.helpTipsOn = tips.loadHelpTips();
        window.formReLoad();
    });
    window.setCommand("MnuToolMode", [&window, &ctx, &tips] { ToolModeDialog(ctx, tips, &window).exec(); });
    window.setCommand("MnuToolAnnex", [&window, &ctx, &tips] {
        AnnexDialog dialog(ctx, tips, &window);
        dialog.exec();
        // The page tree is rebuilt only when the dialog reports a change, after exec has returned.
        if (dialog.changed())
            window.loadShowTree();  // the switches decide which pages there are
    });
    window.setCommand("MnuToolExtended", [&window, &ctx, &tips] {
        ExtendedColumnsDialog dialog(ctx, tips, &window);
        setFormFont(dialog, ctx);
        dialog.exec();
        if (dialog.changed())
            window.grids().applyContactColumnWidths();
    });
    // The friend marks show in the received contacts' call alert column.
    window.setCommand("Frm_Friend", [&window, &ctx, &ui, &tips] {
        const ProgramLangTexts texts(ctx);
        FriendsDialog dialog(ctx, texts, ui, tips, &window);
        setFormFont(dialog, ctx);
        // A cancelled dialog leaves the received-contact grid as it is.
        if (dialog.exec() == QDialog::Accepted)
            window.grids().reShowGridData(LtRxContacts);
    });
    window.setCommand("MnuToolFont", [&window, &ctx, &tips] {
        FontDialog dialog(ctx, tips, &window);
        dialog.exec();
        // The font goes to the whole main window, not only to this dialog.
        if (dialog.changed())
            setFormFont(window, ctx);
    });
    // The import window is modeless; a completed run refreshes the list shown.
    window.setCommand("MnuToolIn", [&window, &ctx, &ui, &tips] {
        // Heap-allocated because show returns at once; WA_DeleteOnClose frees the window when it
        // closes. The callback reads editListType only when a run completes, so it refills the
        // list shown then, not the one shown at opening.
        auto* dialog = new csv::ImportWindow(
            ctx, ui, tips, csv::importSeams(),
            [&window, &ctx] { window.grids().reShowGridData(ctx.editState.editListType); }, &window);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        setFormFont(*dialog, ctx);
        dialog->show();
    });
    window.setCommand("MnuToolAprs", [&window, &ctx, &ui, &tips] {
        const ProgramLangTexts texts(ctx);
        // The decoder takes the code page named from the system setting and edition code, both
        // read again at each decode.
        AprsViewer viewer(
            ctx, texts, ui, tips,
            [&ctx](const AprsRadioLog& log) {
                return decodeAprsLog(log, nameCodePage(ctx.settings.system, ctx.settings.editionCode));
            },
            &window);
        setFormFont(viewer, ctx);
        viewer.exec();
    });
    window.setCommand("MnuToolRec", [&window, &state, &ui] {
        // The record window gets the communication log of the program state; the empty braces pass
        // a default-constructed argument.
        FrmRecord dialog(state.ctx, state.commLog, ui, {}, &window);
        setFormFont(dialog, state.ctx);
        dialog.exec();
    });
    window.setCommand("MnuToolOut", [&window, &ctx, &ui, &tips] {
        csv::ExportWindow dialog(ctx, ui, tips, &window);
        setFormFont(dialog, ctx);
        dialog.exec();
    });
    window.setCommand("Frm_Opt", [&window, &ctx, &tips] {
        // The options form shows its sentences through the help tips.
        runSettingsForm<OptionsForm>(window, ctx, tips,
                                     [&tips](std::u16string_view sentence) { tips.showText(sentence); });
    });
    // The signalling windows; DTMF, 2-tone and 5-tone refill the grids whose
    // references they repaired.
    auto refill = [&window](GridRefills refills) {
        refills.forEach([&window](int listType) { window.grids().reShowGridData(listType); });
    };
    window.setCommand("FrmDTMF", [&window, &ctx, &ui, &tips, refill] {
        runSettingsForm<DtmfForm>(window, ctx, ui, tips, refill);
    });
    window.setCommand("Frm5Tone", [&window, &ctx, &ui, &tips, refill] {
        // The 5-tone form calls this with its own widget as parent, so the special-call dialog is
        // modal over that form, not over the main window.
        SpecialCallOpener special = [&ctx, &ui](QWidget& parent, SpecialCallHost& host, SpecialCallTarget target) {
            const ProgramLangTexts texts(ctx);
            SpecialCallDialog dialog(ctx, texts, ui, host, target, &parent);
            setFormFont(dialog, ctx);
            dialog.exec();
        };
        runSettingsForm<FiveToneForm>(window, ctx, ui, tips, refill, std::move(special));
    });
    window.setCommand("Frm2Tone",
                      [&window, &ctx, &tips, refill] { runSettingsForm<TwoToneForm>(window, ctx, tips, refill); });
    window.setCommand("FrmAlert", [&window, &ctx, &tips] { runSettingsForm<AlertForm>(window, ctx, tips); });
    window.setCommand("Frm_APRS",
                      [&window, &ctx, &ui, &tips] { runSettingsForm<AprsSettingsForm>(window, ctx, ui, tips); });
    connectChannelDialogs(window, ctx, ui, tips);
    window.setCommand("MnuHelpAutoTest", [&window, &state, &ui, &tips] {
        // The auto-test dialog gets the program state's block marking.
        AutoTestDialog(state.ctx, state.blockMarking, ui, tips, &window).exec();
    });
    window.setCommand("MnuHelpAbout", [&window, &state, &ctx, &ui, &tips] {
        // The about dialog gets a callback that opens the communication log over the about dialog
        // itself.
        const auto showLog = [&state](QWidget& about) { FrmShowLog(state.ctx, state.commLog, &about).exec(); };
        AboutDialog(ctx, ui, tips, showLog, &window).exec();
    });
}

void setRelatedModelExport(MainWindow& window, const std::shared_ptr<FileCommands>& files,
                           FileCommands::RelatedModelExport exportFile)
{
    // setCommand replaces any command stored under this name, so a later call swaps the export
    // function; exportFile is moved into the lambda.
    window.setCommand("MnuToolExport",
                      [files, exportFile = std::move(exportFile)] { files->exportRelatedModel(exportFile); });
}

} // namespace qm
