#pragma once
// "Frm_X_Contact", the digital contact dialog of the digital and the
// received contacts: the contact model (contact_editor.h) in a record
// window, its boxes and lists one per row from top to bottom, each with its
// label to its left. The window shows the form's tip "FrmContact".

#include "editors/contacts/contact_editor.h"
#include "program/ui/record_window.h"

namespace qm {

class HelpTipRequests;

class ContactDialog final : public RecordDialog {
public:
    ContactDialog(ProgramContext& ctx, HelpTipRequests& tips, QWidget* parent = nullptr);

    ContactEditor& model() override { return model_; }
    void exec(RecordEditFrame& frame) override;
    void close() override;

    RecordWindow& window() { return window_; }

private:
    ContactEditor model_;
    ProgramLangTexts texts_;
    RecordWindow window_;
};

} // namespace qm
