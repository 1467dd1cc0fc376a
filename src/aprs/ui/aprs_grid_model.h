#pragma once
// One of the APRS records window's grids as a table model: the cells the
// formatter built (aprs_cells.h), the header row as the column titles.
// Cells show as plain text, centred.

#include "aprs/aprs_cells.h"

#include <QAbstractTableModel>

namespace qm {

class AprsGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit AprsGridModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // The grid shown from now on; it must outlive its showing.
    void show(const AprsGrid& grid);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const AprsGrid* grid_ = nullptr;
};

} // namespace qm
