/*
 * Makes a zero-height spacer as wide as the window's title in its own font, plus five title-bar
 * heights.
 */
#include "common/ui/title_room.h"

#include <QSpacerItem>
#include <QStyle>
#include <QWidget>

namespace qm {

QSpacerItem* newTitleRoom(const QWidget& window)
{
    const int barHeight = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    const int width = window.fontMetrics().horizontalAdvance(window.windowTitle()) + 5 * barHeight;
    return new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
}

} // namespace qm
