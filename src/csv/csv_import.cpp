/*
 * Reads CSV files back into the run's copies of the lists, one file per list kind, and stops at
 * the first failure. importChosenFiles and importListFile gather kind and path pairs. runFiles
 * sizes a progress display and feeds each file to importFile, where FileImport reads it through a
 * TextFileReader. The header line chooses the layout and maps file columns to column ids in
 * run_.columnMap; storeLine then puts each split data line into the record it names. Seven-item
 * records and contact downloads go through ItemReader instead, and the seams checkLine and endRun
 * let the run vet lines and finish.
 */
#include "csv/csv_import.h"

#include "codeplug/fixed_text.h"
#include "codeplug/lookups.h"
#include "codeplug/text_cleanup.h"
#include "common/progress_display.h"
#include "common/user_interface.h"
#include "csv/cell_codec.h"
#include "csv/columns.h"
#include "csv/csv_file_text.h"
#include "csv/csv_line.h"
#include "csv/list_file.h"
#include "platform/number_text.h"
#include "program/program_context.h"

#include <algorithm>
#include <new>

namespace qm::csv {
namespace {

constexpr auto ImportingText = langKey(30603);
constexpr auto LineText = langKey(29105);
constexpr auto LineColumnText = langKey(29106);
constexpr auto TooLargeText = langKey(29107);
constexpr auto LongLineText = langKey(29108);
constexpr auto ImportListFileQuestion = langKey(29101);
constexpr auto ExtendedGroupMark = langKey(11515);

// A kind 15 line this long is the start of a file of 7-field records
// ended by lone line feeds.
constexpr std::size_t SevenFieldLineLength = 10000;
constexpr int SevenFields = 7;
constexpr std::size_t MaxShownLine = 200;

// Why a file was not read.
struct FileError {
    enum Kind {
        NotThisKind,  // no list kind, or a header that names none of its columns
        Reading,      // the file cannot be read, or a line or cell cannot be stored
        TooLarge,     // larger than any CSV file the import reads
    } kind = Reading;
    int line = 0;    // 0: not known
    int column = 0;  // 0: not known
    std::u16string detail;
};

struct FileOutcome {
    enum Result { Read, Stopped, Failed } result = Read;
    FileError error;
};

// A default FileOutcome is Read with an empty error, and callers use that as success; this helper
// builds the Failed ones.
FileOutcome failed(FileError::Kind kind, int line = 0, int column = 0, std::u16string detail = {})
{
    return {FileOutcome::Failed, FileError{kind, line, column, std::move(detail)}};
}

// Only the first occurrence of mark is replaced; text without it comes back unchanged.
std::u16string replaced(std::u16string text, std::u16string_view mark, std::u16string_view by)
{
    if (std::size_t at = text.find(mark); at != std::u16string::npos)
        text.replace(at, mark.size(), by);
    return text;
}

// A file larger than maxBytes, refused unread.
void reportTooLarge(ImportRun& run, const std::filesystem::path& path, std::uint64_t maxBytes)
{
    // The limit is shown in whole megabytes, so MaxCsvFileBytes, 96 << 20, shows as 96.
    std::u16string text = replaced(run.texts.text(TooLargeText), u"%1", decimalText(maxBytes >> 20));
    run.ui.message(text + u"\n" + path.u16string(), Buttons::Ok, Icon::Critical);
}

void reportFileError(ImportRun& run, int kind, const std::filesystem::path& path, const FileError& error)
{
    if (error.kind == FileError::TooLarge) {
        reportTooLarge(run, path, MaxCsvFileBytes);
        return;
    }
    std::u16string text = error.kind == FileError::NotThisKind ? u"ImportFromFileError---" : u"ImportFromFileErrorr---";
    text += decimalText(kind) + u"--" + path.u16string();
    // A known line adds the line text, or the line-and-column text when a column is known; %1
    // takes the line and %2 the column.
    if (error.line > 0) {
        std::u16string where = run.texts.text(error.column > 0 ? LineColumnText : LineText);
        where = replaced(replaced(where, u"%1", decimalText(error.line)), u"%2", decimalText(error.column));
        text += u"\n" + where;
    }
    if (!error.detail.empty())
        text += u"\n" + error.detail;
    run.ui.message(text, Buttons::Ok, Icon::Critical);
}

// The import of one file into the run's copy of its kind.
class FileImport {
public:
    FileImport(ImportRun& run, const ListTable& table, ProgressDisplay& progress)
        : run_(run), table_(table), progress_(progress)
    {
    }

    FileOutcome read(const std::filesystem::path& path);

private:
    FileOutcome readCsv(TextPieces& text);
    FileOutcome readContactDownload(TextPieces& text);
    FileOutcome readSevenFieldRecords(TextPieces& text, std::int32_t n);
    FileOutcome storeLine(std::int32_t n, int lineNumber);

    // The file's columns: the group lists' extended header when the header
    // line holds its mark; the column map sized for them, naming nothing.
    void useLayout(std::u16string_view headerLine);
    // The column map from the header cells; true when one names a data
    // column.
    bool mapHeaderCells();
    void useSevenColumns();
    std::int32_t recordNumberFromCell(std::u16string_view cell) const;
    FileOutcome tooManyCells(int lineNumber, std::u16string_view line) const;
    FileOutcome lineTooLong(int lineNumber) const;

    ImportRun& run_;
    const ListTable& table_;
    ProgressDisplay& progress_;
    // The cells of the line being handled, reused from one line to the next.
    std::vector<std::u16string> cells_;
    // The columns of the file's layout by id, with their texts, and their
    // header texts in column-id order.
    std::vector<const Column*> columns_;
    std::vector<ColumnTexts> texts_;
    // Every header name, main or alternative, paired with its column id and kept sorted by id.
    std::vector<std::pair<std::u16string, std::int16_t>> names_;
};

FileOutcome FileImport::read(const std::filesystem::path& path)
{
    // A contact download may hold all its records in one line, read in
    // pieces; its items are bounded instead.
    const bool download = path.native().ends_with(".cgi");
    // A .cgi download is read with long lines cut into pieces rather than refused.
    TextFileReader text(path, run_.context.ansiCodePage, MaxCsvFileBytes, MaxCsvLineBytes, download);
    FileOutcome outcome;
    // A reader that failed at opening or in its first pass yields no outcome; the switch below
    // turns its state into the error.
    if (text.state() == TextFileReader::State::Reading)
        outcome = download ? readContactDownload(text) : readCsv(text);
    // A file that failed while it was read ends as if it had no more
    // lines: its fault comes first.
    switch (text.state()) {
    case TextFileReader::State::Reading:
        return outcome;
    case TextFileReader::State::TooLarge:
        return failed(FileError::TooLarge);
    case TextFileReader::State::LineTooLong:
        return lineTooLong(text.longLine());
    case TextFileReader::State::Unreadable:
        break;
    }
    return failed(FileError::Reading);
}

void FileImport::useLayout(std::u16string_view headerLine)
{
    std::span<const Column> columns = table_.columns;
    // The map size comes from the table, chosen by the run's sameName setting, and is chosen again
    // below for the extended layout.
    int mapSize = run_.sameName ? table_.mapSizeSameName : table_.mapSize;
    if (!table_.extendedColumns.empty()) {
        std::u16string mark = run_.texts.text(ExtendedGroupMark);
        // An empty mark never matches, so only a header holding a non-empty mark picks the
        // extended layout. The choice is also stored on the run.
        run_.groupListExtendedHeader = !mark.empty() && headerLine.find(mark) != std::u16string_view::npos;
        if (run_.groupListExtendedHeader) {
            columns = table_.extendedColumns;
            mapSize = run_.sameName ? table_.extendedMapSizeSameName : table_.extendedMapSize;
        }
    }
    // Every file column starts unmapped at -1. Cells past the map's size are never read.
    run_.columnMap.assign(static_cast<std::size_t>(mapSize), -1);
    names_.clear();
    columns_.clear();
    texts_.clear();
    for (const Column& column : columns) {
        auto id = static_cast<std::size_t>(column.id);
        // columns_ and texts_ are indexed by column id and grown to the largest id seen, leaving
        // null gaps for ids this layout lacks.
        if (columns_.size() <= id) {
            columns_.resize(id + 1, nullptr);
            texts_.resize(id + 1);
        }
        columns_[id] = &column;
        texts_[id] = columnTexts(column, run_.texts);
        names_.emplace_back(resolve(column.header.text, run_.texts), column.id);
        for (const TextSpec& also : column.header.also) {
            if (!also.empty())
                names_.emplace_back(resolve(also, run_.texts), column.id);
        }
    }
    // stable_sort keeps each column's main header ahead of its alternatives. mapHeaderCells takes
    // the first match, so when two columns share a name the lower id wins.
    std::stable_sort(names_.begin(), names_.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
}

bool FileImport::mapHeaderCells()
{
    bool recognised = false;
    // Each cell is trimmed and must equal a name exactly. An unmatched cell keeps -1 and is
    // skipped in every data line.
    for (std::size_t i = 0; i < run_.columnMap.size() && i < cells_.size(); ++i) {
        std::u16string cell = trimNullStr(cells_[i]);
        auto named = std::find_if(names_.begin(), names_.end(),
                                  [&](const auto& name) { return !name.first.empty() && name.first == cell; });
        if (named != names_.end()) {
            run_.columnMap[i] = named->second;
            // Id 0 is the record-number column and alone does not make a header recognised; at
            // least one positive id is needed.
            recognised = recognised || named->second > 0;
        }
    }
    return recognised;
}

void FileImport::useSevenColumns()
{
    // File columns 0 to 6 map to ids 1 to 7 and the rest are cleared; this relies on the map
    // holding at least seven entries.
    run_.columnMap.assign(run_.columnMap.size(), -1);
    for (int i = 0; i < SevenFields; ++i)
        run_.columnMap[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i + 1);
}

std::int32_t FileImport::recordNumberFromCell(std::u16string_view cell) const
{
    std::u16string text = trimNullStr(cell);
    // One-touch key files name their record by the key's text, compared with each key's name from
    // 1 to capacity; an unknown name gives -1.
    if (table_.kind == KindOneTouchKeys) {
        for (int key = 1; key <= table_.capacity; ++key) {
            if (getKeyNameText(run_.texts, key) == text)
                return key;
        }
        return -1;
    }
    // The range is checked before rounding. With capacity 100, "100.4" gives -1, while "3.5"
    // rounds half to even to 4 and "2.5" to 2. Text that is no number gives -1.
    std::optional<double> value = parseNumber(text);
    if (!value || *value > table_.capacity)
        return -1;
    double number = roundHalfEven(*value);
    return number < 0 ? -1 : static_cast<std::int32_t>(number);
}

FileOutcome FileImport::tooManyCells(int lineNumber, std::u16string_view line) const
{
    // Key files show none of their lines.
    std::u16string detail = u"Data Error,";
    if (table_.kind != KindAesKeys && table_.kind != KindArc4Keys)
        detail += line.substr(0, MaxShownLine);
    // The fault is reported at column MaxLineCells + 1, just past the most cells a line may hold.
    return failed(FileError::Reading, lineNumber, MaxLineCells + 1, std::move(detail));
}

FileOutcome FileImport::lineTooLong(int lineNumber) const
{
    return failed(FileError::Reading, lineNumber, 0,
                  replaced(run_.texts.text(LongLineText), u"%1", decimalText(MaxCsvLineBytes >> 10)));
}

// Cells of data line n stored into the record the line names.
FileOutcome FileImport::storeLine(std::int32_t n, int lineNumber)
{
    // Cells beyond the map, and map entries beyond the cells, are both ignored.
    std::size_t count = std::min(cells_.size(), run_.columnMap.size());
    std::int32_t record = n;
    // The first cell mapped to id 0 names the record; when that cell is not a usable number, the
    // line's own position n is kept. Example: the fifth data line with 12 in that cell goes to
    // record 12, stored at index 11.
    for (std::size_t i = 0; i < count; ++i) {
        if (run_.columnMap[i] == 0) {
            std::int32_t named = recordNumberFromCell(cells_[i]);
            if (named >= 0)
                record = named;
            break;
        }
    }
    // The received-contact database is never passed to checkLine. Other kinds may be stopped
    // there, which ends the run without an error message.
    if (table_.kind != KindIdDatabase && run_.seams.checkLine) {
        LineToStore line{table_.kind, record, std::span(run_.columnMap).first(count), std::span(cells_).first(count)};
        if (!run_.seams.checkLine(run_, line))
            return {FileOutcome::Stopped, {}};
    }
    CellTarget target{run_.copies(), run_.refs, table_.kind, record - 1, run_.sameName};
    for (std::size_t i = 0; i < count; ++i) {
        std::int16_t id = run_.columnMap[i];
        if (id <= 0)
            continue;
        int column = static_cast<int>(i) + 1;
        // The record range is checked only when a cell is about to be stored, so a line with no
        // mapped data cell never fails on its record number.
        if (record < 1 || record > table_.capacity)
            return failed(FileError::Reading, lineNumber, column);
        auto at = static_cast<std::size_t>(id);
        if (!storeCell(table_, *columns_[at], texts_[at], target, cells_[i]))
            return failed(FileError::Reading, lineNumber, column);
    }
    return {};
}

FileOutcome FileImport::readCsv(TextPieces& text)
{
    LineReader lines(text);
    std::u16string line;
    std::int32_t n = 0;
    // n is 0 while the header is awaited, then the number of the next data record. So at most
    // capacity data lines are read, and later lines are ignored.
    while (n <= table_.capacity && lines.next(line)) {
        // Blank lines are skipped and don't advance the record number.
        if (line.empty())
            continue;
        const int lineNumber = lines.lineNumber();
        const bool sevenFieldStart = table_.kind == KindIdDatabase && line.size() > SevenFieldLineLength;
        if (n == 0) {
            useLayout(line);
            // A very long first line in the received-contact kind means the seven-item layout. The
            // list is cleared and the whole file is read again as items.
            if (sevenFieldStart) {
                run_.importedKinds[table_.kind] = true;
                run_.clearList(table_.kind);
                useSevenColumns();
                return readSevenFieldRecords(text, 1);
            }
            if (!splitCsvLine(line, cells_))
                return tooManyCells(lineNumber, line);
            bool headerless = false;
            if (!mapHeaderCells()) {
                // A received-contact file of 7 columns without a header: its
                // first line is data.
                headerless = table_.kind == KindIdDatabase && cells_.size() == SevenFields;
                // A header naming no data column ends the file before the kind's copy is cleared,
                // leaving that copy untouched.
                if (!headerless)
                    return failed(FileError::NotThisKind, lineNumber);
                useSevenColumns();
            }
            // The kind is marked imported and its copy cleared only once its first line is
            // accepted.
            run_.importedKinds[table_.kind] = true;
            run_.clearList(table_.kind);
            n = 1;
            // A headerless seven-column line falls through and is stored as record 1.
            if (!headerless)
                continue;
        } else if (sevenFieldStart) {
            // A very long line after the first sends the file to the seven-item reader, with
            // record numbers going on from n + 1.
            return readSevenFieldRecords(text, n + 1);
        } else if (!splitCsvLine(line, cells_)) {
            return tooManyCells(lineNumber, line);
        }
        // A line of only empty cells is not stored but counts.
        bool empty = std::all_of(cells_.begin(), cells_.end(), [](const auto& c) { return c.empty(); });
        if (!empty) {
            FileOutcome stored = storeLine(n, lineNumber);
            if (stored.result != FileOutcome::Read)
                return stored;
        }
        progress_.nextStep();
        ++n;
    }
    if (n == 0)
        return failed(FileError::NotThisKind, 1);
    return {};
}

// Seven items per record, the record ended by a line feed inside its last
// item; the text after that line feed starts the next record. The file is
// read again from its start, record numbers going on from n.
FileOutcome FileImport::readSevenFieldRecords(TextPieces& text, std::int32_t n)
{
    // After the restart, items come from the file's first byte.
    text.restart();
    ItemReader items(text, MaxCsvLineBytes);
    std::u16string carry;
    std::array<std::u16string, SevenFields> fields;
    int record = 1;
    // Errors here name the record being read rather than a file line. A cut item reports the line
    // bound; any other shortage reports a read error.
    auto cut = [&] { return items.tooLong() ? lineTooLong(record) : failed(FileError::Reading, record); };
    while (!items.atEnd()) {
        std::size_t first = 0;
        // The text after the previous record's line feed becomes this record's first field, so
        // only six more items are read.
        if (!carry.empty()) {
            fields[0] = std::move(carry);
            first = 1;
        }
        for (std::size_t k = first; k < fields.size(); ++k) {
            if (!items.next(fields[k]))
                return cut();
        }
        std::u16string& last = fields[SevenFields - 1];
        if (std::size_t lf = last.find(u'\n'); lf != std::u16string::npos) {
            carry = last.substr(lf + 1);
            last.resize(lf);
        } else {
            carry.clear();
            std::u16string dropped;
            do {
                if (!items.next(dropped))
                    return cut();
            } while (dropped.find(u'\n') == std::u16string::npos);
            carry = dropped.substr(dropped.find(u'\n') + 1);
        }
        // A record of only empty fields is not stored but still takes a record number.
        if (std::any_of(fields.begin(), fields.end(), [](const auto& f) { return !f.empty(); })) {
            CellTarget target{run_.copies(), run_.refs, table_.kind, n - 1, run_.sameName};
            for (std::size_t i = 0; i < fields.size(); ++i) {
                auto id = static_cast<std::size_t>(std::max<std::int16_t>(run_.columnMap[i], 0));
                if (id == 0)
                    continue;
                // A record beyond capacity fails only when it has a mapped field to store.
                if (n > table_.capacity || !storeCell(table_, *columns_[id], texts_[id], target, fields[i]))
                    return failed(FileError::Reading, record, static_cast<int>(i) + 1);
            }
        }
        progress_.nextStep();
        ++n;
        ++record;
    }
    // Text left after the last line feed is an unfinished record and fails the file unless it is
    // blank.
    if (!trimNullStr(carry).empty())
        return cut();
    return {};
}

// Items separated by commas, each record ended by "<br/>" inside its last
// item; the first record is the header.
FileOutcome FileImport::readContactDownload(TextPieces& text)
{
    ItemReader items(text, MaxCsvLineBytes);
    std::u16string item;
    std::int32_t n = 0;
    cells_.clear();
    // n counts records, with the header as 0, so the header and at most capacity records are read.
    while (n <= table_.capacity && items.next(item)) {
        std::size_t br = item.find(u"<br/>");
        // Items without a break mark belong to the current record; more than MaxLineCells of them
        // fail the file.
        if (br == std::u16string::npos) {
            cells_.push_back(std::move(item));
            if (cells_.size() > MaxLineCells)
                return failed(FileError::NotThisKind, n + 1, MaxLineCells + 1);
            continue;
        }
        // The record's last field, then the next record's first; the break
        // is matched in any case.
        std::u16string lower = item;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; });
        std::size_t at = lower.find(u"<br/>");
        // 5 is the length of "<br/>". Text after a second break in the same item is dropped.
        std::size_t after = at + 5;
        std::size_t next = lower.find(u"<br/>", after);
        // Positions found in the lower-cased copy hold in item too, because the change keeps every
        // character in place.
        cells_.push_back(item.substr(0, at));
        std::u16string following = item.substr(after, next == std::u16string::npos ? std::u16string::npos : next - after);
        if (cells_.size() > MaxLineCells)
            return failed(FileError::NotThisKind, n + 1, MaxLineCells + 1);
        if (n == 0) {
            // The header line passed is empty, so the extended layout is never chosen for a
            // download.
            useLayout(u"");
            if (!mapHeaderCells())
                return failed(FileError::NotThisKind, 1);
            run_.importedKinds[table_.kind] = true;
            run_.clearList(table_.kind);
        } else {
            FileOutcome stored = storeLine(n, n + 1);
            if (stored.result != FileOutcome::Read)
                return stored;
            progress_.nextStep();
        }
        // Line breaks after the mark start no field.
        following.erase(0, following.find_first_not_of(u"\r\n"));
        cells_.assign(1, std::move(following));
        ++n;
    }
    // A cut item is reported at the record being read. Reaching capacity ends the read without an
    // error.
    if (items.tooLong())
        return lineTooLong(n + 1);
    if (n == 0)
        return failed(FileError::NotThisKind, 1);
    return {};
}

FileOutcome importFile(ImportRun& run, int kind, const std::filesystem::path& path, ProgressDisplay& progress)
{
    const ListTable* table = findListTable(kind);
    if (!table)
        return failed(FileError::NotThisKind);
    // A bad_alloc anywhere in reading the file becomes a read error instead of leaving this
    // function.
    try {
        return FileImport(run, *table, progress).read(path);
    } catch (const std::bad_alloc&) {
        // The run ends and its copies are cleared when the next one starts.
        return failed(FileError::Reading);
    }
}

struct FileOfRun {
    int kind;
    std::filesystem::path path;
};

// Reads every file of the run into the copies, then ends the run.
RunResult runFiles(ImportRun& run, const std::vector<FileOfRun>& files)
{
    // The progress display has one part per file, sized by its kind's capacity. It is started only
    // when there is at least one file.
    ProgressDisplay progress(run.ui);
    for (const FileOfRun& file : files)
        progress.addPart(listCapacity(file.kind));
    if (progress.partCount() > 0)
        progress.start(run.texts.text(ImportingText));
    for (const FileOfRun& file : files) {
        // If reading the file did not move the display to its next part, the part is closed here,
        // so each file ends in its own part.
        std::int32_t part = progress.partIndex();
        FileOutcome outcome = importFile(run, file.kind, file.path, progress);
        // The first file not read stops the run: later files are skipped and endRun is not called.
        // Only a failure shows a message; a stop from checkLine does not.
        if (outcome.result != FileOutcome::Read) {
            progress.end();
            if (outcome.result == FileOutcome::Failed)
                reportFileError(run, file.kind, file.path, outcome.error);
            return RunResult::Stopped;
        }
        if (progress.partIndex() == part)
            progress.nextPart();
    }
    progress.end();
    // endRun runs only when there were files. The completion message shows even for an empty run.
    if (!files.empty() && run.seams.endRun)
        run.seams.endRun(run);
    run.ui.message(u"Import Complete!", Buttons::Ok, Icon::Information);
    return RunResult::Completed;
}

} // namespace

RunResult importChosenFiles(ImportRun& run, const ChosenFiles& chosen)
{
    run.start();
    std::vector<FileOfRun> files;
    for (int kind = 0; kind < ListKindCount; ++kind) {
        std::u16string path = rtrimNullStr(chosen[static_cast<std::size_t>(kind)]);
        if (!path.empty())
            files.push_back({kind, std::filesystem::path(path)});
    }
    // start runs every time, but the copies are reset only when some box holds a path.
    if (!files.empty())
        run.resetCopies();
    return runFiles(run, files);
}

RunResult importListFile(ImportRun& run, const std::filesystem::path& listFile)
{
    run.start();
    run.resetCopies();
    // The line bound equals the size bound, so no line can be too long before the file is too
    // large.
    TextFileReader text(listFile, run.context.ansiCodePage, MaxListFileBytes, MaxListFileBytes);
    std::optional<std::vector<ListFileEntry>> entries;
    try {
        entries = readListFile(text);
    } catch (const std::bad_alloc&) {
        entries.reset();
    }
    // A list file that is too large gets its own message with the limit. Any other fault,
    // including running out of memory, gets the general message.
    if (text.state() == TextFileReader::State::TooLarge) {
        reportTooLarge(run, listFile, MaxListFileBytes);
        return RunResult::Stopped;
    }
    if (!entries || text.state() != TextFileReader::State::Reading) {
        run.ui.message(u"ImportFromFileListError", Buttons::Ok, Icon::Critical);
        return RunResult::Stopped;
    }
    std::vector<FileOfRun> files;
    // Files named in the list are looked for beside the list file.
    for (const ListFileEntry& entry : *entries)
        files.push_back({entry.kind, listFile.parent_path() / std::filesystem::path(entry.fileName)});
    return runFiles(run, files);
}

// Returns false when the user cancelled, leaving result untouched. Returns true when an import
// ran, with its outcome in result.
bool askImportListFile(ImportRun& run, RunResult& result)
{
    std::u16string filter = run.texts.text(ListFileFilter) + u" (*.LST *.lst)";
    std::optional<std::filesystem::path> listFile = run.ui.chooseOpenFile({}, filter, {});
    if (!listFile || run.ui.message(run.texts.text(ImportListFileQuestion), Buttons::YesNo, Icon::Question) != Answer::Yes)
        return false;
    result = importListFile(run, *listFile);
    return true;
}

} // namespace qm::csv
