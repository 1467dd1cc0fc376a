#include "app/ui/main_commands.h"

#include "app/help_tips.h"
#include "app/ui/about_dialog.h"
#include "app/ui/annex_dialog.h"
#include "app/ui/font_dialog.h"
#include "app/ui/form_texts.h"
#include "app/ui/language_dialog.h"
#include "app/ui/main_window.h"
#include "app/ui/model_dialog.h"
#include "app/ui/tool_mode_dialog.h"
#include "editors/options/ui/options_form.h"
#include "program/program_context.h"
#include "program/program_lang_texts.h"

namespace qm {
namespace {

// The log viewer, once a part of the program registers it.
constexpr std::string_view LogViewer = "Frm_ShowLog";

} // namespace

void connectDialogCommands(MainWindow& window, ProgramContext& ctx, UserInterface& ui, HelpTips& tips,
                           const std::shared_ptr<FileCommands>& files)
{
    window.setCommand("MnuModelInfo", [&window, &ctx, &ui, &tips, files] {
        ModelDialog(ctx, ui, tips, [files] { files->newFileData(); }, &window).exec();
    });
    window.setCommand("MnuSetLanguage", [&window, &ctx, &tips] {
        if (LanguageDialog(ctx, tips, &window).exec() != QDialog::Accepted)
            return;
        ctx.run.helpTipsOn = tips.loadHelpTips();
        window.formReLoad();
    });
    window.setCommand("MnuToolMode", [&window, &ctx, &tips] { ToolModeDialog(ctx, tips, &window).exec(); });
    window.setCommand("MnuToolAnnex", [&window, &ctx, &tips] {
        AnnexDialog dialog(ctx, tips, &window);
        dialog.exec();
        if (dialog.changed())
            window.loadShowTree();  // the switches decide which pages there are
    });
    window.setCommand("MnuToolFont", [&window, &ctx, &tips] {
        FontDialog dialog(ctx, tips, &window);
        dialog.exec();
        if (dialog.changed())
            setFormFont(window, ctx);
    });
    window.setCommand("Frm_Opt", [&window, &ctx, &tips] {
        const ProgramLangTexts texts(ctx);
        OptionsForm form(ctx, texts, tips, [&tips](std::u16string_view sentence) { tips.showText(sentence); },
                         &window);
        setFormFont(form, ctx);
        form.exec();
    });
    window.setCommand("MnuHelpAbout", [&window, &ctx, &ui, &tips] {
        std::function<void()> showLog;
        if (window.hasCommand(LogViewer))
            showLog = [&window] { window.runCommand(LogViewer); };
        AboutDialog(ctx, ui, tips, std::move(showLog), &window).exec();
    });
}

void setRelatedModelExport(MainWindow& window, const std::shared_ptr<FileCommands>& files,
                           FileCommands::RelatedModelExport exportFile)
{
    window.setCommand("MnuToolExport",
                      [files, exportFile = std::move(exportFile)] { files->exportRelatedModel(exportFile); });
}

} // namespace qm
