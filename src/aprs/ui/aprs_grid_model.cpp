/*
 * Presents an AprsGrid as a flat Qt table: the header row becomes the column titles and each row
 * becomes one line of centred display text. The model holds a pointer to the grid rather than a
 * copy. show swaps that pointer inside a model reset, so attached views reread all counts and
 * cells.
 */
#include "aprs/ui/aprs_grid_model.h"

#include "common/ui/qt_text.h"

namespace qm {

void AprsGridModel::show(const AprsGrid& grid)
{
    // The reset brackets the pointer swap so views drop their cached row and column counts before
    // the new grid's sizes are reported.
    beginResetModel();
    grid_ = &grid;
    endResetModel();
}

int AprsGridModel::rowCount(const QModelIndex& parent) const
{
    // A flat table has no children, so a valid parent gives 0 rows, as does having no grid yet.
    return parent.isValid() || !grid_ ? 0 : static_cast<int>(grid_->rows.size());
}

int AprsGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !grid_ ? 0 : static_cast<int>(grid_->header.size());
}

QVariant AprsGridModel::data(const QModelIndex& index, int role) const
{
    if (!grid_ || !index.isValid())
        return {};
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return {};
    // Indexes without bounds checks, relying on views asking only within rowCount and columnCount.
    // Each row must therefore hold at least header.size() cells.
    const AprsRow& row = grid_->rows[static_cast<std::size_t>(index.row())];
    return qtext(row[static_cast<std::size_t>(index.column())]);
}

QVariant AprsGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal titles exist. Vertical headers and sections outside the header row give an
    // empty variant.
    if (!grid_ || orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return {};
    return qtext(grid_->header[static_cast<std::size_t>(section)]);
}

} // namespace qm
