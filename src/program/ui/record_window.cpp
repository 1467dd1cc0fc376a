/*
 * A record-editing dialog that mirrors a RecordModel's form. Each bound widget is tied to a
 * control number. User actions on it call the model (choose, editText, tick, press, enterBox,
 * leaveBox) and then sync. sync redraws only the controls whose revision changed and moves the
 * focus when the model asks. The OK, Previous and Next buttons store through the RecordEditFrame
 * given to run and then sync; Cancel only rejects. The buttons act only during run, because step
 * does nothing without a frame.
 */
#include "program/ui/record_window.h"

#include "codeplug/grid_layout.h"
#include "common/help_tip_requests.h"
#include "common/lang_texts.h"
#include "common/ui/help_tip_watch.h"
#include "common/ui/qt_text.h"
#include "common/ui/screen_fit.h"
#include "program/ui/box_keys.h"
#include "program/ui/dialog_helpers.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>

#include <algorithm>

namespace qm {
namespace {

// The buttons below the controls: their window names and captions.
struct ButtonDesign {
    const char* name;
    LangKey caption;
};
// The button row and the Button-indexed access assume this order: OK, Cancel, Previous, Next.
constexpr ButtonDesign Buttons[] = {
    {"CommandOK", langKey(90000)},
    {"CommandCancel", langKey(90001)},
    {"Command_Prev", langKey(90003)},
    {"Command_Next", langKey(90004)},
};

// Focus changes that move the user from one control to another; a pop-up
// or another window taking the focus for a while is none.
bool movesFocus(const QEvent* event)
{
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    // Used only on focus events; a pop-up or a window switch neither enters nor leaves a box.
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}


} // namespace

RecordWindow::RecordWindow(RecordModel& model, const LangTexts& texts, HelpTipRequests& tips, const QString& name,
                           std::u16string formTip, QWidget* parent)
    : QDialog(parent), model_(model), tips_(tips), formTip_(std::move(formTip))
{
    setObjectName(name);
    // Removes the title-bar context-help button.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* buttonRow = new QHBoxLayout;
    // Four buttons, one for each entry of Buttons.
    for (int k = 0; k < 4; ++k) {
        auto* button = new QPushButton(qtext(texts.text(Buttons[k].caption)));
        button->setObjectName(QString::fromLatin1(Buttons[k].name));
        buttons_[k] = button;
    }
    // The stretches of 1, 2 and 1 form two groups, OK and Cancel, then Previous and Next. The gap
    // between the groups is twice each outer margin.
    buttonRow->addStretch(1);
    buttonRow->addWidget(buttons_[0]);
    buttonRow->addWidget(buttons_[1]);
    buttonRow->addStretch(2);
    buttonRow->addWidget(buttons_[2]);
    buttonRow->addWidget(buttons_[3]);
    buttonRow->addStretch(1);
    // scroll_ is the area that setContent fills and that sync scrolls to reveal a control given
    // the focus.
    scroll_ = &scrollControls(*this, *buttonRow);

    connect(&button(Button::Ok), &QPushButton::clicked, this, [this] { step(StoreMove::Ok); });
    connect(&button(Button::Cancel), &QPushButton::clicked, this, &QDialog::reject);
    connect(&button(Button::Prev), &QPushButton::clicked, this, [this] { step(StoreMove::Prev); });
    connect(&button(Button::Next), &QPushButton::clicked, this, [this] { step(StoreMove::Next); });
    // The dialog and its buttons are bound under fixed control numbers, so sync updates the window
    // title from the model like any other control.
    bindings_.push_back({FormCaption, this});
    bindings_.push_back({OkButton, &button(Button::Ok)});
    bindings_.push_back({CancelButton, &button(Button::Cancel)});
    bindings_.push_back({PrevButton, &button(Button::Prev)});
    bindings_.push_back({NextButton, &button(Button::Next)});

    // Widgets that are not bound (-1) always get their tips; bound ones get tips only where the
    // model's tipOnFocus allows.
    watchControlTips(*this, tips_, [this](const QWidget& widget) {
        const int control = controlOf(widget);
        return control < 0 || model_.tipOnFocus(control);
    });
}

QPushButton& RecordWindow::button(Button which) { return *buttons_[static_cast<int>(which)]; }

void RecordWindow::setContent(QWidget* content) { scroll_->setWidget(content); }

void RecordWindow::bind(int control, QWidget& widget)
{
    bindings_.push_back({control, &widget});
    // Line edits also get the form's rule and this window as a filter, so that entering and
    // leaving them reaches the model.
    if (auto* box = qobject_cast<QLineEdit*>(&widget)) {
        setBoxRule(*box, model_.form()[control].rule);
        box->installEventFilter(this);
    }
    connectWidget(control, widget);
}

void RecordWindow::connectWidget(int control, QWidget& widget)
{
    // Each kind listens to a signal raised by the user, such as activated or textEdited, so values
    // set by showControl do not call the model back. The QPlainTextEdit's textChanged also fires
    // on setPlainText; showControl's QSignalBlocker covers that case.
    if (auto* list = qobject_cast<QComboBox*>(&widget)) {
        connect(list, &QComboBox::activated, this, [this, control](int index) {
            model_.choose(control, index);
            sync();
        });
    } else if (auto* box = qobject_cast<QLineEdit*>(&widget)) {
        connect(box, &QLineEdit::textEdited, this, [this, control](const QString& text) {
            model_.editText(control, text.toStdU16String());
            sync();
        });
    } else if (auto* lines = qobject_cast<QPlainTextEdit*>(&widget)) {
        connect(lines, &QPlainTextEdit::textChanged, this, [this, control, lines] {
            // The model holds CRLF line ends, for example "a\nb" becomes "a\r\nb"; showControl
            // converts them back.
            const QString text = lines->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
            model_.editText(control, text.toStdU16String());
            sync();
        });
    } else if (auto* check = qobject_cast<QCheckBox*>(&widget)) {
        connect(check, &QCheckBox::clicked, this, [this, control](bool checked) {
            model_.tick(control, checked);
            sync();
        });
    } else if (auto* button = qobject_cast<QPushButton*>(&widget)) {
        connect(button, &QPushButton::clicked, this, [this, control] {
            model_.press(control);
            sync();
        });
    }
}

void RecordWindow::setFocusOrder(std::span<const int> controls)
{
    // Controls without a bound widget are skipped, and each remaining widget is chained to the
    // next for Tab.
    focusOrder_.clear();
    for (int control : controls)
        if (QWidget* w = widgetOf(control))
            focusOrder_.push_back(w);
    for (std::size_t k = 1; k < focusOrder_.size(); ++k)
        QWidget::setTabOrder(focusOrder_[k - 1], focusOrder_[k]);
}

int RecordWindow::controlOf(const QWidget& widget) const
{
    // A linear search in which the first binding for the widget wins; an unbound widget gives -1.
    for (const Binding& b : bindings_)
        if (b.widget == &widget)
            return b.control;
    return -1;
}

QWidget* RecordWindow::widgetOf(int control) const
{
    for (const Binding& b : bindings_)
        if (b.control == control)
            return b.widget;
    return nullptr;
}

void RecordWindow::run(RecordEditFrame& frame)
{
    // frame_ is valid only while exec runs. It is cleared afterwards, so later clicks do nothing.
    frame_ = &frame;
    sync();
    showFormTip();
    exec();
    frame_ = nullptr;
}

void RecordWindow::step(StoreMove move)
{
    if (!frame_)
        return;
    // The form tip shows only when the store loaded another record. For example, loads going from
    // 3 to 4 shows the tip, while staying at 3 does not.
    const int loads = model_.loads();
    frame_->store(move);
    sync();
    if (model_.loads() != loads)
        showFormTip();
}

void RecordWindow::showFormTip()
{
    if (!formTip_.empty())
        tips_.showFormTip(formTip_);
}

void RecordWindow::sync()
{
    for (Binding& b : bindings_)
        showControl(b);
    const FocusRequest& asked = model_.form().focusRequest();
    // Each focus request is acted on once by its serial, so repeated syncs do not pull the focus
    // back.
    if (asked.serial == focusSeen_)
        return;
    focusSeen_ = asked.serial;
    if (QWidget* w = widgetOf(asked.control)) {
        scroll_->ensureWidgetVisible(w);
        w->setFocus(Qt::OtherFocusReason);
    }
}

void RecordWindow::showControl(Binding& b)
{
    const FormControl& c = model_.form()[b.control];
    // Each binding remembers the revision it last showed, so unchanged controls are skipped.
    if (c.revision == b.seen)
        return;
    b.seen = c.revision;
    QWidget& w = *b.widget;
    // Signals are blocked so that setting values here does not reach the model.
    const QSignalBlocker quiet(w);
    // The caption binding is the dialog itself. Returning early leaves its enabled and visible
    // state alone.
    if (c.kind == ControlKind::Caption) {
        setWindowTitle(qtext(c.text));
        return;
    }
    if (auto* list = qobject_cast<QComboBox*>(&w)) {
        // The item list is rebuilt only when the items revision changed; the index is set
        // afterwards in any case.
        if (c.itemsRevision != b.seenItems) {
            b.seenItems = c.itemsRevision;
            QStringList rows;
            rows.reserve(static_cast<qsizetype>(c.items.size()));
            for (const std::u16string& item : c.items)
                rows << qtext(item);
            list->clear();
            list->addItems(rows);
        }
        list->setCurrentIndex(c.index);
    } else if (auto* box = qobject_cast<QLineEdit*>(&w)) {
        const QString text = qtext(c.text);
        // Setting only a changed text keeps an unchanged box's cursor and selection.
        if (box->text() != text)
            box->setText(text);
        box->setEchoMode(c.concealed ? QLineEdit::Password : QLineEdit::Normal);
    } else if (auto* lines = qobject_cast<QPlainTextEdit*>(&w)) {
        // Converts the model's CRLF back to the editor's line ends. The cursor moves to the end
        // only when the text was replaced.
        const QString text = qtext(c.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (lines->toPlainText() != text) {
            lines->setPlainText(text);
            lines->moveCursor(QTextCursor::End);
        }
    } else if (auto* check = qobject_cast<QCheckBox*>(&w)) {
        // An empty text keeps the designed caption. A changed caption refits the box's width.
        if (!c.text.empty() && check->text() != qtext(c.text)) {
            check->setText(qtext(c.text));
            fitCheckBox(*check);
        }
        check->setChecked(c.checked);
    } else if (auto* button = qobject_cast<QPushButton*>(&w)) {
        if (b.control >= FirstOwnControl)  // Previous and Next keep their captions
            button->setText(qtext(c.text));
    } else if (auto* label = qobject_cast<QLabel*>(&w)) {
        label->setText(qtext(c.text));
    } else if (auto* panel = qobject_cast<QGroupBox*>(&w)) {
        panel->setTitle(qtext(c.text));
    }
    // Every kind except the caption takes its enabled and hidden state from the model.
    w.setEnabled(c.enabled);
    w.setHidden(!c.visible);
}

bool RecordWindow::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    // Only focus changes between controls on a line edit are handled here; all other events go
    // straight through.
    if (!box || (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) || !movesFocus(event))
        return QDialog::eventFilter(watched, event);
    const int control = controlOf(*box);
    const bool entered = event->type() == QEvent::FocusIn;
    // After the focus change, in the order the changes came.
    QTimer::singleShot(0, box, [this, box, control, entered] {
        if (entered) {
            model_.enterBox(control);
            sync();
            // The text is selected after sync, so the selection covers the text the model just
            // gave.
            box->selectAll();
        } else {
            model_.leaveBox(control);
            sync();
        }
    });
    return QDialog::eventFilter(watched, event);
}

void RecordWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only the first show chooses the focus; later shows keep the focus where it was.
    if (focusSet_)
        return;
    focusSet_ = true;
    auto first = std::find_if(focusOrder_.begin(), focusOrder_.end(),
                              [](QWidget* w) { return w->isEnabled() && w->isVisibleTo(w->window()); });
    if (first != focusOrder_.end())
        (*first)->setFocus(Qt::TabFocusReason);
}

} // namespace qm
