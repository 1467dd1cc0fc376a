/*
 * Turns the list-kind table into the list file's text and reads such text back. buildListFileTable
 * derives one CSV file name per list kind from the kind's caption, and listFileText writes those
 * entries. readListFile parses the text into the same entries and rejects the whole file at the
 * first bad line. isBareFileName is the name test that readListFile applies to every entry.
 */
#include "csv/list_file.h"

#include "codeplug/text_cleanup.h"
#include "csv/columns.h"
#include "csv/csv_line.h"
#include "platform/number_text.h"

namespace qm::csv {

std::vector<ListFileEntry> buildListFileTable(const LangTexts& texts)
{
    std::vector<ListFileEntry> entries;
    for (int kind = 0; kind < ListKindCount; ++kind) {
        std::u16string name;
        // Drops "&", blanks, "/" and "\" from the caption. For example, a caption "&Scan List"
        // gives "ScanList.CSV".
        for (char16_t c : texts.text(findListTable(kind)->caption)) {
            if (c != u'&' && c != u' ' && c != u'/' && c != u'\\')
                name.push_back(c);
        }
        entries.push_back({kind, name + u".CSV"});
    }
    return entries;
}

std::u16string listFileText(std::span<const ListFileEntry> entries)
{
    std::u16string text = decimalText(static_cast<std::int64_t>(entries.size())) + u"\r\n";
    for (const ListFileEntry& entry : entries) {
        text += decimalText(entry.kind) + u",";
        appendQuoted(text, entry.fileName);
        text += u"\r\n";
    }
    return text;
}

std::optional<std::vector<ListFileEntry>> readListFile(TextPieces& text)
{
    LineReader lines(text);
    std::u16string line;
    // Skips lines that trimNullStr leaves empty, so blank lines may stand anywhere; returns false
    // only when the text runs out.
    auto nextLine = [&]() {
        while (lines.next(line)) {
            if (!trimNullStr(line).empty())
                return true;
        }
        return false;
    };
    if (!nextLine())
        return std::nullopt;
    std::optional<std::int32_t> count = parseInt32(line);
    // A count that is unreadable, 0 or negative gives nothing. Lines after the counted entries are
    // never read.
    if (!count || *count < 1)
        return std::nullopt;
    std::vector<ListFileEntry> entries;
    std::vector<std::u16string> cells;
    for (std::int32_t i = 0; i < *count; ++i) {
        // A missing line, a line splitCsvLine rejects, or fewer than two cells ends the whole read
        // with nothing. Cells after the second are ignored.
        if (!nextLine() || !splitCsvLine(line, cells) || cells.size() < 2)
            return std::nullopt;
        std::optional<std::int16_t> kind = parseInt16(cells[0]);
        // The name is trimmed before isBareFileName sees it, so the test and the stored entry both
        // use the trimmed form.
        std::u16string name = trimNullStr(cells[1]);
        if (!kind || !isBareFileName(name))
            return std::nullopt;
        entries.push_back({*kind, std::move(name)});
    }
    return entries;
}

bool isBareFileName(std::u16string_view name)
{
    return !name.empty() && name != u"." && name != u".." && name.find_first_of(u"/\\") == std::u16string_view::npos &&
           name.find(u'\0') == std::u16string_view::npos;
}

} // namespace qm::csv
