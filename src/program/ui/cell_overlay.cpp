/*
 * Implements the in-place cell editor. The constructor moves the control into a hidden frame and
 * watches both of the grid's scroll bars. open places the frame over the current cell and gives
 * the control the focus, and close hides it. The value is stored on scrolling and on the control
 * losing the focus, and in both cases only while open_ is set.
 */
#include "program/ui/cell_overlay.h"

#include "program/ui/dialog_helpers.h"

#include <QFocusEvent>
#include <QScrollBar>
#include <QTableView>

namespace qm {

CellOverlay::CellOverlay(QTableView& grid, QWidget* control, const QString& name)
    : QFrame(grid.parentWidget()), grid_(grid), control_(control)
{
    setObjectName(name);
    setFrameShape(QFrame::NoFrame);
    control_->setParent(this);
    control_->installEventFilter(this);
    QFrame::hide();
    for (QScrollBar* bar : {grid.verticalScrollBar(), grid.horizontalScrollBar()}) {
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            // Scrolling while open stores the value first and then closes, because the cell moves
            // away from the frame.
            if (!open_)
                return;
            store();
            close();
        });
    }
}

void CellOverlay::open()
{
    moveFrameToGridCell(*this, grid_);
    open_ = true;
    show();
    raise();
    control_->setFocus(Qt::OtherFocusReason);
}

void CellOverlay::close()
{
    // Closed before it hides: the focus leaving the hidden control stores
    // nothing.
    open_ = false;
    hide();
}

void CellOverlay::store()
{
    if (store_)
        store_();
}

bool CellOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == control_ && event->type() == QEvent::FocusOut && open_) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            store();
    }
    // Always returns false, so the control still handles its own focus-out.
    return false;
}

} // namespace qm
