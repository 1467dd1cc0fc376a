#pragma once
// "FrmLanguage", the language dialog: the five user-interface languages by
// their own names. OK makes the chosen one the language of this run (the
// next start chooses again); the caller then loads its help tips and shows
// the main window's texts again. Cancel changes nothing.

#include <QDialog>

namespace qm {

struct ProgramContext;
class HelpTipRequests;

class LanguageDialog : public QDialog {
    Q_OBJECT
public:
    LanguageDialog(ProgramContext& ctx, HelpTipRequests& tips, QWidget* parent = nullptr);
};

} // namespace qm
