#pragma once
// "Frm_X_EMG_Code" and "Frm_x_ARC4", the AES and ARC4 key dialogs: the key
// model (key_editor.h) in a record window, the key number above the key box
// and the "Show key" box below it. The key number is chosen from its list
// only: keys typed on the list do nothing, but Escape leaves the dialog.
// Neither shows a help tip of its own.

#include "editors/contacts/key_editor.h"
#include "program/program_lang_texts.h"
#include "program/ui/record_window.h"

namespace qm {

class HelpTipRequests;
struct ProgramContext;

class KeyDialog final : public RecordDialog {
public:
    KeyDialog(KeyKind kind, ProgramContext& ctx, UserInterface& ui, HelpTipRequests& tips, QWidget* parent = nullptr);

    KeyEditor& model() override { return model_; }
    void exec(RecordEditFrame& frame) override;
    void close() override;

    RecordWindow& window() { return window_; }

private:
    ProgramLangTexts texts_;
    KeyEditor model_;
    RecordWindow window_;
};

} // namespace qm
