#pragma once

// Winning chances and the accuracy of a move, by lichess's published formulas.

#include "ChessBrd/review/PositionEval.h"

// Centipawns beyond this count as this much; a mate counts as it too.
inline constexpr int CentipawnCeiling = 1000;

// The evaluation in centipawns from White's view, clamped to the ceiling, a mate at it.
int CeiledCentipawns(const PositionEval& eval);

// White's chances in percent: 50 + 50 · (2 / (1 + e^(−0.00368208 · cp)) − 1) of the ceiled
// centipawns.
double WinPercent(const PositionEval& eval);
double WinPercentOfCentipawns(int centipawns);

// Of a move whose mover's chances went from before to after (in percent): 100 when they did not
// drop, else 103.1668 · e^(−0.04354 · drop) − 3.1669 plus 1, clamped to 0..100.
double MoveAccuracy(double winPercentBefore, double winPercentAfter);
