// The frame of the windows whose controls scroll on a small screen: the
// window shows every control where the screen has room for them, is held
// to the screen's area with its frame where not, and keeps its buttons in
// sight below the controls.

#include "common/ui/screen_fit.h"

#include "support/qt_application.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace qm {
namespace {


class ScreenFitTest : public ::testing::Test {
protected:
    // A dialog over the parent with controls of that size and an OK button.
    QDialog& dialogOf(QSize controlsSize)
    {
        auto* dialog = new QDialog(&parent);
        auto* buttons = new QHBoxLayout;
        ok = new QPushButton(QStringLiteral("OK"));
        scroll = &scrollControls(*dialog, *buttons);
        buttons->addStretch();
        buttons->addWidget(ok);
        auto* controls = new QWidget;
        controls->setMinimumSize(controlsSize);
        scroll->setWidget(controls);
        return *dialog;
    }

    QRect area() const { return parent.screen()->availableGeometry(); }

    bool okInSight() const
    {
        return area().contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size())) &&
               ok->visibleRegion() == QRegion(ok->rect());
    }

    QApplication& app = [] () -> QApplication& {
        test::setScreenSize(test::SmallScreen);
        return test::qtApplication();
    }();
    QWidget parent;
    QScrollArea* scroll = nullptr;
    QPushButton* ok = nullptr;
};

TEST_F(ScreenFitTest, ControlsScrollOnlyWhereTheScreenHasNoRoomForThem)
{
    struct Case {
        QSize controls;
        bool scrollsDown, scrollsAcross;
    };
    const Case cases[] = {
        {{400, 300}, false, false},
        {{400, 2000}, true, false},
        {{3000, 300}, false, true},
        {{3000, 2000}, true, true},
    };
    parent.setGeometry(100, 100, 600, 400);
    parent.show();
    for (const Case& c : cases) {
        QDialog& dialog = dialogOf(c.controls);
        dialog.show();
        QApplication::processEvents();
        const std::string name = std::to_string(c.controls.width()) + "x" + std::to_string(c.controls.height());
        EXPECT_TRUE(area().contains(dialog.frameGeometry())) << name;
        EXPECT_TRUE(okInSight()) << name;
        EXPECT_EQ(scroll->verticalScrollBar()->maximum() > 0, c.scrollsDown) << name;
        EXPECT_EQ(scroll->horizontalScrollBar()->maximum() > 0, c.scrollsAcross) << name;
        // Where it scrolls, the window takes the screen's whole room.
        if (c.scrollsDown) {
            EXPECT_EQ(dialog.frameGeometry().height(), area().height()) << name;
        }
        if (c.scrollsAcross) {
            EXPECT_EQ(dialog.frameGeometry().width(), area().width()) << name;
        }
        delete &dialog;
    }
}

TEST_F(ScreenFitTest, AWindowOverAnotherAtTheScreensEdgeStaysOnTheScreen)
{
    parent.setGeometry(test::SmallScreen.width() - 300, test::SmallScreen.height() - 200, 280, 180);
    parent.show();
    QDialog& dialog = dialogOf({500, 400});
    dialog.show();
    QApplication::processEvents();
    EXPECT_TRUE(area().contains(dialog.frameGeometry()));
    EXPECT_TRUE(okInSight());
    delete &dialog;
}

} // namespace
} // namespace qm
