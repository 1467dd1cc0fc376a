#pragma once
// "FrmDTMF", the DTMF settings window (help tag "FrmDTMFSetting"): on the
// left the timing and signalling choices, the own ID, the two ticks and
// the PTT ID, kill and stun codes; on the right the 16 encode IDs and the
// button that composes a special code for the code box that last had the
// focus. Its widgets mirror the DTMF model. OK refuses equal kill and stun
// codes with a message; otherwise it writes the model's copy into the
// working data set, repairs the references into the signalling lists and
// hands the grids that changed to `refill`. Cancel writes nothing.

#include "codeplug/grid_refills.h"
#include "editors/signalling/dtmf_model.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace qm {

struct ProgramContext;
class HelpTipRequests;
class LangTexts;
class UserInterface;

class DtmfForm : public QDialog {
    Q_OBJECT
public:
    DtmfForm(ProgramContext& ctx, const LangTexts& texts, UserInterface& ui, HelpTipRequests& tips,
             std::function<void(GridRefills)> refill, QWidget* parent = nullptr);
    ~DtmfForm() override;

    const DtmfModel& model() const { return model_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildSettings();
    QWidget* buildEncodeFrame();
    QLineEdit* newCodeBox(int box);
    void showModel();
    void openSpecialCode();
    void ok();

    ProgramContext& ctx_;
    const LangTexts& texts_;
    UserInterface& ui_;
    std::function<void(GridRefills)> refill_;
    DtmfModel model_;
    std::array<QComboBox*, DtmfChoiceCount> choices_{};
    std::array<QLineEdit*, CodeBoxCount> codes_{};
    QLineEdit* ownId_ = nullptr;
    QCheckBox* sideTone_ = nullptr;
    QCheckBox* pttId_ = nullptr;
};

} // namespace qm
