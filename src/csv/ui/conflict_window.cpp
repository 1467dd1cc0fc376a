/*
 * Builds the modal conflict list as a read-only, one-column table with a centred row per conflict
 * text, sized to fit its widest entry. Below it sits a right-aligned button that accepts the
 * dialog.
 */
#include "csv/ui/conflict_window.h"

#include "common/ui/help_tip_watch.h"
#include "common/ui/qt_text.h"
#include "program/program_context.h"
#include "program/program_lang_texts.h"
#include "program/ui/form_texts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace qm::csv {
namespace {

// Both keys are looked up through ProgramLangTexts once, while the window is built.
constexpr auto Caption = langKey(29210);
constexpr auto Header = langKey(29211);
// These give the grid a minimum of 60 average character widths by 12 default rows, so a short list
// still opens at a usable size.
constexpr int GridMinimumChars = 60;
constexpr int GridMinimumRows = 12;

} // namespace

ConflictWindow::ConflictWindow(const ProgramContext& ctx, HelpTipRequests& tips,
                               const std::vector<std::u16string>& conflicts, QWidget* parent)
    : QDialog(parent)
{
    const ProgramLangTexts texts(ctx);
    setObjectName(QStringLiteral("Frm_Conflict"));
    setWindowTitle(qtext(texts.text(Caption)));

    // The row count comes from the conflicts vector, so an empty vector leaves only the header.
    auto* grid = new QTableWidget(static_cast<int>(conflicts.size()), 1);
    grid->setObjectName(QStringLiteral("MSHFlexGrid1"));
    grid->setHorizontalHeaderItem(0, new QTableWidgetItem(qtext(texts.text(Header))));
    grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grid->verticalHeader()->setVisible(false);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (std::size_t row = 0; row < conflicts.size(); ++row) {
        // A table item shows its text as it stands: names from a file are
        // never read as markup.
        auto* item = new QTableWidgetItem(qtext(conflicts[row]));
        item->setTextAlignment(Qt::AlignCenter);
        grid->setItem(static_cast<int>(row), 0, item);
    }
    grid->resizeColumnToContents(0);
    // The width is the larger of the character minimum and the widest entry plus the vertical
    // scroll bar; with an 8-pixel average width the minimum is 480 pixels.
    const int width = std::max(grid->fontMetrics().averageCharWidth() * GridMinimumChars,
                               grid->columnWidth(0) + grid->verticalScrollBar()->sizeHint().width());
    grid->setMinimumSize(width, grid->verticalHeader()->defaultSectionSize() * GridMinimumRows);

    auto* close = new QPushButton;
    close->setObjectName(QStringLiteral("CommandClose"));
    // Closing accepts the dialog, since it only reports and offers no choice to cancel.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid, 1);
    layout->addLayout(buttons);
    setCloseCaption(*this, ctx);
    watchHelpTips(*this, tips);
}

} // namespace qm::csv
