#pragma once
// "FrmAlert", the alert settings window (help tag "FrmAlarmSetting"): the
// analog alarm top left, the digital alarm with the number it calls beside
// it, the work-alone timer below the analog alarm and the man-down switch
// and delay beside that. Its widgets mirror the alert model; OK writes the
// alert record and the two man-down options into the working data set,
// Cancel writes nothing.

#include "editors/signalling/alert_model.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;

namespace qm {

struct ProgramContext;
class HelpTipRequests;
class LangTexts;

class AlertForm : public QDialog {
    Q_OBJECT
public:
    AlertForm(ProgramContext& ctx, const LangTexts& texts, HelpTipRequests& tips, QWidget* parent = nullptr);

    const AlertModel& model() const { return model_; }

private:
    QGroupBox* buildGroup(AlertGroup group, LangKey caption, std::u16string_view helpTag);
    void addChoice(const AlertChoiceSpec& spec, QGridLayout& grid, int row);
    void orderTabs();
    void showModel();

    ProgramContext& ctx_;
    const LangTexts& texts_;
    AlertModel model_;
    std::array<QComboBox*, AlertChoiceCount> choices_{};
    QLineEdit* targetNumber_ = nullptr;
    QCheckBox* receiveAlarms_ = nullptr;
    QCheckBox* manDown_ = nullptr;
};

} // namespace qm
