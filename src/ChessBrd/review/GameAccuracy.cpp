/*
 * Sums up one side's play from the evaluations of a game's positions. Move i leads from evaluation
 * i to i + 1 and is White's when i is even, so there is one move fewer than evaluations.
 * GameAccuracy turns evaluations into winning chances, weights each move by how much they swing
 * around it and averages two means; AverageCentipawnLoss works on the clamped centipawns directly.
 */
#include "ChessBrd/review/GameAccuracy.h"

#include "ChessBrd/review/WinChances.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

namespace {

bool MovedByWhite(std::size_t move) {
    return move % 2 == 0;
}

double StandardDeviation(std::span<const double> values) {
    const double mean = std::accumulate(values.begin(), values.end(), 0.0) / values.size();
    double squares = 0;
    for (double value : values)
        squares += (value - mean) * (value - mean);
    return std::sqrt(squares / values.size());
}

// One weight a move: the first windows repeat the opening one, so that the first moves have a
// window of their own size.
std::vector<double> VolatilityWeights(const std::vector<double>& winPercents) {
    // Needs at least two entries, which GameAccuracy has checked; with none the unsigned
    // subtraction would wrap.
    const std::size_t moves = winPercents.size() - 1;
    const std::size_t windowSize = std::clamp<std::size_t>(moves / 10, 2, 8);
    const std::size_t size = std::min(windowSize, winPercents.size());
    std::vector<double> weights;
    const std::span<const double> all(winPercents);
    // Adds size - 2 weights, which makes one a move in all: 40 moves have 41 positions and windows
    // of 4, so 2 repeats and 38 sliding windows.
    for (std::size_t i = 0; i + 2 < size; ++i)
        weights.push_back(StandardDeviation(all.first(size)));
    for (std::size_t start = 0; start + size <= all.size(); ++start)
        weights.push_back(StandardDeviation(all.subspan(start, size)));
    // The lower bound also keeps the weights' sum above zero, by which WeightedMean divides, when
    // the evaluations never change.
    for (double& weight : weights)
        weight = std::clamp(weight, 0.5, 12.0);
    return weights;
}

double HarmonicMean(const std::vector<double>& values) {
    double reciprocals = 0;
    for (double value : values)
        reciprocals += 1 / std::max(1.0, value);
    return values.size() / reciprocals;
}

double WeightedMean(const std::vector<double>& values, const std::vector<double>& weights) {
    double sum = 0;
    double weightSum = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        sum += values[i] * weights[i];
        weightSum += weights[i];
    }
    return sum / weightSum;
}

} // namespace

std::optional<double> GameAccuracy(const GameEvals& evals, bool white) {
    // Black's first move ends at the third position. Past this check the side has a move, so
    // neither mean divides by zero.
    if (evals.size() < (white ? 2u : 3u))
        return std::nullopt;
    std::vector<double> winPercents;
    for (const PositionEval& eval : evals)
        winPercents.push_back(WinPercent(eval));
    const std::vector<double> allWeights = VolatilityWeights(winPercents);
    std::vector<double> accuracies;
    std::vector<double> weights;
    for (std::size_t move = 0; move + 1 < winPercents.size(); ++move) {
        if (MovedByWhite(move) != white)
            continue;
        const double before = winPercents[move];
        const double after = winPercents[move + 1];
        // The percentages are White's; a rise from 60 to 70 is a fall from 40 to 30 for Black.
        accuracies.push_back(white ? MoveAccuracy(before, after)
                                   : MoveAccuracy(100 - before, 100 - after));
        weights.push_back(allWeights[move]);
    }
    return (WeightedMean(accuracies, weights) + HarmonicMean(accuracies)) / 2;
}

std::optional<int> AverageCentipawnLoss(const GameEvals& evals, bool white) {
    int loss = 0;
    int moves = 0;
    for (std::size_t move = 0; move + 1 < evals.size(); ++move) {
        if (MovedByWhite(move) != white)
            continue;
        const int change = CeiledCentipawns(evals[move + 1]) - CeiledCentipawns(evals[move]);
        // A gain counts as 0 and makes up for no earlier loss: White going from 50 to -30 loses
        // 80.
        loss += std::max(0, white ? -change : change);
        ++moves;
    }
    if (moves == 0)
        return std::nullopt;
    return loss / moves;
}
