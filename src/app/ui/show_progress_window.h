#pragma once
// "Frm_ShowProgress": the progress window of long local operations, shown
// without waiting over the main window: the operation's text, then the bar
// of the parts done and the bar of the current part's steps, both 0 to 100.
// The user cannot close it: it goes when the operation ends.

#include <QWidget>

class QLabel;
class QProgressBar;

namespace qm {

struct ProgramContext;

class ShowProgressWindow : public QWidget {
    Q_OBJECT
public:
    // Texts and font of the current language; both bars at 0.
    ShowProgressWindow(const ProgramContext& ctx, QWidget* owner);

    void setText(const QString& text);
    QProgressBar& partsBar() { return *partsBar_; }
    QProgressBar& stepsBar() { return *stepsBar_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* text_ = nullptr;
    QProgressBar* partsBar_ = nullptr;
    QProgressBar* stepsBar_ = nullptr;
};

} // namespace qm
