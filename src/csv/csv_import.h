#pragma once
// The import of CSV files into the import copies of a run (import_run.h).
//
// A run takes one file per chosen list kind, or the (kind, file) pairs of
// a list file. Each file's header line names its columns; a recognised
// header clears the kind's copy, and every data line is split into cells
// and stored cell by cell, into the record its record-number cell names
// (else the line's position). The digital contacts and the received
// contacts also read contact downloads (".cgi"), and the received contacts
// headerless files of seven columns.
//
// A run is all or nothing: the first error of any file (a file that
// cannot be read, a header that names no column of its kind, a line of
// more than 300 cells or longer than any list's line, a cell that cannot
// be stored, a record number outside the list, a cut 7-field record) is
// reported with the file's kind, path, line and column, and ends the run;
// the working data set stays as it was. So does a stop by the line check,
// and a file larger than any list, which is refused unread with its path.
// Files are read a line at a time.

#include "csv/import_run.h"

#include <array>
#include <filesystem>
#include <string>

namespace qm::csv {

// What the import window's file boxes hold, by list kind; an empty box
// leaves its kind out.
using ChosenFiles = std::array<std::u16string, ListKindCount>;

enum class RunResult { Completed, Stopped };

// The run of the chosen files: every chosen file in kind order, then the
// run's end and "Import Complete!". With no file chosen only the message.
RunResult importChosenFiles(ImportRun& run, const ChosenFiles& files);

// The run of a list file's pairs, the CSV files lying beside the list
// file. A list file that cannot be read, holds fewer pairs than it counts
// or names a file outside its folder ends the run with
// "ImportFromFileListError"; one larger than any list file with the
// message that says so.
RunResult importListFile(ImportRun& run, const std::filesystem::path& listFile);

// The import window's list button: the list file chosen, the question
// confirmed, then the run; false when the user cancelled either.
bool askImportListFile(ImportRun& run, RunResult& result);

} // namespace qm::csv
