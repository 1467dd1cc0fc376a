#include "support/window_check.h"

#include "support/qt_application.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QWidget>

#include <gtest/gtest.h>

namespace qm::test {
namespace {

bool isRealText(const QString& text)
{
    bool isNumber = false;
    text.toInt(&isNumber);
    return !text.trimmed().isEmpty() && !isNumber;
}

} // namespace

void expectRealTextsShownWhole(QWidget& window)
{
    window.show();
    QApplication::processEvents();
    EXPECT_TRUE(isRealText(window.windowTitle())) << window.objectName().toStdString();
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisible())
            continue;
        const std::string name = control->objectName().toStdString();
        if (auto* label = qobject_cast<QLabel*>(control)) {
            if (!label->pixmap().isNull())
                continue;
            if (!label->property(NumberLabelProperty).toBool()) {
                EXPECT_TRUE(isRealText(label->text())) << name;
            }
            if (label->wordWrap()) {
                EXPECT_GE(label->height(), label->heightForWidth(label->width())) << name;
            } else {
                EXPECT_GE(label->width(), label->sizeHint().width()) << name;
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            EXPECT_TRUE(isRealText(button->text())) << name;
            EXPECT_GE(button->width(), button->sizeHint().width()) << name;
        }
    }
}

void showWhole(QWidget& window)
{
    window.show();
    QApplication::processEvents();
    auto* scroll = window.findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
    if (!scroll || !scroll->widget())
        return;
    const QSize hidden = scroll->widget()->sizeHint() - scroll->viewport()->size();
    window.resize(window.size() + hidden.expandedTo(QSize(0, 0)));
    QApplication::processEvents();
}

void saveScreenshot(QWidget& window, const QString& name)
{
    window.show();
    QApplication::processEvents();
    EXPECT_TRUE(window.grab().save(screenshotPath((name + QStringLiteral(".png")).toStdString())))
        << name.toStdString();
}

} // namespace qm::test
