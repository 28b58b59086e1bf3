/*
 * Draws at random among the near-best of the engine's one-ply scores, after hiding some captures.
 */
#include "ChessBrd/engine/Beginner.h"

#include <algorithm>

std::optional<EngineMove> TBeginner::ChooseMove(TChessEngine& engine,
                                                const EnginePosition& position) {
    const std::vector<TChessEngine::ScoredMove> scored = engine.ScoreEveryMove(position);
    std::vector<TChessEngine::ScoredMove> seen;
    for (const TChessEngine::ScoredMove& move : scored)
        if (!(move.Move.Flags & mfCapture) || Random() % OverlooksOneCaptureIn != 0)
            seen.push_back(move);
    // If every move was an overlooked capture, all of them count as seen.
    if (seen.empty())
        seen = scored;
    if (seen.empty())
        return std::nullopt;
    const int best = std::max_element(seen.begin(), seen.end(), [](const auto& a, const auto& b) {
                         return a.Score < b.Score;
                     })->Score;
    // The best move passes its own test, so the draw below never divides by zero. With best 40,
    // -110 stays and -111 goes.
    std::erase_if(seen, [&](const auto& move) { return move.Score < best - Margin; });
    return seen[Random() % seen.size()].Move;
}
