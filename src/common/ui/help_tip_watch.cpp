/*
 * Finds a control's help tip by collecting tag properties from the control up through its parents,
 * stopping below its window. It listens to the application-wide focus changes, so each control
 * that gains focus inside the watched window requests its tip. watchHelpTips first shows the
 * window's own tip by object name.
 */
#include "common/ui/help_tip_watch.h"

#include "common/ui/control_tag.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>

namespace qm {

std::vector<std::u16string> helpTagPath(const QWidget& control)
{
    std::vector<std::u16string> tags;
    // Stops at the window, so neither its tag nor any tag above it enters the path.
    for (const QWidget* o = &control; o && !o->isWindow(); o = o->parentWidget()) {
        const QString tag = o->property(ControlTagProperty).toString();
        if (!tag.isEmpty())
            tags.push_back(tag.toStdU16String());
    }
    return tags;
}

void watchControlTips(QWidget& window, HelpTipRequests& tips, std::function<bool(const QWidget&)> showsTip)
{
    // The connection goes with the window.
    QObject::connect(qApp, &QApplication::focusChanged, &window,
                     [&window, &tips, showsTip = std::move(showsTip)](QWidget*, QWidget* now) {
        // Ignores focus that leaves to nothing, lands on the window itself, falls in another
        // window, or is refused by showsTip.
        if (!now || now == &window || now->window() != &window || (showsTip && !showsTip(*now)))
            return;
        const std::vector<std::u16string> tags = helpTagPath(*now);
        if (!tags.empty())
            tips.showControlTip(tags);
    });
}

void watchHelpTips(QWidget& window, HelpTipRequests& tips)
{
    tips.showFormTip(window.objectName().toStdU16String());
    watchControlTips(window, tips);
}

} // namespace qm
