#include "common/ui/screen_fit.h"

#include <QBoxLayout>
#include <QEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace qm {
namespace {

// The window's frame, or before the window system has framed it, that of
// the window it opens over, framed alike.
QMargins expectedFrame(const QWidget& window)
{
    const QMargins own = windowFrame(window);
    if (!own.isNull() || !window.parentWidget())
        return own;
    return windowFrame(*window.parentWidget()->window());
}

// Fits the window to its screen when it is first shown, before a dialog
// places itself by its size.
class ScreenFit final : public QObject {
public:
    ScreenFit(QWidget& window, QScrollArea& scroll) : QObject(&window), window_(window), scroll_(scroll)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::Show && !event->spontaneous()) {
            window_.removeEventFilter(this);
            fit();
        }
        return false;
    }

private:
    // The size that shows every control, as far as the screen takes it,
    // centred over the window it opens over and within the screen's area,
    // frame included. Placed here, a dialog does not place itself again:
    // its own placement counts only the top of the frame and would push
    // the bottom of a window as high as the screen off it.
    void fit()
    {
        QWidget* controls = scroll_.widget();
        const QScreen* screen = window_.screen();
        if (!controls || !screen)
            return;
        // The layouts measured the controls before they were polished and
        // took the window's font, and hidden parts (pages behind their
        // tabs) are not measured again by themselves: measure all anew.
        for (QLayout* layout : controls->findChildren<QLayout*>())
            layout->invalidate();
        const int frame = 2 * scroll_.frameWidth();
        const QSize whole =
            controls->sizeHint().expandedTo(controls->minimumSizeHint()).expandedTo(controls->minimumSize());
        scroll_.setMinimumSize(whole + QSize(frame, frame));
        window_.layout()->activate();
        QSize size = window_.sizeHint();
        scroll_.setMinimumSize(0, 0);
        window_.layout()->activate();

        const QRect area = screen->availableGeometry();
        const QMargins margins = expectedFrame(window_);
        const QSize room = area.size().shrunkBy(margins);
        // What does not fit scrolls, beside the other scroll bar's room.
        if (size.height() > room.height())
            size.rwidth() += scroll_.verticalScrollBar()->sizeHint().width();
        if (size.width() > room.width())
            size.rheight() += scroll_.horizontalScrollBar()->sizeHint().height();
        window_.resize(size.boundedTo(room));

        QRect outer(window_.pos(), window_.size().grownBy(margins));
        const QWidget* over = window_.parentWidget() ? window_.parentWidget()->window() : nullptr;
        if (!window_.testAttribute(Qt::WA_Moved))
            outer.moveCenter(over ? over->frameGeometry().center() : area.center());
        // A window larger than the area keeps its top left corner in it.
        const QPoint last(area.right() + 1 - outer.width(), area.bottom() + 1 - outer.height());
        window_.move(std::clamp(outer.left(), area.left(), std::max(area.left(), last.x())),
                     std::clamp(outer.top(), area.top(), std::max(area.top(), last.y())));
    }

    QWidget& window_;
    QScrollArea& scroll_;
};

} // namespace

QScrollArea& scrollControls(QWidget& window, QLayout& buttonRow)
{
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("VScroll1"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(scroll, 1);
    layout->addLayout(&buttonRow);
    new ScreenFit(window, *scroll);
    return *scroll;
}

QMargins windowFrame(const QWidget& window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

} // namespace qm
