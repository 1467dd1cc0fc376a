// The editor laid over a grid cell: where it opens, and when it stores
// (the focus going to another control, the grid scrolling) - only while it
// is open.

#include "program/ui/cell_overlay.h"

#include "support/qt_application.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace qm {
namespace {

// Fixture: a window with a 50-row, 3-column grid above a second line edit. The overlay wraps its
// own new line edit over the grid, and each call to its store callback adds one to stores, so
// tests can count how often it stored.
class CellOverlayTest : public ::testing::Test {
protected:
    CellOverlayTest()
    {
        auto* layout = new QVBoxLayout(&window);
        grid = new QTableWidget(50, 3);
        other = new QLineEdit;
        layout->addWidget(grid);
        layout->addWidget(other);
        overlay = new CellOverlay(*grid, new QLineEdit, QStringLiteral("Frame_Text1"));
        overlay->setStore([this] { ++stores; });
        window.resize(400, 300);
        // The window must be shown and active, and pending events processed, before the tests move
        // the focus, because focus changes reach only visible widgets in the active window.
        window.show();
        window.activateWindow();
        QApplication::processEvents();
    }

    QApplication& app = test::qtApplication();
    QWidget window;
    QTableWidget* grid = nullptr;
    QLineEdit* other = nullptr;
    CellOverlay* overlay = nullptr;
    int stores = 0;
};

TEST_F(CellOverlayTest, OpensOverTheCurrentCellWithTheFocus)
{
    grid->setCurrentCell(2, 1);
    overlay->open();
    QRect cell = grid->visualRect(grid->currentIndex());
    // visualRect gives the cell in viewport coordinates. Mapping its corner into the window gives
    // the frame in the window's coordinates, which is what the overlay's geometry is compared
    // against.
    cell.moveTopLeft(grid->viewport()->mapTo(&window, cell.topLeft()));
    EXPECT_EQ(overlay->geometry(), cell);
    EXPECT_EQ(overlay->control().size(), cell.size());
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_TRUE(overlay->control().hasFocus());
    EXPECT_EQ(stores, 0);
}

TEST_F(CellOverlayTest, StoresWhenTheFocusLeavesOrTheGridScrollsOnlyWhileOpen)
{
    grid->setCurrentCell(0, 1);
    overlay->open();
    // Moving the focus to the other line edit stores once, but the overlay stays open.
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(stores, 1) << "the focus went to another control";
    EXPECT_TRUE(overlay->isOpen()) << "the window closes it";

    // The focus goes back into the overlay before the scroll, so the scroll is the only trigger
    // here. Scrolling stores a second time and also closes the overlay.
    overlay->control().setFocus(Qt::OtherFocusReason);
    grid->verticalScrollBar()->setValue(10);
    EXPECT_EQ(stores, 2) << "the grid scrolled";
    EXPECT_FALSE(overlay->isOpen());
    EXPECT_FALSE(overlay->isVisible()) << "the cell moved away";

    // Once the overlay is closed, scrolling back and moving the focus out store nothing: stores
    // stays at 2.
    grid->verticalScrollBar()->setValue(0);
    overlay->control().setFocus(Qt::OtherFocusReason);
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(stores, 2) << "closed: nothing stored";

    // Opening and then closing before the focus leaves also stores nothing, so close on its own
    // never calls the store callback.
    overlay->open();
    overlay->close();
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(stores, 2) << "closed before the focus left";
}

} // namespace
} // namespace qm
