#pragma once
// "Frm_AutoTest", the production window of the factory test mode (Help >
// Production File): 18 boxes choose the record kinds whose units enter the
// production map, and Export writes the production file
// (radio/image/production_file.h). While the window is open, block marking
// is in production mode.

#include "radio/image/production_file.h"

#include <QDialog>

#include <memory>

class QCheckBox;

namespace qm {

class HelpTipRequests;

class AutoTestDialog : public QDialog {
    Q_OBJECT
public:
    AutoTestDialog(ProgramContext& ctx, BlockMarkingState& marking, UserInterface& ui, HelpTipRequests& tips,
                   QWidget* parent = nullptr);
    ~AutoTestDialog() override;

    // Closing by any means returns marking to the transfer plan.
    void done(int result) override;

private:
    void exportFile();

    ProgramContext& ctx_;
    BlockMarkingState& marking_;
    UserInterface& ui_;
    std::array<QCheckBox*, AutoTestBoxCount> boxes_{};
};

} // namespace qm
