/*
 * A Qt dialog that shows DeletionWindow's nodes as a tree and deletes the chosen node. Each item
 * carries its node key under Qt::UserRole. Delete passes that key to the model, then rebuilds the
 * whole tree from the model's nodes.
 */
#include "update/ui/frm_delete_file_block.h"

#include "common/ui/qt_text.h"
#include "program/language.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qm {

FrmDeleteFileBlock::FrmDeleteFileBlock(ProgramContext& ctx, UpdateState& update, UserInterface& ui, QWidget* parent)
    : QDialog(parent), model_(ctx, update, ui)
{
    setObjectName(QStringLiteral("FrmDeleteFileBlock"));
    setWindowTitle(qtext(getLangText(ctx, langKey(31326))));
    tree_ = new QTreeWidget(this);
    tree_->setObjectName(QStringLiteral("TreeView1"));
    tree_->setHeaderHidden(true);
    auto* del = new QPushButton(qtext(getLangText(ctx, langKey(31327))), this);
    del->setObjectName(QStringLiteral("CommandDel"));
    auto* exit = new QPushButton(qtext(getLangText(ctx, langKey(31328))), this);
    exit->setObjectName(QStringLiteral("Command1"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(del);
    buttons->addWidget(exit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tree_);
    layout->addLayout(buttons);
    resize(330, 300);

    connect(del, &QPushButton::clicked, this, [this] {
        // Nothing happens when no item is current.
        if (QTreeWidgetItem* item = tree_->currentItem()) {
            model_.deleteNode(item->data(0, Qt::UserRole).toString().toStdU16String());
            showNodes();
        }
    });
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
    // The model must be loaded before the first showNodes, or the tree starts out empty.
    model_.load();
    showNodes();
}

void FrmDeleteFileBlock::showNodes()
{
    tree_->clear();
    std::vector<QTreeWidgetItem*> items;
    for (const DeletionNode& node : model_.nodes()) {
        QTreeWidgetItem* item = node.parent < 0
            ? new QTreeWidgetItem(tree_, {qtext(node.text)})
            : new QTreeWidgetItem(items[static_cast<std::size_t>(node.parent)], {qtext(node.text)});
        item->setData(0, Qt::UserRole, qtext(node.key));
        items.push_back(item);
    }
    tree_->expandAll();
}

} // namespace qm
