#include "program/ui/box_keys.h"

#include "program/record_form.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

namespace qm {
namespace {

// The rule as the box's validator (every edit) and event filter (Enter).
class BoxKeys final : public QValidator {
public:
    BoxKeys(QLineEdit& box, const BoxRule& rule) : QValidator(&box), rule_(rule) { box.installEventFilter(this); }

    State validate(QString& input, int&) const override
    {
        return boxAccepts(rule_, input.toStdU16String()) ? Acceptable : Invalid;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!rule_.enterMovesOn || event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(watched, &tab);
        return true;
    }

private:
    BoxRule rule_;
};

} // namespace

void setBoxRule(QLineEdit& box, const BoxRule& rule)
{
    if (auto* old = dynamic_cast<const BoxKeys*>(box.validator()))
        delete old;
    box.setMaxLength(rule.maxLength > 0 ? rule.maxLength : 32767);
    box.setValidator(new BoxKeys(box, rule));
}

} // namespace qm
