#pragma once
// The model of one list grid: the records of one list type of the working
// data set, formatted when the view asks for a cell. Model row r - 1 is data
// row r; model column k - 1 is grid column k (column 0, the designation, is
// the vertical header; the last model column is the grid's empty last
// column).

#include <QAbstractTableModel>

namespace qm {

struct ProgramContext;
class LangTexts;

class ListGridModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    ListGridModel(const ProgramContext& ctx, const LangTexts& texts, int listType, QObject* parent);

    int listType() const { return listType_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // The title of the designation column.
    QString cornerTitle() const;

    // Every data row shows its record again (the titles too).
    void refillAll();
    // Data row `row` (1-based) shows its record again.
    void refillRow(int row);
    // Data rows firstRow..lastRow show their records again.
    void refillRows(int firstRow, int lastRow);
    // The row designations again (the received-contact page changed).
    void refillDesignations();

private:
    const ProgramContext& ctx_;
    const LangTexts& texts_;
    int listType_;
};

} // namespace qm
