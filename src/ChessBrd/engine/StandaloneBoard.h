#pragma once

// A board of its own for the developer tool, the tests and the benchmarks: the fields that
// BoardLink reads, filled from a FEN text, with the engine linked to them.

#include "ChessBrd/engine/ChessEngine.h"

#include <atomic>
#include <string>

struct TStandaloneBoard {
    char Board[66] = {};
    std::atomic<bool> WhiteToMove{true};
    std::atomic<bool> ComputerPlaysWhite{false};
    std::atomic<bool> ComputerPlaysBlack{true};
    std::atomic<int> SearchDepth{1};
    std::atomic<int> ThinkingPriority{0};
    std::atomic<CastleSet> CastlingAllowed{CastleSet()};
    Square EnPassant = None;

    // "startpos" stands for the start position. False, and nothing changed, for a text that is
    // not a position.
    bool SetFen(const std::string& fen);
    void LinkTo(TChessEngine& engine) const;
};

// Coordinate notation: "e2e4", "e7e8q".
std::string MoveText(EngineMove move);
