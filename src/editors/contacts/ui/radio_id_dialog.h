#pragma once
// "Frm_X_Person", the radio ID dialog: the radio ID model
// (radio_id_editor.h) in a record window, the ID above the name. It shows
// no help tip of its own.

#include "editors/contacts/radio_id_editor.h"
#include "program/ui/record_window.h"

namespace qm {

class HelpTipRequests;

class RadioIdDialog final : public RecordDialog {
public:
    RadioIdDialog(ProgramContext& ctx, HelpTipRequests& tips, QWidget* parent = nullptr);

    RadioIdEditor& model() override { return model_; }
    void exec(RecordEditFrame& frame) override;
    void close() override;

    RecordWindow& window() { return window_; }

private:
    RadioIdEditor model_;
    ProgramLangTexts texts_;
    RecordWindow window_;
};

} // namespace qm
