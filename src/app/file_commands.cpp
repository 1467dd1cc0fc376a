/*
 * Runs the File menu commands on the program context's data and current file name, asking through
 * the UserInterface and redisplaying through the hooks. The free offerToSave holds the
 * Yes/No/Cancel logic. The member offerToSave binds it to isDataModified and save, while open
 * calls it directly with its own question. save falls back to saveAs while there is no file name,
 * and saveAs restores the former name on failure. Both end in saveCurrentFile, which records the
 * last file only after a successful save.
 */
#include "app/file_commands.h"

#include "codeplug/text_cleanup.h"
#include "files/change_detection.h"
#include "files/data_file.h"
#include "program/language.h"
#include "program/new_code_plug.h"

#include <algorithm>
#include <utility>

namespace qm {
namespace {

// The question's text is read from the current language file alone, into
// a buffer of 512 characters.
constexpr std::size_t SaveQuestionBufferSize = 512;

bool hasRdtExtension(const std::filesystem::path& path)
{
    std::u16string ext = path.extension().u16string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](char16_t c) {
        // Only ASCII letters are lowered, so ".RDT" and ".Rdt" both match.
        return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
    });
    return ext == u".rdt";
}

} // namespace

SaveOffer offerToSave(UserInterface& ui, std::u16string_view question, const std::function<bool()>& isModified,
                      const std::function<bool()>& save)
{
    // An empty isModified counts as unchanged, so no question is shown.
    if (!isModified || !isModified())
        return SaveOffer::Unchanged;
    switch (ui.message(question, Buttons::YesNoCancel, Icon::Warning)) {
    // A Yes with an empty or failing save gives SaveFailed, which lets each caller decide whether
    // to go on.
    case Answer::Yes: return save && save() ? SaveOffer::Saved : SaveOffer::SaveFailed;
    case Answer::No: return SaveOffer::NotWanted;
    // Every answer other than Yes and No ends as Cancelled.
    case Answer::Ok:
    case Answer::Retry:
    case Answer::Cancel: break;
    }
    return SaveOffer::Cancelled;
}

std::u16string saveQuestion(const ProgramContext& ctx)
{
    return readCurrentLangText(ctx, langKey(9001, LangSection::Msg), SaveQuestionBufferSize);
}

FileCommands::FileCommands(ProgramContext& ctx, OtherModelBodies& bodies, UserInterface& ui, FileCommandHooks hooks)
    : ctx_(ctx), bodies_(bodies), ui_(ui), hooks_(std::move(hooks))
{
}

bool FileCommands::isDataModified() const { return qm::isDataModified(*ctx_.working, *ctx_.fileImage); }

SaveOffer FileCommands::offerToSave()
{
    return qm::offerToSave(ui_, saveQuestion(ctx_), [this] { return isDataModified(); }, [this] { return save(); });
}

void FileCommands::newFile()
{
    // The result is ignored, so even Cancel or a failed save still leads to the OTHER/99112
    // question.
    offerToSave();
    if (ui_.message(getLangText(ctx_, langKey(99112)), Buttons::OkCancel, Icon::Warning) != Answer::Ok)
        return;
    newFileData();
}

void FileCommands::initialize()
{
    // Nothing asks again before the data goes: the save question alone
    // guards it.
    const SaveOffer offer = offerToSave();
    // Only Unchanged, Saved and NotWanted let the data be replaced.
    if (offer == SaveOffer::Cancelled || offer == SaveOffer::SaveFailed)
        return;
    newFileData();
}

void FileCommands::newFileData()
{
    initAllData(ctx_);
    if (hooks_.showListByData)
        hooks_.showListByData();
}

void FileCommands::exportRelatedModel(const RelatedModelExport& exportFile)
{
    if (std::optional<std::filesystem::path> chosen = ui_.chooseSaveFile({}, {}, {}))
        exportFile(*chosen);
}

void FileCommands::open()
{
    // Unlike the closing question, a Yes whose save failed goes on.
    if (qm::offerToSave(ui_, getLangText(ctx_, langKey(99115)), [this] { return isDataModified(); },
                        [this] { return save(); }) == SaveOffer::Cancelled)
        return;
    // The file chooser opens in the current file's folder.
    std::filesystem::path current(ctx_.curFileName);
    std::optional<std::filesystem::path> chosen = ui_.chooseOpenFile({}, filter(true), current.parent_path());
    if (!chosen)
        return;
    // On a failed load this returns before curFileName or LastFile change.
    if (!openFileData(ctx_, bodies_, ui_, *chosen, false))
        return;
    if (hasRdtExtension(*chosen)) {
        // Only a file with the ".rdt" extension is written as LastFile here.
        ctx_.curFileName = chosen->u16string();
        writeSetupText(ctx_, "LastFile", ctx_.curFileName);
    } else {
        // Saving then writes a ".rdt" file beside the opened one.
        ctx_.curFileName = std::filesystem::path(*chosen).replace_extension(".rdt").u16string();
    }
    if (hooks_.showListByData)
        hooks_.showListByData();
}

bool FileCommands::save()
{
    // While noFileName is set, the data has no file of its own, so the user picks one.
    if (ctx_.noFileName)
        return saveAs();
    std::u16string question(1, u'"');
    // The question reads as the quoted file name followed directly by the OTHER/99114 text.
    question.append(getFileName(ctx_.curFileName)).append(1, u'"').append(getLangText(ctx_, langKey(99114)));
    if (ui_.message(question, Buttons::OkCancel, Icon::Question) != Answer::Ok)
        return false;
    return saveCurrentFile();
}

bool FileCommands::saveAs()
{
    std::optional<std::filesystem::path> chosen =
        ui_.chooseSaveFile({}, filter(false), std::filesystem::path(ctx_.curFileName));
    if (!chosen)
        return false;
    // curFileName must hold the new name before saveCurrentFile runs, since that is where it
    // saves. The old name is kept so a failure can put it back.
    std::u16string former = std::exchange(ctx_.curFileName, chosen->u16string());
    if (saveCurrentFile())
        return true;
    ctx_.curFileName = std::move(former);
    return false;
}

bool FileCommands::saveCurrentFile()
{
    if (!saveFileData(ctx_, ui_, hooks_.showCaption))
        return false;
    // LastFile is written only once the save has succeeded.
    writeSetupText(ctx_, "LastFile", ctx_.curFileName);
    return true;
}

std::u16string FileCommands::filter(bool withDcf) const
{
    // With withDcf the filter has two entries separated by ";;", with ".rdt" first.
    std::u16string text = getLangText(ctx_, langKey(99116)) + u" (*.rdt)";
    if (withDcf)
        text += u";;" + getLangText(ctx_, langKey(99121)) + u" (*.dcf)";
    return text;
}

} // namespace qm
