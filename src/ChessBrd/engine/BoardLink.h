#pragma once

#include "ChessBrd/ChessTypes.h"

#include <atomic>

// What the engine reads of its board, handed over once when the board creates it. The flags
// are atomics because the board may write them while the engine runs; the placement and the
// en passant square change only while the engine is parked or waits for the board.
struct TBoardLink {
    const char* Board = nullptr; // slots 0..65; the engine reads 1..64
    const std::atomic<bool>* WhiteToMove = nullptr;
    const std::atomic<bool>* ComputerPlaysWhite = nullptr;
    const std::atomic<bool>* ComputerPlaysBlack = nullptr;
    const std::atomic<int>* SearchDepth = nullptr;
    const std::atomic<int>* ThinkingPriority = nullptr; // a TThreadPriority
    const std::atomic<CastleSet>* CastlingAllowed = nullptr;
    const Square* EnPassant = nullptr;

    bool ComputerToMove() const {
        return WhiteToMove->load() ? ComputerPlaysWhite->load() : ComputerPlaysBlack->load();
    }
};
