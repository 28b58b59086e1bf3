#include "MoveListModel.h"

#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/pgn/PgnGame.h"

namespace {

bool LastPositionShown(const TChessGame& game) {
    return game.ShownPly() == game.LastPly();
}

QString NumberedMove(Ply ply, const std::string& san) {
    return QString("%1%2 %3")
        .arg(MoveOfPly(ply))
        .arg(WhiteOfPly(ply) ? "." : "...")
        .arg(QString::fromStdString(san));
}

} // namespace

// A host that turned the side to move on the record's first position left that entry
// unwritten: the record starts at the first position it holds.
TMoveListModel::TRecordStart TMoveListModel::StartOf(const TChessGame& game) {
    Ply ply = game.FirstPly();
    while (ply < game.LastPly() && game.RecordEntry(ply).Placement.size() != 64)
        ++ply;
    return {ply, game.RecordEntry(ply).Placement};
}

void TMoveListModel::Follow(const TChessGame& game) {
    const TRecordStart start = StartOf(game);
    const std::size_t from = FirstDifferentMove(game, start);
    const std::size_t count = std::size_t(std::max<Ply>(0, game.LastPly() - start.First));
    First = start.First;
    FirstPlacement = start.Placement;
    if (from == Moves.size() && from == count) {
        // Reviewing changes nothing of the record; at its last position a set-up may have.
        if (!LastPositionShown(game))
            return;
        if (const QString result = ResultOfRecord(game); result != Result)
            ReplaceRowsFrom(from, {}, result);
        return;
    }
    ReplaceRowsFrom(from, MovesFrom(game, from), ResultOfRecord(game));
}

std::size_t TMoveListModel::FirstDifferentMove(const TChessGame& game,
                                               const TRecordStart& start) const {
    if (start.First != First || start.Placement != FirstPlacement)
        return 0;
    const std::size_t common =
        std::min(Moves.size(), std::size_t(std::max<Ply>(0, game.LastPly() - First)));
    for (std::size_t i = 0; i < common; ++i) {
        const Ply ply = First + Ply(i);
        if (game.RecordEntry(ply).Move != Moves[i].Played)
            return i;
    }
    return common;
}

// A move that the rules alone would not allow ends the list, as it ends a written game.
std::vector<TMoveListModel::TListedMove> TMoveListModel::MovesFrom(const TChessGame& game,
                                                                   std::size_t from) const {
    std::vector<TListedMove> moves;
    for (Ply ply = First + Ply(from); ply < game.LastPly(); ++ply) {
        const std::string san = RecordedMoveSan(game, ply);
        if (san.empty())
            break;
        moves.push_back({game.RecordEntry(ply).Move, NumberedMove(ply, san)});
    }
    return moves;
}

// The result of the record's last position, also while an earlier one is on show: a record
// changed away from its last position (no command of the window does that) is looked at on a
// copy.
QString TMoveListModel::ResultOfRecord(const TChessGame& game) {
    std::string result;
    if (LastPositionShown(game)) {
        result = PgnResult(game);
    } else {
        TChessGame atLast = game;
        atLast.GoToPosition(game.LastMove(), game.LastWhite());
        result = PgnResult(atLast);
    }
    return result == "*" ? QString() : QString::fromStdString(result);
}

void TMoveListModel::ReplaceRowsFrom(std::size_t from, std::vector<TListedMove> moves,
                                     const QString& result) {
    const int oldEnd = int(Moves.size()) + ResultRows();
    if (int(from) < oldEnd) {
        beginRemoveRows({}, int(from), oldEnd - 1);
        Moves.resize(from);
        Result.clear();
        endRemoveRows();
    }
    const int newEnd = int(from + moves.size()) + (result.isEmpty() ? 0 : 1);
    if (int(from) < newEnd) {
        beginInsertRows({}, int(from), newEnd - 1);
        Moves.insert(Moves.end(), std::make_move_iterator(moves.begin()),
                     std::make_move_iterator(moves.end()));
        Result = result;
        endInsertRows();
    }
}

int TMoveListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(Moves.size()) + ResultRows();
}

QVariant TMoveListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    if (std::size_t(index.row()) < Moves.size())
        return Moves[std::size_t(index.row())].Text;
    return Result;
}

// The result is read, not chosen.
Qt::ItemFlags TMoveListModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (PositionAfterRow(index.row()))
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    return Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

std::optional<int> TMoveListModel::RowLeadingTo(Ply position) const {
    if (position <= First || position > LastPly())
        return std::nullopt;
    return int(position - First - 1);
}

std::optional<Ply> TMoveListModel::PositionAfterRow(int row) const {
    if (row < 0 || std::size_t(row) >= Moves.size())
        return std::nullopt;
    return First + row + 1;
}
