#pragma once
// List files (".LST"): the set of CSV files that holds every list, one
// file per list kind, all beside the list file. The first line holds the
// number of entries, then one line per entry: the list kind, a comma and
// the CSV file's name in double quotes.

#include "common/lang_texts.h"
#include "csv/csv_line.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm::csv {

// The file dialog's filter name of list files.
inline constexpr auto ListFileFilter = langKey(29104);

struct ListFileEntry {
    int kind;
    std::u16string fileName;  // without folder
};

// The 23 entries an export writes: kind i in the file named after its
// caption without "&", blanks and "/", followed by ".CSV".
std::vector<ListFileEntry> buildListFileTable(const LangTexts& texts);

std::u16string listFileText(std::span<const ListFileEntry> entries);

// The entries the text counts; nothing when the count is below 1, an
// entry is missing or unreadable, or a name is not a bare file name.
std::optional<std::vector<ListFileEntry>> readListFile(TextPieces& text);

// A name that stays in its folder: not empty, no "/" or "\", not "." or
// "..".
bool isBareFileName(std::u16string_view name);

} // namespace qm::csv
