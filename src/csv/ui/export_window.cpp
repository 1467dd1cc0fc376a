/*
 * Builds the modal export window on the shared CSV files window. Either button runs its export
 * inside whileRunning and closes the window with accept() only when that call returns true.
 */
#include "csv/ui/export_window.h"

#include "csv/csv_export.h"
#include "csv/file_choice.h"

#include <QPushButton>

namespace qm::csv {
namespace {

// The names and caption keys handed to the base window: the form first, then its two buttons.
const CsvFilesWindow::Design ExportDesign{
    "Frm_Export", langKey(29130), "Command1", langKey(29131), "Command_Export", langKey(29132),
};

} // namespace

ExportWindow::ExportWindow(ProgramContext& ctx, UserInterface& ui, HelpTipRequests& tips, QWidget* parent)
    : CsvFilesWindow(ctx, tips, ExportDesign, parent), ui_(ui)
{
    connect(startButton_, &QPushButton::clicked, this, [this] {
        // The export source is built again on each click from the current context and texts, so
        // each run sees the data as it stands then.
        if (whileRunning([&] { return exportChosenFiles(exportSourceOf(ctx_, texts_), ui_, chosenFiles()); }))
            accept();
    });
    connect(listButton_, &QPushButton::clicked, this, [this] {
        if (whileRunning([&] { return askExportListFile(exportSourceOf(ctx_, texts_), ui_); }))
            accept();
    });
}

// The base window's file-picker hook, answered by the export file dialog for the given list kind.
std::optional<std::u16string> ExportWindow::chooseFile(int kind) { return chooseExportFile(ui_, texts_, kind); }

} // namespace qm::csv
