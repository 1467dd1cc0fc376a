#pragma once
// "Frm_TxAlias", the talker alias dialog (the talker alias page of the
// settings tree): the talker alias model (talker_alias_editor.h) in a
// record window without Prev and Next, its help tip "FRMTalkAlias".

#include "editors/contacts/talker_alias_editor.h"
#include "program/program_lang_texts.h"
#include "program/ui/record_window.h"

namespace qm {

class HelpTipRequests;
struct ProgramContext;

class TalkerAliasDialog final : public RecordDialog {
public:
    TalkerAliasDialog(ProgramContext& ctx, HelpTipRequests& tips, QWidget* parent = nullptr);

    TalkerAliasEditor& model() override { return model_; }
    void exec(RecordEditFrame& frame) override;
    void close() override;

    RecordWindow& window() { return window_; }

private:
    ProgramLangTexts texts_;
    TalkerAliasEditor model_;
    RecordWindow window_;
};

} // namespace qm
