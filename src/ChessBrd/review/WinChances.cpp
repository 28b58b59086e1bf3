/*
 * Turns evaluations into winning percentages, and a drop between two percentages into an accuracy.
 */
#include "ChessBrd/review/WinChances.h"

#include <algorithm>
#include <cmath>

int CeiledCentipawns(const PositionEval& eval) {
    // A mate at any distance gives 1000 or -1000.
    if (eval.IsMate())
        return eval.MateSide() * CentipawnCeiling;
    return std::clamp(eval.Value, -CentipawnCeiling, CentipawnCeiling);
}

double WinPercentOfCentipawns(int centipawns) {
    const int ceiled = std::clamp(centipawns, -CentipawnCeiling, CentipawnCeiling);
    // 0 centipawns give 50 percent, 100 about 59.1, and the ceiling of 1000 about 97.5.
    return 50 + 50 * (2 / (1 + std::exp(-0.00368208 * ceiled)) - 1);
}

double WinPercent(const PositionEval& eval) {
    return WinPercentOfCentipawns(CeiledCentipawns(eval));
}

double MoveAccuracy(double winPercentBefore, double winPercentAfter) {
    if (winPercentAfter >= winPercentBefore)
        return 100;
    const double drop = winPercentBefore - winPercentAfter;
    // The fitted curve, and a point for the analysis being imperfect.
    const double raw =
        103.1668100711649 * std::exp(-0.04354415386753951 * drop) - 3.166924740191411;
    // A drop of 10 gives about 63.6 + 1 = 64.6; a tiny drop would pass 100 without the clamp.
    return std::clamp(raw + 1, 0.0, 100.0);
}
