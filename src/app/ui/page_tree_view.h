#pragma once
// The page tree widget of the main window. A node carries its key; choosing
// a node, with the mouse or by moving to it with the keyboard, reports the
// key.

#include "app/page_tree.h"

#include <QTreeWidget>

#include <vector>

namespace qm {

class PageTreeView : public QTreeWidget {
    Q_OBJECT
public:
    explicit PageTreeView(QWidget* parent = nullptr);

    // Clears the tree and adds the nodes in order; no node is selected.
    void rebuild(const std::vector<PageNode>& nodes);

    QTreeWidgetItem* node(const QString& key) const;

    // The width that shows every caption whole with every node expanded,
    // room for the vertical scroll bar included.
    int captionsWidth() const;
    static QString keyOf(const QTreeWidgetItem& item);

signals:
    void nodeClicked(const QString& key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace qm
