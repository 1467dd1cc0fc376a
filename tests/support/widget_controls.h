#pragma once
// A window's controls found by their object names, and keys sent to them as
// the keyboard sends them: what the widget tests of every window do.

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

namespace qm::test {

// The window's control of that object name; a test failure when it has none.
template <class Control>
Control& child(const QWidget& window, const QString& name)
{
    auto* control = window.findChild<Control*>(name);
    EXPECT_NE(control, nullptr) << name.toStdString();
    return *control;
}

inline QLineEdit& box(const QWidget& window, const QString& name) { return child<QLineEdit>(window, name); }
inline QPushButton& button(const QWidget& window, const char* name)
{
    return child<QPushButton>(window, QLatin1String(name));
}

// A key pressed on the control.
inline void press(QWidget& target, int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&target, &down);
}

} // namespace qm::test
