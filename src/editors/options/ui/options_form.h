#pragma once
// "FrmOptSetting", the optional settings window: 17 pages of choices, text
// boxes and tone frames, built by walking the options tables. Its widgets
// mirror the options model; OK writes the model's working copy into the
// working data set, Cancel drops it. The window scrolls when the screen is
// too small for it.
//
// Controls carry their help key words as tags, each page "TAB" and its
// number, so that the help tips find them; the key functions' help
// sentences go to the quick-help text given.

#include "editors/options/options_model.h"

#include <QDialog>

#include <array>
#include <functional>
#include <string_view>

class QComboBox;
class QGroupBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace qm {

struct ProgramContext;
class HelpTipRequests;
class LangTexts;
class PageTabs;
class QtToneSink;

class OptionsForm : public QDialog {
    Q_OBJECT
public:
    OptionsForm(ProgramContext& ctx, const LangTexts& texts, HelpTipRequests& tips,
                std::function<void(std::u16string_view)> quickHelp, QWidget* parent = nullptr);
    ~OptionsForm() override;

    const OptionsModel& model() const { return model_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildPage(int page);
    void addChoice(QGridLayout& grid, int row, int n);
    QLabel* newCaption(LangKey key, const QString& name) const;
    QLineEdit* newBox(BoxId box, std::u16string_view tag);
    QWidget* buildCells();
    QGroupBox* buildToneFrame(int frame);

    void showModel();
    void boxLeft(BoxId box, Qt::FocusReason reason);
    bool cellKey(int cell, const QString& typed);
    void focusLater(QWidget* target);
    void play(int frame);

    const LangTexts& texts_;
    OptionsModel model_;
    QtToneSink* sink_ = nullptr;

    PageTabs* tabs_ = nullptr;
    QPushButton* ok_ = nullptr;
    QGroupBox* bluetooth_ = nullptr;
    QTimer* nextCell_ = nullptr;
    int nextCellIndex_ = 0;
    std::array<QComboBox*, OptionElementCount> combos_{};
    std::array<QLabel*, OptionElementCount> captions_{};
    std::array<QLabel*, OptionElementCount> notes_{};
    std::array<std::uint32_t, OptionElementCount> shownRevision_{};
    std::array<QLineEdit*, BoxCount> boxes_{};
    std::array<QLabel*, LimitBoxCount> limitCaptions_{};
    std::array<QPushButton*, ToneFrameCount> playButtons_{};
};

} // namespace qm
