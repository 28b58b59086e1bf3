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
#include <sstream>
#include <string>
#include <utility>

using MovePairs = std::set<std::pair<int, int>>;

inline MovePairs BoardMoves(const TChessBrd& board) {
    MovePairs moves;
    for (int from = A8; from <= H1; ++from)
        for (int to = A8; to <= H1; ++to)
            if (board.IsLegalMove(Square(from), Square(to)))
                moves.emplace(from, to);
    return moves;
}

inline FenPosition PositionOf(const TChessBrd& board) {
    return {board.Position(), board.WhiteToMove(), board.CastlingAllowed(), board.EnPassant()};
}

// Promotions count once: the engine lists four moves for one pair of squares.
inline MovePairs EngineMoves(const TChessBrd& board) {
    TChessEngine engine;
    engine.LoadPosition(*EnginePositionFromFen(ToFen(PositionOf(board))));
    engine.GenerateMoves();
    MovePairs moves;
    for (const MoveEntry& entry : engine.MovesAtPly()) {
        if (!engine.EngineMakeMove(entry.Move))
            continue;
        engine.EngineUnmakeMove();
        moves.emplace(entry.Move.From + 1, entry.Move.To + 1);
    }
    return moves;
}

inline std::string Describe(const MovePairs& moves) {
    std::ostringstream text;
    for (auto [from, to] : moves)
        text << SquareName(Square(from)) << SquareName(Square(to)) << ' ';
    return text.str();
}

// Empty when both take the same moves; otherwise the position and the moves only one takes.
inline std::string RulesVersusEngine(const TChessBrd& board) {
    MovePairs rules = BoardMoves(board);
    MovePairs engine = EngineMoves(board);
    MovePairs onlyRules, onlyEngine;
    std::ranges::set_difference(rules, engine, std::inserter(onlyRules, onlyRules.end()));
    std::ranges::set_difference(engine, rules, std::inserter(onlyEngine, onlyEngine.end()));
    if (onlyRules.empty() && onlyEngine.empty())
        return {};
    return ToFen(PositionOf(board)) + "\n  only the board accepts: " + Describe(onlyRules) +
           "\n  only the engine accepts: " + Describe(onlyEngine);
}
