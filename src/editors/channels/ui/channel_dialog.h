#pragma once
// "Frm_X_CH", the channel dialog: the channel model (channel_editor.h) in a
// record window. Its widgets are built by walking the control tables of
// channel_controls.h: each box (the name row, the settings panel, the
// digital and the analog box) is a grid whose rows follow the designed
// tops and whose columns follow the designed lefts, every list and text box
// with its label to its left, check boxes sharing a row side by side.
// Every control carries its design tag for the help tips; the window shows
// the form's tip "FrmChannelInformation".

#include "editors/channels/channel_editor.h"
#include "program/ui/record_window.h"

namespace qm {

class HelpTipRequests;

class ChannelDialog final : public RecordDialog {
public:
    ChannelDialog(ProgramContext& ctx, UserInterface& ui, HelpTipRequests& tips, ChannelEditorMemory& memory,
                  ContactPicker picker, QWidget* parent = nullptr);

    ChannelEditor& model() override { return model_; }
    void exec(RecordEditFrame& frame) override;
    void close() override;

    RecordWindow& window() { return window_; }

private:
    void build();

    ChannelEditor model_;
    ProgramLangTexts texts_;
    RecordWindow window_;
};

} // namespace qm
