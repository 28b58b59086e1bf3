#pragma once

// What the arbiter hands the engine when the computer's turn may start: a copy of the game's
// position with its earlier placements, and how to search it.

#include "ChessBrd/engine/EngineTypes.h"

struct EngineTurn {
    EnginePosition Position;
    bool ComputerToMove = false;
    int Depth = 1;
    // Plays as the beginner, who looks one move ahead, instead of searching to Depth.
    bool Beginner = false;
};

// How far the running search has got: the depths it has finished, out of the depth it seeks.
struct EngineProgress {
    int DepthDone = 0;
    int Depth = 0;
};
