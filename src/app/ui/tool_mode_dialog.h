#pragma once
// "Frm_ToolMode", the mode dialog: whether names must be unique
// ("SameName" 0) or may repeat where the checks allow it (1). OK stores the
// choice and writes it to the user settings; Cancel stores nothing.

#include <QDialog>

namespace qm {

struct ProgramContext;
class HelpTipRequests;

class ToolModeDialog : public QDialog {
    Q_OBJECT
public:
    ToolModeDialog(ProgramContext& ctx, HelpTipRequests& tips, QWidget* parent = nullptr);
};

} // namespace qm
