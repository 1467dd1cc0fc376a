/*
 * Turns the working data set into CSV text and writes it to files, one list kind per file.
 * listFileContent picks the columns a kind writes from the source's options and writes their
 * header cells. It then writes one line per record that passes the table's record rule, each cell
 * made by writeCell and quoted. writeFile encodes that text and hands it to replaceFile. The three
 * entry points differ only in which kinds and paths they write and in the messages they show.
 */
#include "csv/csv_export.h"

#include "codeplug/data_set.h"
#include "common/user_interface.h"
#include "csv/cell_codec.h"
#include "csv/columns.h"
#include "csv/csv_file_text.h"
#include "csv/csv_line.h"
#include "csv/list_file.h"
#include "platform/file_io.h"
#include "platform/number_text.h"
#include "program/program_context.h"

#include <span>
#include <vector>

namespace qm::csv {
namespace {

constexpr auto ExportListFileQuestion = langKey(29131);
constexpr std::u16string_view LineEnd = u"\r\n";
constexpr double LeastOffset = 0.001;  // MHz

// The column's Written rule decides. A contact-flag column is written whenever the table has no
// contact flags at all; otherwise only when the user turned on the matching optional column.
bool isWritten(const ExportSource& source, const ListTable& table, const Column& column)
{
    switch (column.written) {
    case Written::Always: return true;
    case Written::WithSameName: return source.sameName;
    case Written::Never: return false;
    case Written::ContactFlag:
        return !table.contactFlags || source.contactColumns[static_cast<std::size_t>(column.contactFlag)];
    }
    return false;
}

// InUse needs a positive value in the table's valid field. OffsetEntries needs an offset of at
// least LeastOffset, so an entry whose offset reads 0 is left out.
bool recordWritten(const ListTable& table, const std::byte* record)
{
    switch (table.written) {
    case RecordsWritten::InUse: return readNumber(record, table.valid) > 0;
    case RecordsWritten::All: return true;
    case RecordsWritten::None: return false;
    case RecordsWritten::OffsetEntries: return readNumber(record, FieldRef{FieldType::Double, 0, 0}) >= LeastOffset;
    }
    return false;
}

// When the rest of the header lies outside the quotes, only piece 0 is quoted. Pieces 1 to count-1
// follow the closing quote as resolved.
void appendHeaderCell(std::u16string& line, const Header& header, const LangTexts& texts)
{
    if (!header.restOutsideQuotes) {
        appendQuoted(line, resolve(header.text, texts));
        return;
    }
    appendQuoted(line, resolvePiece(header.text.pieces[0], texts));
    for (int i = 1; i < header.text.count; ++i)
        line += resolvePiece(header.text.pieces[static_cast<std::size_t>(i)], texts);
}

// The whole text is encoded at once and written as a single span. The result is true exactly when
// replaceFile's result is false.
bool writeFile(const std::filesystem::path& path, std::u16string_view text, int ansiCodePage,
               FileAccess access = FileAccess::Kept)
{
    std::string bytes = encodeFileText(text, ansiCodePage);
    std::span<const std::uint8_t> part(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return !replaceFile(path, std::span(&part, 1), access);
}

// The encryption keys in clear are for their owner's eyes alone.
FileAccess accessOf(int kind)
{
    return kind == KindAesKeys || kind == KindArc4Keys ? FileAccess::OwnerOnly : FileAccess::Kept;
}

} // namespace

ExportSource exportSourceOf(const ProgramContext& ctx, const LangTexts& texts)
{
    const auto& flags = ctx.settings.extendedOptions;
    return ExportSource{*ctx.working,
                        texts,
                        ctx.ansiCodePage,
                        ctx.settings.user.sameName > 0,
                        {flags[ExtCity] != 0, flags[ExtCallsign] != 0, flags[ExtState] != 0, flags[ExtCountry] != 0,
                         flags[ExtRemarks] != 0}};
}

std::u16string listFileContent(const ExportSource& source, int kind)
{
    const ListTable* table = findListTable(kind);
    if (!table)
        return {};
    // These are filled in the header pass, so every data line writes the same columns in the same
    // order as the header. Each column's texts are resolved once, not once per record.
    std::vector<const Column*> columns;
    std::vector<ColumnTexts> texts;
    std::u16string out;
    for (const Column& column : table->columns) {
        if (!isWritten(source, *table, column))
            continue;
        if (!columns.empty())
            out.push_back(u',');
        appendHeaderCell(out, column.header, source.texts);
        columns.push_back(&column);
        texts.push_back(columnTexts(column, source.texts));
    }
    out += LineEnd;
    for (int index = 0; index < table->capacity; ++index) {
        if (!recordWritten(*table, recordAt(source.data, *table, index)))
            continue;
        CellSource cell{source.data, source.texts, index};
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (c > 0)
                out.push_back(u',');
            appendQuoted(out, writeCell(*table, *columns[c], texts[c], cell));
        }
        out += LineEnd;
    }
    return out;
}

bool exportToFile(const ExportSource& source, UserInterface& ui, int kind, const std::filesystem::path& path)
{
    // A number that is no list kind never reaches writeFile and takes the error path, just as a
    // failed write does.
    if (isListKind(kind) && writeFile(path, listFileContent(source, kind), source.ansiCodePage, accessOf(kind)))
        return true;
    ui.message(u"ExportToFileError---" + decimalText(kind) + u"--" + path.u16string(), Buttons::Ok, Icon::Critical);
    return false;
}

bool exportChosenFiles(const ExportSource& source, UserInterface& ui,
                       const std::array<std::u16string, ListKindCount>& files)
{
    bool all = true;
    for (int kind = 0; kind < ListKindCount; ++kind) {
        std::u16string path = rtrimNullStr(files[static_cast<std::size_t>(kind)]);
        // exportToFile is evaluated before "&& all", so every chosen file is still tried after an
        // earlier one failed.
        if (!path.empty())
            all = exportToFile(source, ui, kind, std::filesystem::path(path)) && all;
    }
    if (all)
        ui.message(u"Export Complete!", Buttons::Ok, Icon::Information);
    return all;
}

bool exportToFileList(const ExportSource& source, UserInterface& ui, const std::filesystem::path& listFile)
{
    std::vector<ListFileEntry> entries = buildListFileTable(source.texts);
    // The list file is written first; if it fails, none of the kind files is tried.
    if (!writeFile(listFile, listFileText(entries), source.ansiCodePage)) {
        ui.message(u"ExportToFileListError", Buttons::Ok, Icon::Critical);
        return false;
    }
    bool all = true;
    // Each named file lands beside the list file, and all are tried even after a failure. The
    // completion message is left to askExportListFile.
    for (const ListFileEntry& entry : entries)
        all = exportToFile(source, ui, entry.kind, listFile.parent_path() / std::filesystem::path(entry.fileName)) && all;
    return all;
}

bool askExportListFile(const ExportSource& source, UserInterface& ui)
{
    std::u16string filter = source.texts.text(ListFileFilter) + u" (*.LST *.lst)";
    std::optional<std::filesystem::path> listFile = ui.chooseSaveFile({}, filter, {});
    // Cancelling the dialog, or any answer but Yes, returns false with nothing written.
    if (!listFile || ui.message(source.texts.text(ExportListFileQuestion), Buttons::YesNo, Icon::Question) != Answer::Yes)
        return false;
    if (!exportToFileList(source, ui, *listFile))
        return false;
    ui.message(u"Export Complete!", Buttons::Ok, Icon::Information);
    return true;
}

} // namespace qm::csv
