/*
 * Builds the import window on the shared CSV files window. Each click creates a fresh ImportRun
 * and runs it inside whileRunning. finish() then records whether the run completed and offers the
 * conflict window when the run's answers show conflicts arose. A completed run also refreshes the
 * grid and accepts the dialog; a stopped run leaves the window open for another try.
 */
#include "csv/ui/import_window.h"

#include "common/user_interface.h"
#include "csv/csv_import.h"
#include "csv/file_choice.h"
#include "csv/ui/conflict_window.h"
#include "program/ui/form_texts.h"

#include <QPushButton>

namespace qm::csv {
namespace {

constexpr auto ShowConflictsQuestion = langKey(99011);

const CsvFilesWindow::Design ImportDesign{
    "Frm_Import", langKey(29100), "CommandButton1", langKey(29101), "Command_Import", langKey(29102),
};

} // namespace

ImportWindow::ImportWindow(ProgramContext& ctx, UserInterface& ui, HelpTipRequests& tips, ImportSeams seams,
                           std::function<void()> refreshGrid, QWidget* parent)
    : CsvFilesWindow(ctx, tips, ImportDesign, parent),
      ui_(ui),
      tips_(tips),
      seams_(std::move(seams)),
      refreshGrid_(std::move(refreshGrid))
{
    connect(startButton_, &QPushButton::clicked, this, [this] {
        // A new run per click, so answers and conflicts never carry over from an earlier try.
        ImportRun run(ctx_, texts_, ui_, seams_);
        // finish is called for every start click, completed or not, so conflicts met by a stopped
        // run are still offered.
        finish(run, whileRunning([&] { return importChosenFiles(run, chosenFiles()); }) == RunResult::Completed);
    });
    connect(listButton_, &QPushButton::clicked, this, [this] {
        ImportRun run(ctx_, texts_, ui_, seams_);
        // Starts as Stopped, so if askImportListFile leaves result unset, the run counts as not
        // completed.
        RunResult result = RunResult::Stopped;
        // The returned flag decides whether finish runs at all; result separately reports whether
        // the import completed.
        if (whileRunning([&] { return askImportListFile(run, result); }))
            finish(run, result == RunResult::Completed);
    });
}

std::optional<std::u16string> ImportWindow::chooseFile(int kind) { return chooseImportFile(ui_, texts_, kind); }

void ImportWindow::finish(const ImportRun& run, bool completed)
{
    if (completed)
        listImported_ = true;
    // The conflict offer comes before the completed test, so it also follows a stopped run.
    askShowConflicts(run);
    if (!completed)
        return;
    // The grid callback may be empty and is then skipped.
    if (refreshGrid_)
        refreshGrid_();
    accept();
}

void ImportWindow::askShowConflicts(const ImportRun& run)
{
    // Offers the conflict window only when the run showed a stop-on-conflict message or asked
    // about a duplicate.
    if (!run.answers.stopConflictShown && !run.answers.duplicateAsked)
        return;
    if (ui_.message(texts_.text(ShowConflictsQuestion), Buttons::YesNo, Icon::Question) != Answer::Yes)
        return;
    ConflictWindow window(ctx_, tips_, run.conflicts, this);
    // Gives the conflict window the form font before it is shown modally.
    setFormFont(window, ctx_);
    window.exec();
}

} // namespace qm::csv
