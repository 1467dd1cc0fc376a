#pragma once
// The window of a one-record dialog (the pattern is described in
// program/record_dialog.h): a thin Qt frame around the dialog's widgets.
//
// The dialog builds its widgets in Qt layouts, puts them in with
// setContent and binds each to a control of its model. From then on the
// window:
// - shows every bound control as the model holds it (texts, rows of a list
//   and the row chosen, ticks, enabled, shown), re-showing after every
//   event only the controls whose state changed, and the rows of a list
//   only when the model replaced them, and a box the model conceals masked;
// - puts the focus where the model asks for it (the box whose check
//   refused a store), scrolled into sight;
// - reports the user's choices, ticks, edits, button presses and a box
//   gaining or losing the focus to the model; a box's focus changes reach
//   the model once the event that moved the focus is over, so a rule's
//   message never opens inside a focus change; a pop-up or another window
//   taking the focus leaves no box;
// - selects a box's whole text when the box gains the focus, and puts the
//   box's rule on it (program/ui/box_keys.h);
// - carries the buttons OK, Cancel, Previous and Next in one row below the
//   controls: Previous, Next and OK run the store step of the edit frame,
//   Cancel (and closing the window, and Escape) leaves without storing;
// - shows the dialog's help tip whenever it loads a record, and the tips of
//   its controls on focus, where the model lets them;
// - makes every check box 350 twips wider than its caption;
// - scrolls the controls when the screen is too small for them.

#include "program/record_dialog.h"

#include <QDialog>

#include <span>
#include <string>
#include <vector>

class QPushButton;
class QScrollArea;

namespace qm {

class HelpTipRequests;
class LangTexts;

class RecordWindow final : public QDialog {
    Q_OBJECT
public:
    enum class Button { Ok, Cancel, Prev, Next };

    // name: the window's name; formTip: the node of its own help tip,
    // empty for none.
    RecordWindow(RecordModel& model, const LangTexts& texts, HelpTipRequests& tips, const QString& name,
                 std::u16string formTip, QWidget* parent = nullptr);

    // The dialog's controls, above the buttons. The window takes them.
    void setContent(QWidget* content);
    // The widget shows the model's control and reports the user's changes
    // of it: a QComboBox, QLineEdit, QPlainTextEdit (a box of several lines,
    // whose line breaks are CR LF in the model's text), QCheckBox,
    // QPushButton, QLabel or QGroupBox, or any other widget for its enabled
    // and shown state.
    void bind(int control, QWidget& widget);
    // The order in which Tab moves through the bound controls (the
    // window's buttons among them); the first that takes the focus has it
    // when the window opens.
    void setFocusOrder(std::span<const int> controls);
    QPushButton& button(Button which);
    // The widget bound to a control; none when nothing is.
    QWidget* widgetOf(int control) const;

    // Shows the model's state and runs the window until OK has stored the
    // record or the user left.
    void run(RecordEditFrame& frame);
    // Re-shows the controls whose state changed in the model.
    void sync();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Binding {
        int control;
        QWidget* widget;
        std::uint32_t seen = 0;       // the control's revision shown
        std::uint32_t seenItems = 0;  // the revision of the rows shown
    };

    void connectWidget(int control, QWidget& widget);
    void showControl(Binding& binding);
    void step(StoreMove move);
    void showFormTip();
    int controlOf(const QWidget& widget) const;

    RecordModel& model_;
    HelpTipRequests& tips_;
    std::u16string formTip_;
    RecordEditFrame* frame_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    std::vector<Binding> bindings_;
    std::vector<QWidget*> focusOrder_;
    std::uint32_t focusSeen_ = 0;  // the model's last focus request acted on
    QPushButton* buttons_[4] = {};
    bool focusSet_ = false;  // the first control took the focus
};

} // namespace qm
