#pragma once
// "FrmSpecial", the 5-tone window's special call dialog: the kind of code,
// the entry it goes to (for the encode list), and the fields of the kind
// chosen (data: ID and message; "ANI": ID and separator). OK hands the
// composed code to the host (five_tone_call_codes.h); a refused OK says why and
// puts the focus into the ID box. Each opening starts afresh.

#include "editors/signalling/five_tone_call_codes.h"

#include <QDialog>

#include <array>

class QComboBox;
class QGroupBox;
class QLineEdit;

namespace qm {

struct ProgramContext;
class UserInterface;

class SpecialCallDialog : public QDialog {
    Q_OBJECT
public:
    SpecialCallDialog(const ProgramContext& ctx, const LangTexts& texts, UserInterface& ui, SpecialCallHost& host,
                      SpecialCallTarget target, QWidget* parent = nullptr);

private:
    QLineEdit* newIdBox(int box);
    void showKind();
    void leaveId(int box);
    void commit();

    SpecialCallModel model_;
    UserInterface& ui_;
    QComboBox* kind_ = nullptr;
    QComboBox* separator_ = nullptr;
    QGroupBox* dataFrame_ = nullptr;
    QGroupBox* aniFrame_ = nullptr;
    std::array<QLineEdit*, 2> ids_{};
};

} // namespace qm
