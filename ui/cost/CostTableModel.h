#pragma once

#include "CostTable.h"

#include <QAbstractTableModel>

#include <optional>

namespace tessivar::ui {

// A cost table as rows for a table view, the columns as in its CSV: the
// varied registers' values, "steps", "R1_end" and "status". Empty until a
// table is shown.
class CostTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void Show(std::optional<CostTable> table);
    const std::optional<CostTable>& Table() const { return table_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString CellText(int row, int column) const;

    std::optional<CostTable> table_;
};

} // namespace tessivar::ui
