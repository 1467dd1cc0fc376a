#pragma once
// "Frm_Conflict", the conflict window (modal): the conflicts an import run
// found, one row each, under one header. It only reports; its one button
// closes it. Entries are shown as plain text.

#include <QDialog>

#include <string>
#include <vector>

namespace qm {

struct ProgramContext;
class HelpTipRequests;

namespace csv {

class ConflictWindow : public QDialog {
    Q_OBJECT
public:
    ConflictWindow(const ProgramContext& ctx, HelpTipRequests& tips, const std::vector<std::u16string>& conflicts,
                   QWidget* parent = nullptr);
};

} // namespace csv
} // namespace qm
