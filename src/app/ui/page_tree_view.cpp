#include "app/ui/page_tree_view.h"

#include "common/ui/control_tag.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>

#include <cmath>
#include <map>

namespace qm {
namespace {

constexpr int KeyRole = Qt::UserRole;

QString qs(const std::string& s) { return QString::fromStdString(s); }

} // namespace

PageTreeView::PageTreeView(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("tvTreeView"));
    setProperty(ControlTagProperty, QStringLiteral("TreeView"));  // its help tip's name
    setHeaderHidden(true);
    setColumnCount(1);
    setSortingEnabled(false);
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { emit nodeClicked(keyOf(*item)); });
}

void PageTreeView::rebuild(const std::vector<PageNode>& nodes)
{
    clear();
    std::map<std::string, QTreeWidgetItem*> added;
    for (const PageNode& node : nodes) {
        auto found = added.find(node.parentKey);
        auto* item = found == added.end() ? new QTreeWidgetItem(this) : new QTreeWidgetItem(found->second);
        item->setText(0, QString::fromStdU16String(node.caption));
        item->setData(0, KeyRole, qs(node.key));
        added[node.key] = item;
    }
    // Expanded once every child is in place.
    for (const PageNode& node : nodes) {
        if (node.expanded)
            added[node.key]->setExpanded(true);
    }
    setCurrentItem(nullptr);
    clearSelection();
}

QTreeWidgetItem* PageTreeView::node(const QString& key) const
{
    for (QTreeWidgetItemIterator it(const_cast<PageTreeView*>(this)); *it; ++it) {
        if (keyOf(**it) == key)
            return *it;
    }
    return nullptr;
}

int PageTreeView::captionsWidth() const
{
    // A caption starts one indentation per level in, the top level's after
    // its expansion mark; the style puts a text margin on either side. Texts
    // are laid out in fractions of a pixel: a caption a fraction wider than
    // its room is cut, so it gets the whole pixels that hold it.
    const int textMargin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const QFontMetricsF metrics(font());
    int widest = 0;
    for (QTreeWidgetItemIterator it(const_cast<PageTreeView*>(this)); *it; ++it) {
        int level = rootIsDecorated() ? 1 : 0;
        for (const QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent())
            ++level;
        const int textWidth = static_cast<int>(std::ceil(metrics.horizontalAdvance((*it)->text(0))));
        widest = std::max(widest, level * indentation() + textWidth + 2 * textMargin);
    }
    return widest + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
}

QString PageTreeView::keyOf(const QTreeWidgetItem& item) { return item.data(0, KeyRole).toString(); }

void PageTreeView::keyPressEvent(QKeyEvent* event)
{
    QTreeWidgetItem* before = currentItem();
    QTreeWidget::keyPressEvent(event);
    QTreeWidgetItem* now = currentItem();
    if (now && now != before)
        emit nodeClicked(keyOf(*now));
}

} // namespace qm
