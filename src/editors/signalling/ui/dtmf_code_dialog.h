#pragma once
// "FrmDTMFSpecial", the small dialog of the DTMF window that composes a
// special code of the kind "ANI": the user types the called party's code
// (up to three digits, filled up with "0" when the box is left); OK hands
// it to the DTMF window, which puts the composed code into the code box
// that last had the focus. Each opening starts from "000". No help tips.

#include <QDialog>

#include <string>

class QLineEdit;

namespace qm {

struct ProgramContext;
class LangTexts;

class DtmfSpecialDialog : public QDialog {
    Q_OBJECT
public:
    DtmfSpecialDialog(const ProgramContext& ctx, const LangTexts& texts, QWidget* parent = nullptr);

    // The called code as OK takes it: filled up with "0" to three digits.
    std::u16string calledCode() const;

private:
    QLineEdit* called_ = nullptr;
};

} // namespace qm
