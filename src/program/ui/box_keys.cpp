/*
 * Attaches key and edit handling to text boxes and other controls through a helper object that is
 * parented to the control and installed as its event filter. For a line edit the helper is also
 * the box's validator, so Qt calls validate on every edit, while eventFilter handles focus
 * selection, clipboard keys and Enter. setBoxRule turns a record rule into a BoxFilter and hands
 * it to setBoxFilter, which deletes an earlier BoxKeys before installing the new one. Controls
 * other than boxes get only EnterKey's Enter handling.
 */
#include "program/ui/box_keys.h"

#include "program/record_form.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QValidator>

namespace qm {
namespace {

// Both the main Return key and the keypad Enter count as Enter.
bool isEnter(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

void moveFocusOn(QObject* control)
{
    // A Tab press sent synchronously to the control, so the control's own Tab handling moves the
    // focus exactly as a typed Tab would.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &tab);
}

void runEnter(const std::function<void()>& enter, QObject* control)
{
    // With no action given, Enter behaves like Tab.
    if (enter)
        enter();
    else
        moveFocusOn(control);
}

// Enter on any control.
class EnterKey final : public QObject {
public:
    // Parented to the control, so the filter is deleted along with it and no separate owner is
    // needed.
    EnterKey(QWidget& control, std::function<void()> enter) : QObject(&control), enter_(std::move(enter))
    {
        control.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only Enter presses are taken; every other event reaches the control unchanged.
        if (event->type() != QEvent::KeyPress || !isEnter(*static_cast<QKeyEvent*>(event)))
            return false;
        runEnter(enter_, watched);
        // Returning true means neither the control nor its dialog sees this Enter.
        return true;
    }

private:
    std::function<void()> enter_;
};

// The filter as the box's validator (every edit) and event filter (keys,
// focus).
class BoxKeys final : public QValidator {
public:
    // One object serves as both the validator and the event filter, and both live with the box.
    BoxKeys(QLineEdit& box, BoxFilter filter) : QValidator(&box), filter_(std::move(filter))
    {
        box.installEventFilter(this);
    }

    // The text is copied into a u16string so that accepts may rewrite it. For example, with
    // maxLength 3 and "1234" the result is Invalid, and Qt keeps the previous text.
    State validate(QString& input, int&) const override
    {
        std::u16string text = input.toStdU16String();
        // A maxLength of 0 or less means no limit here.
        if (filter_.maxLength > 0 && text.size() > static_cast<std::size_t>(filter_.maxLength))
            return Invalid;
        if (filter_.accepts && !filter_.accepts(text))
            return Invalid;
        const QString shown = QString::fromStdU16String(text);
        // accepts may have rewritten the text (for example into capitals). Copying it back makes
        // the box show the rewritten form.
        if (shown != input)
            input = shown;
        return Acceptable;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The selection is posted with a zero-delay timer, so it runs after the box's own focus-in
        // handling. Focus coming back from a pop-up or from another window leaves the selection as
        // it was.
        if (event->type() == QEvent::FocusIn) {
            // No box any more while it is being destroyed.
            auto* box = qobject_cast<QLineEdit*>(watched);
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (box && filter_.selectsOnFocus && reason != Qt::PopupFocusReason &&
                reason != Qt::ActiveWindowFocusReason)
                QTimer::singleShot(0, box, &QLineEdit::selectAll);
            // Focus events always pass on, so the box still gets its normal focus handling.
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto& key = *static_cast<QKeyEvent*>(event);
        // The platform's standard copy, paste and cut sequences are swallowed before the box sees
        // them.
        if (filter_.clipboardKeysOff &&
            (key.matches(QKeySequence::Copy) || key.matches(QKeySequence::Paste) || key.matches(QKeySequence::Cut)))
            return true;
        if (!filter_.takesEnter || !isEnter(key))
            return false;
        runEnter(filter_.enter, watched);
        return true;
    }

private:
    BoxFilter filter_;
};

} // namespace

// dynamic_cast ensures that only a validator made here is deleted. Deleting it also removes it as
// the box's event filter.
void setBoxFilter(QLineEdit& box, BoxFilter filter)
{
    if (auto* old = dynamic_cast<const BoxKeys*>(box.validator()))
        delete old;
    // Without a limit the box gets back QLineEdit's default maximum of 32767.
    box.setMaxLength(filter.maxLength > 0 ? filter.maxLength : 32767);
    box.setValidator(new BoxKeys(box, std::move(filter)));
}

void setBoxRule(QLineEdit& box, const BoxRule& rule)
{
    BoxFilter filter;
    filter.maxLength = rule.maxLength;
    // The rule is captured by value, so the check stays valid after the caller's rule is gone.
    filter.accepts = [rule](std::u16string& text) {
        if (!boxAccepts(rule, text))
            return false;
        // The text is rewritten only after boxAccepts has passed it.
        text = boxHeldText(rule, text);
        return true;
    };
    filter.clipboardKeysOff = rule.clipboardKeysOff;
    // No enter action is set, so Enter moves the focus on; selectsOnFocus stays false.
    filter.takesEnter = rule.enterMovesOn;
    setBoxFilter(box, std::move(filter));
}

// Qt calls the most recently installed filter first, so after a second call the newer EnterKey
// handles Enter.
void setEnterKey(QWidget& control, std::function<void()> enter) { new EnterKey(control, std::move(enter)); }

} // namespace qm
