#pragma once
// "Frm_APRS", the APRS settings window of the page tree: the transmit
// intervals, fixed beacon, altitude and display time at the top left, the
// beacon position in decimal degrees below (the degrees-and-minutes page
// is kept filled but cannot be chosen), the eight digital report rows and
// the eight analog report frequencies on the right, and the analog beacon
// across the bottom with the call-sign list and the received packet types.
// Its widgets mirror the APRS settings model, which edits a copy of the
// working record: OK stores the copy, the altitude unit into the run and
// mysetup.ini; Cancel and the close box store nothing.

#include "aprs/aprs_settings_model.h"

#include <QDialog>

#include <array>
#include <map>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabWidget;
class QTableWidget;

namespace qm {

struct ProgramContext;
class CellOverlay;
class HelpTipRequests;
class LangTexts;
class UserInterface;

class AprsSettingsForm : public QDialog {
    Q_OBJECT
public:
    AprsSettingsForm(ProgramContext& ctx, const LangTexts& texts, UserInterface& ui, HelpTipRequests& tips,
                     QWidget* parent = nullptr);
    ~AprsSettingsForm() override;

    const AprsSettingsModel& model() const { return model_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildTopLeft();
    QWidget* buildPosition();
    QWidget* buildDigital();
    QWidget* buildFrequencies();
    QWidget* buildAnalog();
    QWidget* buildCallGrid();
    // The cell editors, once the grid is in the window.
    void addCallEditors();
    QComboBox* newList(int list, int element);
    QLineEdit* newTextBox(int box, const QString& name);
    void leave(int box);
    void openCell(int row, int column);
    // Enter in a cell editor: the value stored, the grid's next cell.
    void enterInCell();
    void showCalls();
    void showModel();
    void ok();

    ProgramContext& ctx_;
    const LangTexts& texts_;
    UserInterface& ui_;
    AprsSettingsModel model_;
    std::map<QComboBox*, int> lists_;  // each list and the model's list it shows
    std::map<int, QLineEdit*> boxes_;
    std::array<QComboBox*, DigitalRows> channels_{};
    std::array<QComboBox*, DigitalRows> slots_{};
    std::array<QCheckBox*, 9> rxTypes_{};
    QTabWidget* position_ = nullptr;
    QTableWidget* calls_ = nullptr;
    QComboBox* onOffEditor_ = nullptr;
    QLineEdit* callEditor_ = nullptr;
    QComboBox* ssidEditor_ = nullptr;
    std::array<CellOverlay*, 3> overlays_{};
    int editRow_ = -1;
    int editColumn_ = -1;
};

} // namespace qm
