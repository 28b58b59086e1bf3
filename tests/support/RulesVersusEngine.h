#pragma once

// The board's rules and the engine's move generator are written independently; these compare
// the moves they take as legal in the board's position. Header only: the engine's own test
// program links no board.

#include "ChessBrd/ChessBrd.h"
#include "ChessBrd/engine/ChessEngine.h"
#include "ChessBrd/engine/EngineNotation.h"
#include "ChessBrd/model/Fen.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

using MoveNames = std::set<std::string>;

// The moves the board accepts, a promotion once for each piece.
inline std::vector<Move> BoardMoves(const TChessBrd& board) {
    std::vector<Move> moves;
    for (Move move : board.Game().LegalMovesByRules())
        if (board.IsLegalMove(move.From, move.To))
            moves.push_back(move);
    return moves;
}

inline MoveNames BoardMoveNames(const TChessBrd& board) {
    MoveNames names;
    for (Move move : BoardMoves(board))
        names.insert(MoveName(move));
    return names;
}

inline FenPosition PositionOf(const TChessBrd& board) {
    return {board.Position(), board.WhiteToMove(), board.CastlingAllowed(), board.EnPassant()};
}

inline MoveNames EngineMoveNames(const TChessBrd& board) {
    TChessEngine engine;
    engine.LoadPosition(*EnginePositionFromFen(ToFen(PositionOf(board))));
    engine.GenerateMoves();
    MoveNames names;
    for (const MoveEntry& entry : engine.MovesAtPly()) {
        if (!engine.EngineMakeMove(entry.Move))
            continue;
        engine.EngineUnmakeMove();
        names.insert(MoveText(entry.Move));
    }
    return names;
}

inline std::string Describe(const MoveNames& names) {
    std::string text;
    for (const std::string& name : names)
        text += name + ' ';
    return text;
}

// Empty when both take the same moves; otherwise the position and the moves only one takes.
inline std::string RulesVersusEngine(const TChessBrd& board) {
    MoveNames rules = BoardMoveNames(board);
    MoveNames engine = EngineMoveNames(board);
    MoveNames onlyRules, onlyEngine;
    std::ranges::set_difference(rules, engine, std::inserter(onlyRules, onlyRules.end()));
    std::ranges::set_difference(engine, rules, std::inserter(onlyEngine, onlyEngine.end()));
    if (onlyRules.empty() && onlyEngine.empty())
        return {};
    return ToFen(PositionOf(board)) + "\n  only the board accepts: " + Describe(onlyRules) +
           "\n  only the engine accepts: " + Describe(onlyEngine);
}
