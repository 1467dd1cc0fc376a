/*
 * A read-only table model that builds each cell's text from the working data set only when the
 * view asks, through gridCellText, and greys cells that gridCellGreyed names. Row and column
 * counts come from the list type's grid layout, and every lookup shifts model indexes by one. The
 * refill methods only emit change signals, which make attached views ask again after the data
 * changed.
 */
#include "app/ui/list_grid_model.h"

#include "codeplug/grid_cells.h"
#include "codeplug/grid_layout.h"
#include "common/lang_texts.h"
#include "program/program_context.h"

#include <QBrush>
#include <QGuiApplication>
#include <QPalette>

#include <algorithm>

namespace qm {
namespace {

// The option record's LockFlags byte, passed as it is to cell and title formatting.
std::uint8_t positionZoneFormat(const ProgramContext& ctx) { return ctx.working->Globe.Option.LockFlags; }

} // namespace

ListGridModel::ListGridModel(const ProgramContext& ctx, const LangTexts& texts, int listType, QObject* parent)
    : QAbstractTableModel(parent), ctx_(ctx), texts_(texts), listType_(listType)
{
}

int ListGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : gridLayout(listType_).dataRows;
}

int ListGridModel::columnCount(const QModelIndex& parent) const
{
    // The layout counts the designation column, which the vertical header shows, so the model has
    // one column fewer.
    return parent.isValid() ? 0 : gridLayout(listType_).columns - 1;
}

QVariant ListGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row() + 1;
    const int column = index.column() + 1;
    switch (role) {
    case Qt::DisplayRole: {
        // The source is built anew for each cell, so it sees the current contact-list edit state
        // and option byte.
        GridCellSource source{*ctx_.working, texts_, ctx_.editState.editContactList, positionZoneFormat(ctx_)};
        return QString::fromStdU16String(gridCellText(source, listType_, row, column));
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    case Qt::ForegroundRole:
        if (gridCellGreyed(*ctx_.working, listType_, row, column))
            return QBrush(QGuiApplication::palette().color(QPalette::Disabled, QPalette::Text));
        return {};
    default:
        return {};
    }
}

QVariant ListGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Centre and word wrap are given for both orientations; roles other than display get no value.
    if (role == Qt::TextAlignmentRole)
        return QVariant(int(Qt::AlignCenter | Qt::TextWordWrap));
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return QString::fromStdU16String(gridRowDesignation(listType_, section + 1, ctx_.editState.editContactList));
    return QString::fromStdU16String(gridTitle(texts_, listType_, section + 1, positionZoneFormat(ctx_)));
}

QString ListGridModel::cornerTitle() const { return QString::fromStdU16String(gridTitle(texts_, listType_, 0, positionZoneFormat(ctx_))); }

void ListGridModel::refillAll()
{
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void ListGridModel::refillRow(int row) { refillRows(row, row); }

void ListGridModel::refillRows(int firstRow, int lastRow)
{
    // Clamping to 1..rowCount makes out-of-range or reversed ranges emit nothing. For example,
    // refillRows(0, 3) signals model rows 0 to 2.
    firstRow = std::max(firstRow, 1);
    lastRow = std::min(lastRow, rowCount());
    if (firstRow <= lastRow)
        emit dataChanged(index(firstRow - 1, 0), index(lastRow - 1, columnCount() - 1));
}

void ListGridModel::refillDesignations() { emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1); }

} // namespace qm
