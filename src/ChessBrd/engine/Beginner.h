#pragma once

// The weakest strength: it looks one move ahead, overlooks some captures, and picks at random
// among the moves it sees that score within a margin of the best of them.

#include "ChessBrd/engine/ChessEngine.h"

#include <cstdint>
#include <optional>
#include <random>

class TBeginner {
public:
    // In hundredths of a pawn.
    static constexpr int Margin = 150;
    // Each capture goes unseen with this chance, one in so many.
    static constexpr int OverlooksOneCaptureIn = 3;

    explicit TBeginner(std::uint32_t seed = std::random_device()()) : Random(seed) {}

    // Nothing when the side to move has no legal move.
    std::optional<EngineMove> ChooseMove(TChessEngine& engine, const EnginePosition& position);

private:
    std::mt19937 Random;
};
