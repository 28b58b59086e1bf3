#pragma once

// A game reviewed: every position evaluated by an analyser, every move judged, and each side's
// accuracy, mistakes and average centipawn loss.

#include "ChessBrd/review/GameAccuracy.h"
#include "ChessBrd/review/MoveJudgement.h"
#include "ChessBrd/review/PositionAnalyser.h"

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct ReviewedPosition {
    PositionEval Eval;        // from White's view
    std::optional<Move> Best; // none where the game has ended
    std::string BestSan;
};

struct ReviewedMove {
    int Number = 1; // the full-move number
    bool White = true;
    std::string San;
    ::Move Played;
    // The analyser's best move is never marked, though its search from the position after it
    // may see further and think less of it.
    Judgement Mark = Judgement::Good;
};

struct SideSummary {
    std::optional<double> Accuracy; // nothing for a side without a move
    int Inaccuracies = 0;
    int Mistakes = 0;
    int Blunders = 0;
    std::optional<int> AverageCentipawnLoss;
};

struct GameReview {
    // Of the positions from the first on, as far as the review got; after each move, the
    // position it led to.
    std::vector<ReviewedPosition> Positions;
    // The moves between the positions reviewed.
    std::vector<ReviewedMove> Moves;
    SideSummary White;
    SideSummary Black;
    // Every position was reviewed; else Problem says where and why the review stopped.
    bool Complete = false;
    std::string Problem;
};

// Called after each position with the positions done and the positions of the game.
using ReviewProgress = std::function<void(int done, int total)>;

// Why a game cannot be reviewed ("The game has no moves."); empty when it can.
std::string ReviewRefusal(const TChessGame& game);

// The game's positions up to its last one, analysed in order; a position in which the game has
// ended by the rules is judged by them without the analyser. The cancel flag, when given, is
// read before each position.
GameReview ReviewGame(const TChessGame& game, TPositionAnalyser& analyser,
                      const ReviewProgress& progress = {},
                      const std::atomic<bool>* cancel = nullptr);
