#pragma once
// The small dialog of Tools > Zone hide and Channel alias: two choices in a
// frame, "All UNChecked" chosen when it opens, and Ok, which sets the flag
// of every record in use by the choice and closes. Closing the window
// changes nothing.

#include "editors/channels/flag_switches.h"

#include <QDialog>

class QRadioButton;

namespace qm {

class LangTexts;

class FlagSwitchDialog final : public QDialog {
public:
    FlagSwitchDialog(DataSet& data, FlagSwitch which, const LangTexts& texts, QWidget* parent = nullptr);

private:
    QRadioButton* allChecked_ = nullptr;
};

} // namespace qm
