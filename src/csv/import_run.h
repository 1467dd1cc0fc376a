#pragma once
// One import run: the import copies of the 23 list kinds, which the files
// of the run fill, the reference records beside them, the column map of
// the file being read and the flags of the run. The working data set is
// not touched while files are read; at the end of a run that nothing
// stopped, the run's end moves the copies into it.
//
// Two seams belong to the steps after reading:
//   checkLine  runs before the cells of a data line are stored (not for
//              the received contacts): it may change the cells (renaming a
//              duplicate name) or stop the run by giving false;
//   endRun     runs once every file of the run was read: it commits the
//              import copies and re-links the references.
// Either may be empty: lines are stored as read, and a run ends with the
// copies filled and the working data set as it was.

#include "codeplug/data_set.h"
#include "csv/import_refs.h"
#include "csv/list_kinds.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace qm {
struct ProgramContext;
class LangTexts;
class UserInterface;
} // namespace qm

namespace qm::csv {

class ImportRun;
class ImportConflictCheck;

// A data line about to be stored: its kind, its record number and its
// cells, each with the column id its header cell named (-1 none, 0 the
// record-number column).
struct LineToStore {
    int kind;
    std::int32_t record;
    std::span<const std::int16_t> columnIds;
    std::span<std::u16string> cells;
};

struct ImportSeams {
    std::function<bool(ImportRun&, LineToStore&)> checkLine;
    std::function<void(ImportRun&)> endRun;
};

// The user's answers to the conflict questions of a run.
struct ConflictAnswers {
    bool stopConflictShown = false;
    bool duplicateAsked = false;
    int duplicateChoice = 0;  // 0 not asked, 1 rename duplicates, 2 keep them
};

class ImportRun {
public:
    ImportRun(ProgramContext& ctx, const LangTexts& texts, UserInterface& ui, ImportSeams seams = {});
    ~ImportRun();

    ProgramContext& context;
    const LangTexts& texts;
    UserInterface& ui;
    ImportSeams seams;

    // The import copies: each kind's records in the layout of the working
    // data set.
    DataSet& copies() { return *copies_; }
    const DataSet& copies() const { return *copies_; }
    ImportRefs refs;

    // A kind whose file's header was recognised and whose copy was
    // cleared and refilled in this run.
    std::array<bool, ListKindCount> importedKinds{};
    // The same-name option, read once when the run starts.
    bool sameName = false;
    ConflictAnswers answers;
    // The conflicts found in this run, in the order found (at most 10,000),
    // and the check that finds them, made by the line seam.
    std::vector<std::u16string> conflicts;
    std::unique_ptr<ImportConflictCheck> conflictCheck;
    // How often each kind's copy was cleared: a new count is a new file.
    std::array<int, ListKindCount> clearings{};
    // The receive group list file being read has the extended header.
    bool groupListExtendedHeader = false;
    // The column id of each considered header cell of the file being read.
    std::vector<std::int16_t> columnMap;

    // A new run: no kind imported, no question answered, no conflict
    // found, the same-name option read.
    void start();
    // Every kind's copy cleared; the copies of the APRS settings, position
    // zones and keys, which no clearing empties, taken from the working
    // data set.
    void resetCopies();
    // A kind's copy and its reference records cleared (kinds 19..22 keep
    // theirs).
    void clearList(int kind);

private:
    std::unique_ptr<DataSet> copies_;
};

} // namespace qm::csv
