#pragma once
// "Frm2Tone", the 2-tone settings window (help tag "Frm2ToneSetting"), in
// three pages: the encoder's times, side tone and the 24 encode entries;
// the single decode pair (switched off: the user cannot open it, but OK
// stores it); the 16 decode entries. Grid cells are edited in place by
// editors laid over them (CellOverlay): in the encode grid any move of the
// current cell opens the editor of the cell reached, in the decode grid a
// double-click or Enter does. Its widgets mirror the 2-tone model. OK
// writes the model's copies into the working data set, repairs the
// references into the signalling lists and hands the grids that changed
// to `refill`; Cancel writes nothing.

#include "codeplug/grid_refills.h"
#include "editors/signalling/two_tone_model.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTableWidget;
class QTabWidget;

namespace qm {

struct ProgramContext;
class CellOverlay;
class HelpTipRequests;
class LangTexts;

class TwoToneForm : public QDialog {
    Q_OBJECT
public:
    TwoToneForm(ProgramContext& ctx, const LangTexts& texts, HelpTipRequests& tips,
                std::function<void(GridRefills)> refill, QWidget* parent = nullptr);
    ~TwoToneForm() override;

    const TwoToneModel& model() const { return model_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildEncodePage();
    QWidget* buildPairPage();
    QWidget* buildDecodePage();
    QTableWidget* newGrid(const QString& name, int rows, const std::vector<LangKey>& titles,
                          const std::vector<int>& columnTwips);
    QLineEdit* newEditorBox(const QString& name, CellEditor editor, std::function<void()> enter);
    void openEncodeAt(int row, int column);
    void openDecodeAt(int row, int column);
    void moveEncodeTo(GridCell cell);
    void showModel();

    ProgramContext& ctx_;
    const LangTexts& texts_;
    std::function<void(GridRefills)> refill_;
    TwoToneModel model_;
    QTabWidget* tabs_ = nullptr;
    std::array<QComboBox*, TwoToneChoiceCount> choices_{};
    QCheckBox* sideTone_ = nullptr;
    std::array<QLineEdit*, 2> pairBoxes_{};
    QTableWidget* encodeGrid_ = nullptr;
    QTableWidget* decodeGrid_ = nullptr;
    std::array<QLineEdit*, CellEditorCount> editorBoxes_{};
    QComboBox* responseEditor_ = nullptr;
    std::array<CellOverlay*, CellEditorCount> overlays_{};
};

} // namespace qm
