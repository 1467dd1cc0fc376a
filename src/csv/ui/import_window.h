#pragma once
// "Frm_Import", the import window (modeless): a file per list kind to
// import, or a list file. A run that found conflicts offers the conflict
// window, whether it completed or stopped. A run that completes closes the
// window and refreshes the main window's grid; a stopped run leaves it
// open for another try.

#include "csv/import_run.h"
#include "csv/ui/csv_files_window.h"

#include <functional>

namespace qm {

class UserInterface;

namespace csv {

class ImportWindow : public CsvFilesWindow {
    Q_OBJECT
public:
    ImportWindow(ProgramContext& ctx, UserInterface& ui, HelpTipRequests& tips, ImportSeams seams,
                 std::function<void()> refreshGrid, QWidget* parent = nullptr);

    // A run of this window completed.
    bool listImported() const { return listImported_; }

private:
    std::optional<std::u16string> chooseFile(int kind) override;
    void finish(const ImportRun& run, bool completed);
    void askShowConflicts(const ImportRun& run);

    UserInterface& ui_;
    HelpTipRequests& tips_;
    ImportSeams seams_;
    std::function<void()> refreshGrid_;
    bool listImported_ = false;
};

} // namespace csv
} // namespace qm
