/*
 * Builds the filters of the import and export file dialogs from a kind's caption, and asks before
 * an export replaces an existing file.
 */
#include "csv/file_choice.h"

#include "common/user_interface.h"
#include "csv/columns.h"

#include <algorithm>
#include <filesystem>

namespace qm::csv {
namespace {

constexpr auto ReplaceQuestion = langKey(99120);

std::u16string csvFilter(const LangTexts& texts, int kind) { return kindCaption(texts, kind) + u" (*.CSV *.csv)"; }

} // namespace

std::u16string kindCaption(const LangTexts& texts, int kind)
{
    std::u16string caption = texts.text(findListTable(kind)->caption);
    // Every "&" is removed, not only the first.
    caption.erase(std::remove(caption.begin(), caption.end(), u'&'), caption.end());
    return caption;
}

std::optional<std::u16string> chooseImportFile(UserInterface& ui, const LangTexts& texts, int kind)
{
    std::u16string filter = csvFilter(texts, kind);
    // The ";;" adds a second filter choice, offered only for these two kinds.
    if (kind == KindContacts || kind == KindIdDatabase)
        filter += u";;Down Contact List (*.cgi)";
    std::optional<std::filesystem::path> file = ui.chooseOpenFile({}, filter, {});
    if (!file)
        return std::nullopt;
    return file->u16string();
}

std::optional<std::u16string> chooseExportFile(UserInterface& ui, const LangTexts& texts, int kind)
{
    std::optional<std::filesystem::path> file = ui.chooseSaveFile({}, csvFilter(texts, kind), {}, false);
    if (!file)
        return std::nullopt;
    std::error_code ec;
    // With an error code, a path whose existence cannot be checked counts as absent and is
    // returned without asking.
    if (std::filesystem::exists(*file, ec)) {
        std::u16string question = file->u16string() + u"\n" + texts.text(ReplaceQuestion);
        if (ui.message(question, Buttons::YesNo, Icon::Question) != Answer::Yes)
            return std::u16string();
    }
    return file->u16string();
}

} // namespace qm::csv
