/*
 * Presents an optional CostTable to Qt's views: one row per run, and one column per varied
 * register plus steps, R1_end and status. Show resets the whole model. Every count and cell is
 * read from the table held; with no table the model has no rows and no columns.
 */
#include "CostTableModel.h"

#include "CostCsv.h"

namespace tessivar::ui {

void CostTableModel::Show(std::optional<CostTable> table)
{
    beginResetModel();
    table_ = std::move(table);
    endResetModel();
}

int CostTableModel::rowCount(const QModelIndex& parent) const
{
    return table_ && !parent.isValid() ? static_cast<int>(table_->Runs().size()) : 0;
}

int CostTableModel::columnCount(const QModelIndex& parent) const
{
    // One varied register gives 4 columns, two give 5.
    return table_ && !parent.isValid() ? static_cast<int>(table_->Varied().size()) + 3 : 0;
}

QVariant CostTableModel::data(const QModelIndex& index, int role) const
{
    if (!table_ || !index.isValid())
        return {};
    // Numbers to the right, the status in words to the left.
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue((index.column() + 1 == columnCount() ? Qt::AlignLeft : Qt::AlignRight)
                                   | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    return CellText(index.row(), index.column());
}

// The names are the CSV's, the same in every language.
QVariant CostTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (!table_ || orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    const std::vector<VariedRegister>& varied = table_->Varied();
    const auto column = static_cast<std::size_t>(section);
    if (column < varied.size())
        return QStringLiteral("R%1").arg(varied[column].registerNumber);
    static const char* const kRunColumns[] = {"steps", "R1_end", "status"};
    // Sections past the registers map to 0, 1 and 2 here.
    return QString::fromLatin1(kRunColumns[column - varied.size()]);
}

// Row r is the run the CSV writes on its r-th line: the second register's values inner.
QString CostTableModel::CellText(int row, int column) const
{
    const std::vector<VariedRegister>& varied = table_->Varied();
    // With Count(1) = 31, row 40 is first index 40 / 31 = 1 and second index 40 % 31 = 9.
    const std::size_t first = static_cast<std::size_t>(row) / table_->Count(1);
    const std::size_t second = static_cast<std::size_t>(row) % table_->Count(1);
    const std::size_t indexes[] = {first, second};
    const auto cell = static_cast<std::size_t>(column);
    if (cell < varied.size())
        return QString::number(varied[cell].Value(indexes[cell]));
    const CostRun& run = table_->At(first, second);
    switch (cell - varied.size()) {
    case 0:
        return QString::fromStdString(DecimalText(run.steps));
    case 1:
        return QString::number(run.result);
    default:
        return QString::fromStdString(CostRunStatus(run));
    }
}

} // namespace tessivar::ui
