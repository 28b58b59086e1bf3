#pragma once

#include "ChessBrd/pgn/PgnGameList.h"

#include <QAbstractTableModel>
#include <vector>

// The rows of a file's games for a view: one a game, a game that cannot be opened greyed and
// not to be chosen, with its problem.
class TGameListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum TColumn { Number, White, Black, Result, Date, Event, Moves, Problem, ColumnCount };

    explicit TGameListModel(std::vector<PgnGameListRow> rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Rows of games found after the first, appended in the file's order.
    void AddRows(const std::vector<PgnGameListRow>& rows);
    bool CanOpen(int row) const;
    void SetProblem(int row, const std::string& problem);

private:
    QVariant DisplayedValue(const PgnGameListRow& row, int column) const;

    std::vector<PgnGameListRow> Rows;
};
