#pragma once

// The game's moves in SAN, one row a half-move numbered as in a game's text ("1. e4", "1... e5"),
// and once the game has a result, a last row with it ("1-0", "0-1", "1/2-1/2").

#include "ChessBrd/model/Ply.h"
#include "ChessBrd/pgn/San.h"

#include <QAbstractListModel>
#include <optional>
#include <string>
#include <vector>

class TChessGame;

class TMoveListModel : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    // Takes the game's record as it is now. Only the moves from the first that differs from the
    // rows are spelled again, so that a move costs one move's SAN however long the game.
    void Follow(const TChessGame& game);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The first and the last position of the record.
    Ply FirstPly() const { return First; }
    Ply LastPly() const { return First + Ply(Moves.size()); }
    // The row of the move that led to the position; none for the first position.
    std::optional<int> RowLeadingTo(Ply position) const;
    // The position the row's move led to; none for the result's row.
    std::optional<Ply> PositionAfterRow(int row) const;

private:
    struct TListedMove {
        Move Played;
        QString Text;
    };
    struct TRecordStart {
        Ply First;
        std::string Placement;
    };
    static TRecordStart StartOf(const TChessGame& game);
    std::size_t FirstDifferentMove(const TChessGame& game, const TRecordStart& start) const;
    std::vector<TListedMove> MovesFrom(const TChessGame& game, std::size_t from) const;
    static QString ResultOfRecord(const TChessGame& game);
    int ResultRows() const { return Result.isEmpty() ? 0 : 1; }
    void ReplaceRowsFrom(std::size_t from, std::vector<TListedMove> moves, const QString& result);

    Ply First = 0;
    std::string FirstPlacement;
    std::vector<TListedMove> Moves;
    QString Result;
};
