#pragma once
// "FrmPassWord": asks for the radio's programming password. The entry is
// masked and starts empty; OK gives what was typed, trailing blanks
// removed; Cancel gives nothing. Nothing typed is kept by the window.

#include <QDialog>

#include <optional>
#include <string>

class QLineEdit;

namespace qm {

struct ProgramContext;

class FrmPassWord : public QDialog {
    Q_OBJECT
public:
    explicit FrmPassWord(const ProgramContext& ctx, QWidget* parent = nullptr);
    ~FrmPassWord() override;

    // Shows the prompt modally.
    std::optional<std::u16string> ask();

private:
    QLineEdit* entry_ = nullptr;
};

} // namespace qm
