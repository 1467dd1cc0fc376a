#pragma once
// Name and ID conflicts inside the files of an import run. Before the
// cells of a data line are stored, its name cell is checked against the
// records already read into the kind's import copy (channels, radio IDs,
// zones, scan lists and digital contacts; channel and contact names not
// with the same-name option), and a contact's ID cell against the IDs of
// the contacts read. A duplicate ID stops the run; on the first duplicate
// name the user stops the run, or has this and every later duplicate
// renamed with a number, or kept. Every conflict found becomes an entry of
// the run's conflict list.
//
// The check looks names and IDs up in indexes of the import copy kept in
// step with it line by line, and finds the first record in index order
// that holds the name or ID, the record the line is about to fill
// included.

#include "csv/import_run.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qm::csv {

inline constexpr std::size_t MaxImportConflicts = 10000;

enum ConflictCode : int { NoConflict = 0, DuplicateId = 1, DuplicateName = 2, KeepOrRename = 3 };

// "Duplicate name,Channels:A(No.3,No.1)": the conflict, the kind, the name
// as the file gave it, the line's record number and the earlier record's.
std::u16string getConflictEntryText(const LangTexts& texts, int code, int kind, std::int32_t record, int earlier,
                                    std::u16string_view name);
// The message of a conflict: the duplicate ID message, the first question
// of a duplicate name (go on?) and the second (rename or keep?).
std::u16string getConflictMessage(const LangTexts& texts, int code);

class ImportConflictCheck {
public:
    explicit ImportConflictCheck(ImportRun& run) : run_(run) {}

    // The line seam: every cell checked in cell order, the questions
    // asked, duplicate names renamed when so chosen; false stops the run.
    bool checkLine(LineToStore& line);

    // The conflict code of one cell of a line about to fill record (1-based);
    // a conflict is entered in the run's list.
    int check(int kind, std::int32_t record, std::int16_t columnId, std::u16string_view cell);
    // A name that no record in use of the kind's copy carries, by the
    // numbering rule: the name's last digits replaced by 1, 2, ... (a name
    // without a last digit gets one), its first characters dropped, one
    // per attempt, while it is over 16 bytes in the system code page.
    std::u16string uniqueName(int kind, std::u16string_view name);
    bool isNameFree(int kind, std::u16string_view name);

private:
    // Where the numbering of one name stands.
    struct Numbering {
        std::u16string attempt;
        std::size_t digits = 1;
        std::int64_t number = 1;
    };
    // The names (and for contacts the IDs) of a kind's copy.
    struct Table {
        int clearing = -1;
        std::vector<std::u16string> names;  // the name of each record in use, as indexed
        std::vector<bool> used;
        std::vector<std::int32_t> ids;
        std::unordered_map<std::u16string, std::set<int>> byName;
        std::unordered_map<std::int32_t, std::set<int>> byId;
        // Per stem and number width, the first number not known to be
        // taken: the k-th duplicate of a name does not try 1 to k again.
        std::unordered_map<std::u16string, std::int64_t> takenUpTo;
        int pending = -1;  // the record the last line filled, read again at the next check
    };

    static void nextAttempt(Numbering& n, int codePage);
    Table& table(int kind);
    void refresh(int kind, Table& t, int index);
    bool askDuplicateName();

    ImportRun& run_;
    std::unordered_map<int, Table> tables_;
};

// The run's line seam: the run's conflict check, made when its first line
// is checked.
bool checkImportLine(ImportRun& run, LineToStore& line);

} // namespace qm::csv
