#pragma once
// Acting on a modal dialog that a command opens: the action runs once the
// dialog is up, from the dialog's own event loop.

#include <QApplication>
#include <QTimer>

#include <functional>

namespace qm::test {

// Runs act on the modal dialog of that kind once it is shown.
template <class Dialog>
void whenShown(std::function<void(Dialog&)> act)
{
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            whenShown<Dialog>(act);
            return;
        }
        act(*dialog);
    });
}

} // namespace qm::test
