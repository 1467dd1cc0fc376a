/*
 * Shows a CommLog a page at a time. The constructor fills the page combo and shows page 0, then
 * each change of the combo's index reloads the list through showPage. The dialog keeps a reference
 * to the log, so the log must outlive it.
 */
#include "radio/link/ui/frm_show_log.h"

#include "radio/link/comm_log.h"
#include "radio/link/ui/link_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace qm {

FrmShowLog::FrmShowLog(const ProgramContext& ctx, const CommLog& log, QWidget* parent)
    : QDialog(parent), log_(log), pages_(new QComboBox), lines_(new QListWidget)
{
    setObjectName(QStringLiteral("Frm_ShowLog"));
    setWindowTitle(QStringLiteral("log 记录"));
    auto* perPage = new QLabel(QStringLiteral("每页1000条，页"));
    perPage->setObjectName(QStringLiteral("Label1"));
    pages_->setObjectName(QStringLiteral("Combo1"));
    lines_->setObjectName(QStringLiteral("List1"));
    lines_->setUniformItemSizes(true);

    auto* pageRow = new QHBoxLayout;
    pageRow->addWidget(perPage);
    pageRow->addWidget(pages_);
    pageRow->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pageRow);
    layout->addWidget(lines_, 1);
    resize(720, 480);
    useUserFont(*this, ctx);

    // Integer division: 2500 lines give lastPage 2, so pages 0 to 2; exactly 1000 lines give pages
    // 0 and 1, the last one empty. An empty log still lists page 0.
    const auto lastPage = static_cast<int>(log.size() / PageLines);
    for (int page = 0; page <= lastPage; ++page)
        pages_->addItem(QString::number(page));
    pages_->setCurrentIndex(0);
    showPage(0);
    // Connected only after the combo is filled and page 0 is shown, so filling the combo does not
    // call showPage.
    connect(pages_, &QComboBox::currentIndexChanged, this, &FrmShowLog::showPage);
}

void FrmShowLog::showPage(int page)
{
    lines_->clear();
    // A negative index counts as page 0; end is clipped to the log's size, so the last page may be
    // short.
    const std::size_t first = static_cast<std::size_t>(std::max(page, 0)) * PageLines;
    const std::size_t end = std::min(first + PageLines, log_.size());
    const auto lines = log_.lines();
    for (std::size_t i = first; i < end; ++i)
        lines_->addItem(QString::number(i) + QStringLiteral("--") + qtext(lines[i]));
}

} // namespace qm
