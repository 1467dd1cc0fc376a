#pragma once
// "Frm_Font", the font dialog: the screen's font families in an editable
// list, starting with the user-interface font. Typing selects the listed
// font of that name in any letter case. OK with a font selected makes it the
// user-interface font, for this and later runs; OK without one, and Cancel,
// change nothing.

#include <QDialog>

#include <string>
#include <vector>

class QComboBox;

namespace qm {

struct ProgramContext;
class HelpTipRequests;

class FontDialog : public QDialog {
    Q_OBJECT
public:
    FontDialog(ProgramContext& ctx, HelpTipRequests& tips, QWidget* parent = nullptr);

    // A font was chosen (OK with a selection).
    bool changed() const { return changed_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void selectByText();

    std::vector<std::u16string> families_;
    QComboBox* fonts_ = nullptr;
    int selected_ = -1;
    bool changed_ = false;
};

} // namespace qm
