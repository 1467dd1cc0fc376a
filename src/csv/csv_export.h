#pragma once
// The export of lists into CSV files: one list kind per file, the header
// line first, then one line per record the kind writes, in record order.
// Each file is written into a new file beside its place, which then takes
// the place of the old one: a failure leaves no partial file.

#include "csv/list_file.h"
#include "csv/list_kinds.h"

#include <array>
#include <filesystem>
#include <string>

namespace qm {
struct DataSet;
struct ProgramContext;
class UserInterface;
} // namespace qm

namespace qm::csv {

// What an export reads.
struct ExportSource {
    const DataSet& data;
    const LangTexts& texts;
    int ansiCodePage;
    bool sameName;
    // Flags of the optional contact columns: City, Callsign, State,
    // Country, Remarks.
    std::array<bool, 5> contactColumns;
};
ExportSource exportSourceOf(const ProgramContext& ctx, const LangTexts& texts);

// The text of a kind's file; empty for a number that is no list kind.
std::u16string listFileContent(const ExportSource& source, int kind);

// Writes a kind's file; false, after telling the user, when it cannot be
// written.
bool exportToFile(const ExportSource& source, UserInterface& ui, int kind, const std::filesystem::path& path);

// The export window's export button: every kind whose box holds a path,
// in kind order; "Export Complete!" when every file was written.
bool exportChosenFiles(const ExportSource& source, UserInterface& ui,
                       const std::array<std::u16string, ListKindCount>& files);

// The list file and the 23 files it names, beside it; nothing of the set
// when the list file cannot be written.
bool exportToFileList(const ExportSource& source, UserInterface& ui, const std::filesystem::path& listFile);

// The export window's list button: the list file chosen and the question
// confirmed, then the set written and "Export Complete!" when every file
// was. Nothing when the user cancels; false then and after a failure.
bool askExportListFile(const ExportSource& source, UserInterface& ui);

} // namespace qm::csv
