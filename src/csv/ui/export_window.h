#pragma once
// "Frm_Export", the export window (modal): a file per list kind to write,
// or a list file with every list beside it. It closes once everything
// chosen was written.

#include "csv/ui/csv_files_window.h"

namespace qm {

class UserInterface;

namespace csv {

class ExportWindow : public CsvFilesWindow {
    Q_OBJECT
public:
    ExportWindow(ProgramContext& ctx, UserInterface& ui, HelpTipRequests& tips, QWidget* parent = nullptr);

private:
    std::optional<std::u16string> chooseFile(int kind) override;

    UserInterface& ui_;
};

} // namespace csv
} // namespace qm
