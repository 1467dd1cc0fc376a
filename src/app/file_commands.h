#pragma once
// The File menu's commands on the data file: New, Open, Save and Save As,
// and the question that offers to save changed data before it is replaced
// (File > New, Program > Read). The main window runs them from its menu and
// tool bar; closing asks through isDataModified and save.

#include "app/program_context.h"
#include "app/user_interface.h"

#include <functional>

namespace qm {

// What the commands need of the main window.
struct FileCommandHooks {
    // Shows the whole working data set again, the caption with the current
    // file's name included (ShowListByData).
    std::function<void()> showListByData;
};

class FileCommands {
public:
    FileCommands(ProgramContext& ctx, UserInterface& ui, FileCommandHooks hooks = {});

    // IsDataModified on the program's two data sets.
    bool isDataModified() const;

    // The save question: when the data changed, the language text MSG/9001
    // with Yes, No and Cancel; Yes saves first. The command that asks goes
    // on whatever the answer.
    void offerToSave();

    // File > New: the save question, the question OTHER/99112 (left out for
    // Set > Initialization), then the default code plug (NewFileData).
    void newFile(bool skipConfirm = false);

    // File > Open: with changed data the question OTHER/99115 (Yes saves
    // first, Cancel ends), then a data file chosen by the user. A ".rdt"
    // file (in any case) becomes the current file and the last file of the
    // next start; any other one names the current file after it with the
    // extension ".rdt". A file that does not load changes neither.
    void open();

    // File > Save: Save As while the data has no file of its own; else the
    // file name and OTHER/99114, and OK saves. True when the data was saved.
    bool save();

    // File > Save As: a file chosen by the user becomes the current file
    // and is saved; true when saved. A failed save keeps the former name.
    bool saveAs();

private:
    // SaveCurrentFile: saves to the current file and makes it the last file
    // of the next start.
    bool saveCurrentFile();
    std::u16string filter(bool withDcf) const;

    ProgramContext& ctx_;
    UserInterface& ui_;
    FileCommandHooks hooks_;
};

} // namespace qm
