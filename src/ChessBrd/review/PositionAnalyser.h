#pragma once

// TPositionAnalyser: an engine that evaluates one position of a game at a time, the same
// search for each, and names the best move there. A review runs it position by position, so
// that it may run on a worker thread with progress and cancel.

#include "ChessBrd/model/Move.h"
#include "ChessBrd/review/PositionEval.h"

#include <optional>
#include <string>

class TChessGame;

struct PositionAnalysis {
    PositionEval Eval; // from White's view
    std::optional<Move> Best;
};

class TPositionAnalyser {
public:
    virtual ~TPositionAnalyser() = default;
    // Who analyses and how far: "Kortalo, depth 6", "Stockfish 16, 200 ms a position".
    virtual std::string Description() const = 0;
    // The game's current position, with the moves on record before it; it has a legal move.
    // Nothing, with the reason in error, when the engine fails.
    virtual std::optional<PositionAnalysis> Analyse(const TChessGame& game, std::string& error) = 0;
};
