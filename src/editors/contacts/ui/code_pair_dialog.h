#pragma once
// "Frm_X_EMG_Code1", the code pair dialog: the code pair model
// (code_pair_editor.h) in a record window, the first code above the
// second. It shows no help tip of its own.

#include "editors/contacts/code_pair_editor.h"
#include "program/program_lang_texts.h"
#include "program/ui/record_window.h"

namespace qm {

class HelpTipRequests;
struct ProgramContext;

class CodePairDialog final : public RecordDialog {
public:
    CodePairDialog(ProgramContext& ctx, HelpTipRequests& tips, QWidget* parent = nullptr);

    CodePairEditor& model() override { return model_; }
    void exec(RecordEditFrame& frame) override;
    void close() override;

    RecordWindow& window() { return window_; }

private:
    ProgramLangTexts texts_;
    CodePairEditor model_;
    RecordWindow window_;
};

} // namespace qm
