#pragma once

// The engine: its own board, move generation, evaluation and search. Standard library only.

#include "ChessBrd/engine/BoardLink.h"

#include <atomic>
#include <cstdint>

struct EngineMove {
    std::uint8_t From = 0;
    std::uint8_t To = 0;
    std::uint8_t PromoteTo = 0;
    std::uint8_t Flags = 0;
};

class TChessEngine {
public:
    TBoardLink BoardLink;
    std::atomic<bool> StopRequested{false};

    // Searches the linked board's position; the chosen move is BestMove().
    void ChooseMove();
    EngineMove BestMove() const { return PrincipalLine[0][0]; }

private:
    EngineMove PrincipalLine[64][64] = {};
};
