#include "csv/ui/import_window.h"

#include "csv/csv_import.h"
#include "csv/file_choice.h"

#include <QPushButton>

namespace qm::csv {
namespace {

const CsvFilesWindow::Design ImportDesign{
    "Frm_Import", langKey(29100), "CommandButton1", langKey(29101), "Command_Import", langKey(29102),
};

} // namespace

ImportWindow::ImportWindow(ProgramContext& ctx, UserInterface& ui, HelpTipRequests& tips, ImportSeams seams,
                           std::function<void()> refreshGrid, QWidget* parent)
    : CsvFilesWindow(ctx, tips, ImportDesign, parent),
      ui_(ui),
      seams_(std::move(seams)),
      refreshGrid_(std::move(refreshGrid))
{
    connect(startButton_, &QPushButton::clicked, this, [this] {
        ImportRun run(ctx_, texts_, ui_, seams_);
        finish(whileRunning([&] { return importChosenFiles(run, chosenFiles()); }) == RunResult::Completed);
    });
    connect(listButton_, &QPushButton::clicked, this, [this] {
        ImportRun run(ctx_, texts_, ui_, seams_);
        RunResult result = RunResult::Stopped;
        if (whileRunning([&] { return askImportListFile(run, result); }))
            finish(result == RunResult::Completed);
    });
}

std::optional<std::u16string> ImportWindow::chooseFile(int kind) { return chooseImportFile(ui_, texts_, kind); }

void ImportWindow::finish(bool completed)
{
    if (!completed)
        return;
    listImported_ = true;
    if (refreshGrid_)
        refreshGrid_();
    accept();
}

} // namespace qm::csv
