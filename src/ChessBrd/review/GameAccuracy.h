#pragma once

// A side's play over a whole game as lichess sums it up: its accuracy and its average
// centipawn loss.

#include "ChessBrd/review/PositionEval.h"

#include <optional>
#include <vector>

// The game's positions from its first, White to move, each from White's view.
using GameEvals = std::vector<PositionEval>;

// The mean of the volatility-weighted mean and the harmonic mean of the side's move accuracies,
// each move weighted by the standard deviation of White's winning chances in a window of
// positions around it (of a tenth of the moves, 2 to 8, each weight clamped to 0.5..12); the
// harmonic mean counts an accuracy under 1 as 1. Nothing when the side made no move.
std::optional<double> GameAccuracy(const GameEvals& evals, bool white);

// The side's centipawns lost a move on average, of evaluations clamped to ±1000 and a mate at
// it, rounded down as lichess rounds it. Nothing when the side made no move.
std::optional<int> AverageCentipawnLoss(const GameEvals& evals, bool white);
