#pragma once
// "Frm5Tone", the 5-tone settings window: the decode settings with the
// radio's own ID, the encode timing, the PTT ID start and end codes, the
// decode entry shown (of 16), the tone table of the standard chosen last,
// and the encode list of 100 entries, edited in place by editors laid over
// its cells (a double-click opens one). Three Special buttons open the
// special call dialog for an encode entry and the two PTT ID codes; the
// user tones button opens the user-defined tones. Its widgets mirror the
// 5-tone model. OK refuses clashing kill, stun and wake-up codes with
// their messages; otherwise it writes the model's copy into the working
// data set, repairs the references to its entries and hands the grids
// that changed to `refill`. Cancel and the title bar write nothing.
//
// The window scrolls its content when it does not fit the screen.

#include "codeplug/grid_refills.h"
#include "editors/signalling/five_tone_model.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace qm {

struct ProgramContext;
class CellOverlay;
class HelpTipRequests;
class LangTexts;
class UserInterface;

// Opens the special call dialog over the window for the target, modally;
// the dialog composes into the host.
using SpecialCallOpener = std::function<void(QWidget& parent, SpecialCallHost& host, SpecialCallTarget target)>;

class FiveToneForm : public QDialog {
    Q_OBJECT
public:
    // Without an opener the Special buttons stay disabled.
    FiveToneForm(ProgramContext& ctx, const LangTexts& texts, UserInterface& ui, HelpTipRequests& tips,
                 std::function<void(GridRefills)> refill, SpecialCallOpener openSpecial, QWidget* parent = nullptr);
    ~FiveToneForm() override;

    const FiveToneModel& model() const { return model_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildContent();
    // Special, User tones, OK and Cancel, below the controls.
    void addButtons(QHBoxLayout& buttons);
    QGroupBox* buildDecodeFrame();
    QGroupBox* buildEncodeFrame();
    QGroupBox* buildPttFrame(int k);
    QGroupBox* buildEntryFrame();
    QTableWidget* buildGrid();
    void buildEditors();
    QComboBox* newSettingChoice(int element);
    QLineEdit* newCodeBox(const QString& name, const TextRule& rule, std::function<bool(std::u16string)> set);
    void doubleClick(int row, int column);
    void enterIn(GridEditor editor);
    void openSpecial(SpecialCallTarget target);
    void openUserTones();
    void showModel();
    void ok();

    ProgramContext& ctx_;
    const LangTexts& texts_;
    UserInterface& ui_;
    std::function<void(GridRefills)> refill_;
    SpecialCallOpener openSpecial_;
    FiveToneModel model_;

    std::array<QComboBox*, FiveToneChoiceCount + 1> choices_{};  // elements 1..12
    QLineEdit* ownId_ = nullptr;
    std::array<QCheckBox*, DecodeDigitFlagCount> flags_{};
    QCheckBox* sideTone_ = nullptr;
    QCheckBox* showAnyId_ = nullptr;
    std::array<QLineEdit*, 2> pttCodes_{};
    std::array<QComboBox*, 2> pttStandards_{};
    std::array<QComboBox*, 2> pttPeriods_{};
    QGroupBox* entryFrame_ = nullptr;
    QComboBox* entry_ = nullptr;
    QComboBox* function_ = nullptr;
    QComboBox* response_ = nullptr;
    QLineEdit* decodeCode_ = nullptr;
    QLineEdit* decodeName_ = nullptr;
    QPlainTextEdit* table_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QLineEdit* codeEditor_ = nullptr;
    QComboBox* standardEditor_ = nullptr;
    QComboBox* periodEditor_ = nullptr;
    QLineEdit* nameEditor_ = nullptr;
    std::array<CellOverlay*, 5> overlays_{};  // by GridEditor
};

} // namespace qm
