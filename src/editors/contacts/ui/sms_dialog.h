#pragma once
// "Frm_X_SMS", the prepared SMS dialog: the SMS model (sms_editor.h) in a
// record window, one box of several lines under its label. Enter in the box
// starts a new line and never presses OK.

#include "editors/contacts/sms_editor.h"
#include "program/ui/record_window.h"

namespace qm {

class HelpTipRequests;

class SmsDialog final : public RecordDialog {
public:
    SmsDialog(ProgramContext& ctx, HelpTipRequests& tips, QWidget* parent = nullptr);

    SmsEditor& model() override { return model_; }
    void exec(RecordEditFrame& frame) override;
    void close() override;

    RecordWindow& window() { return window_; }

private:
    SmsEditor model_;
    ProgramLangTexts texts_;
    RecordWindow window_;
};

} // namespace qm
