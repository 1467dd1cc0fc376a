/*
 * Tabs are checkable tool buttons in a grid that wraps every tabsPerRow_ tabs, above a stacked
 * widget holding the pages. An exclusive button group sends clicks to setCurrentIndex, which keeps
 * the checked tab, the shown page and the focus policies in step and emits currentChanged; the
 * event filter turns arrow keys on the current tab into index steps.
 */
#include "editors/options/ui/page_tabs.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QKeyEvent>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace qm {

PageTabs::PageTabs(int tabsPerRow, QWidget* parent) : QWidget(parent), tabsPerRow_(tabsPerRow)
{
    strip_ = new QWidget;
    strip_->setObjectName(QStringLiteral("TabStrip"));
    rows_ = new QGridLayout(strip_);
    rows_->setContentsMargins(0, 0, 0, 0);
    rows_->setSpacing(2);
    group_ = new QButtonGroup(this);
    group_->setExclusive(true);
    pages_ = new QStackedWidget;
    pages_->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(strip_);
    layout->addWidget(pages_, 1);
    connect(group_, &QButtonGroup::idClicked, this, &PageTabs::setCurrentIndex);
}

void PageTabs::addPage(QWidget* page, const QString& caption)
{
    const int index = count();
    auto* tab = new QToolButton;
    tab->setObjectName(QStringLiteral("Tab_%1").arg(index));
    tab->setText(caption);
    tab->setCheckable(true);
    tab->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tab->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Tabs start outside the focus chain; setCurrentIndex gives only the current tab StrongFocus.
    tab->setFocusPolicy(Qt::NoFocus);
    tab->installEventFilter(this);
    group_->addButton(tab, index);
    // With six per row, page 7 goes to row 1, column 1.
    rows_->addWidget(tab, index / tabsPerRow_, index % tabsPerRow_);
    tabs_.push_back(tab);
    pages_->addWidget(page);
    // The first page added becomes current.
    if (current_ < 0)
        setCurrentIndex(0);
}

void PageTabs::setCurrentIndex(int index)
{
    // Out-of-range or unchanged indexes are ignored, so the arrows stop at the first and last tab
    // and no duplicate signal goes out.
    if (index < 0 || index >= count() || index == current_)
        return;
    const bool hadFocus = current_ >= 0 && tab(current_).hasFocus();
    if (current_ >= 0)
        tab(current_).setFocusPolicy(Qt::NoFocus);
    current_ = index;
    tab(index).setChecked(true);
    tab(index).setFocusPolicy(Qt::StrongFocus);
    // The focus moves along only if the old tab had it, so arrow keys keep it on the strip.
    if (hadFocus)
        tab(index).setFocus(Qt::OtherFocusReason);
    pages_->setCurrentIndex(index);
    emit currentChanged(index);
}

QString PageTabs::tabText(int index) const { return tab(index).text(); }

bool PageTabs::eventFilter(QObject* watched, QEvent* event)
{
    // Only keys on the current tab are handled; Left and Up go back, Right and Down forward.
    if (event->type() == QEvent::KeyPress && current_ >= 0 && watched == &tab(current_)) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up: setCurrentIndex(current_ - 1); return true;
        case Qt::Key_Right:
        case Qt::Key_Down: setCurrentIndex(current_ + 1); return true;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace qm
