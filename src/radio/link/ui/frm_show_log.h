#pragma once
// "Frm_ShowLog": the communication log, a thousand lines a page. The page
// list offers the pages "0" up to the line count divided by a thousand;
// choosing one lists its lines, each as its number, "--" and its text. It
// shows; it changes nothing.

#include <QDialog>

class QComboBox;
class QListWidget;

namespace qm {

class CommLog;
struct ProgramContext;

class FrmShowLog : public QDialog {
    Q_OBJECT
public:
    static constexpr int PageLines = 1000;

    FrmShowLog(const ProgramContext& ctx, const CommLog& log, QWidget* parent = nullptr);

private:
    void showPage(int page);

    const CommLog& log_;
    QComboBox* pages_;
    QListWidget* lines_;
};

} // namespace qm
