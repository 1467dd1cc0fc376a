/*
 * Runs the read, write and radio-information commands. Each is ignored while a transfer is
 * running, asks its questions through the UI and sets the objects in the run state's
 * transferObjSel. It then opens the shared ProgrammingTransfer in its mode. Read and write run in
 * a progress window; the information read only starts the transfer.
 */
#include "app/radio_commands.h"

#include "app/file_commands.h"
#include "codeplug/list_checks.h"
#include "program/language.h"
#include "program/program_lang_texts.h"

namespace qm {

RadioCommands::RadioCommands(ProgramState& state, UserInterface& ui, TransferWindows& windows, LinkPort& port,
                             RadioCommandHooks hooks)
    : ctx_(state.ctx),
      ui_(ui),
      windows_(windows),
      hooks_(std::move(hooks)),
      transfer_(state.ctx, state.commLog, state.blockMarking, ui, windows, port)
{
    // Lets the transfer reshow the working data through the main window.
    transfer_.showListByData = hooks_.showListByData;
}

void RadioCommands::read()
{
    if (transfer_.running())
        return;
    const SaveOffer offer = offerToSave(ui_, saveQuestion(ctx_), hooks_.isDataModified, hooks_.save);
    // Every other save offer lets the read go on.
    if (offer == SaveOffer::Cancelled || offer == SaveOffer::SaveFailed)
        return;
    if (ui_.message(getLangText(ctx_, langKey(99105)), Buttons::OkCancel, Icon::Question) != Answer::Ok)
        return;
    // open is tried only once objects are chosen. A failed open ends the command with no message
    // here.
    if (!chooseObjects() || !transfer_.open(TransferMode::Read, ctx_.run.transferObjSel))
        return;
    transfer_.runInProgressWindow();
}

void RadioCommands::write()
{
    if (transfer_.running())
        return;
    if (ui_.message(getLangText(ctx_, langKey(99106)), Buttons::OkCancel, Icon::Question) != Answer::Ok)
        return;
    // The list check comes after the choice because it reads the selection just made.
    if (!chooseObjects() || !listsReadyToWrite() || !transfer_.open(TransferMode::Write, ctx_.run.transferObjSel))
        return;
    transfer_.runInProgressWindow();
}

void RadioCommands::readRadioInfo()
{
    if (transfer_.running() || !transfer_.open(TransferMode::RadioInfo, ctx_.run.transferObjSel))
        return;
    transfer_.startRadioInfo();
}

bool RadioCommands::chooseObjects()
{
    TransferObjSel& sel = ctx_.run.transferObjSel;
    // The edition flag skips the choice window and sets a fixed selection.
    if (ctx_.settings.editionFlag) {
        sel = {0, 1};
        return true;
    }
    windows_.chooseObjects(sel);
    // At least one of the two objects must be chosen.
    if (isChosen(sel, ObjContactList) || isChosen(sel, ObjOtherData))
        return true;
    ui_.message(getLangText(ctx_, langKey(99022)));
    return false;
}

bool RadioCommands::listsReadyToWrite()
{
    // The lists matter only when the other data are written.
    if (!isChosen(ctx_.run.transferObjSel, ObjOtherData))
        return true;
    const std::optional<std::u16string> refusal = emptyListWriteMessage(*ctx_.working, ProgramLangTexts(ctx_));
    if (refusal)
        ui_.message(*refusal);
    return !refusal;
}

} // namespace qm
