#pragma once

// The state of a game that a take-back must bring back.

#include "ChessBrd/model/ChessGame.h"

#include <string>

struct Snapshot {
    std::string Placement;
    bool WhiteToMove;
    int CurrentMove;
    CastleSet Castling;
    Square EnPassant;
    bool operator==(const Snapshot&) const = default;
};

inline Snapshot SnapshotOf(const TChessGame& game) {
    return {game.Position(), game.WhiteToMove(), game.CurrentMove(), game.CastlingAllowed(),
            game.EnPassant()};
}
