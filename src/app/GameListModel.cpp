/*
 * Holds one row for each game and answers a table view's questions about it. Display text comes
 * from DisplayedValue through data, while flags asks CanOpen whether a row may be chosen. Views
 * learn of changes only through the signals that AddRows and SetProblem send, so Rows must not be
 * altered without them.
 */
#include "GameListModel.h"

TGameListModel::TGameListModel(std::vector<PgnGameListRow> rows, QObject* parent)
    : QAbstractTableModel(parent), Rows(std::move(rows)) {}

int TGameListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : int(Rows.size());
}

int TGameListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

// Numbers stay numbers, so that they sort as such.
QVariant TGameListModel::DisplayedValue(const PgnGameListRow& row, int column) const {
    switch (column) {
    case Number:
        return row.Number;
    case White:
        return QString::fromStdString(row.White);
    case Black:
        return QString::fromStdString(row.Black);
    case Result:
        return QString::fromStdString(row.Result);
    case Date:
        return QString::fromStdString(row.Date);
    case Event:
        return QString::fromStdString(row.Event);
    case Moves:
        return row.Moves;
    case Problem:
        return QString::fromStdString(row.Problem);
    default:
        return {};
    }
}

QVariant TGameListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const PgnGameListRow& row = Rows[std::size_t(index.row())];
    if (role == Qt::DisplayRole)
        return DisplayedValue(row, index.column());
    // The problem shows over any cell of the row, not just in its own column.
    if (role == Qt::ToolTipRole && !row.Problem.empty())
        return QString::fromStdString(row.Problem);
    if (role == Qt::TextAlignmentRole && (index.column() == Number || index.column() == Moves))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant TGameListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The titles are picked by column number, so their order must match TColumn.
    static const char* const Titles[ColumnCount] = {"No.",  "White", "Black", "Result",
                                                    "Date", "Event", "Moves", "Problem"};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= ColumnCount)
        return {};
    return QString(Titles[section]);
}

Qt::ItemFlags TGameListModel::flags(const QModelIndex& index) const {
    // Without the enabled and selectable flags the view greys the row and refuses to select it.
    if (!index.isValid() || !CanOpen(index.row()))
        return Qt::ItemNeverHasChildren;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

bool TGameListModel::CanOpen(int row) const {
    return row >= 0 && row < rowCount() && Rows[std::size_t(row)].Problem.empty();
}

// The row is not checked here, so it must exist. A non-empty problem also makes CanOpen false,
// which changes the whole row; hence the notice spans every column.
void TGameListModel::SetProblem(int row, const std::string& problem) {
    Rows[std::size_t(row)].Problem = problem;
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

void TGameListModel::AddRows(const std::vector<PgnGameListRow>& rows) {
    if (rows.empty())
        return;
    // The last index is inclusive: three rows added to five are announced as 5 to 7. An empty list
    // would put the last before the first, so it returns early above.
    beginInsertRows(QModelIndex(), rowCount(), rowCount() + int(rows.size()) - 1);
    Rows.insert(Rows.end(), rows.begin(), rows.end());
    endInsertRows();
}
