#pragma once
// "FrmModel", the model and band dialog: the band group and the band of the
// current data (app/band_choice.h) with the band's description. OK asks
// whether the data may be replaced; Yes makes the chosen band current and
// replaces the data with the defaults (the model stays). The dialog closes
// after the question whatever the answer.

#include "app/band_choice.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QPlainTextEdit;

namespace qm {

struct ProgramContext;
class HelpTipRequests;
class UserInterface;

class ModelDialog : public QDialog {
    Q_OBJECT
public:
    // newFileData replaces the data with the defaults and shows them.
    ModelDialog(ProgramContext& ctx, UserInterface& ui, HelpTipRequests& tips, std::function<void()> newFileData,
                QWidget* parent = nullptr);

private:
    void showChoice();
    void confirm();

    ProgramContext& ctx_;
    UserInterface& ui_;
    std::function<void()> newFileData_;
    BandChoice choice_;
    QComboBox* groups_ = nullptr;
    QComboBox* bands_ = nullptr;
    QPlainTextEdit* bandText_ = nullptr;
};

} // namespace qm
