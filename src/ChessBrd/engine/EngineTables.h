#pragma once

// The engine's constant tables: board geometry, move directions, castling rights and the
// evaluation's piece-square tables (written from White's side, a8 first). Each engine object
// holds its own copy.

#include "ChessBrd/engine/EngineTypes.h"

#include <cstdint>

// A castling in the engine's terms: its rights bit, the side, the squares of king and rook, and
// the squares between them as bits.
struct EngineCastling {
    int Right;
    EngineColour Colour;
    EngineSquare KingFrom;
    EngineSquare KingTo;
    EngineSquare RookFrom;
    EngineSquare RookTo;
    std::uint64_t Between;
};

struct TEngineTables {
    // Board geometry and generation.
    int MailboxToSquare[120];
    int SquareToMailbox[64];
    int DirectionCount[6];
    int Directions[6][8];
    bool IsSlider[6];
    EngineCastling Castlings[4];
    int RightsKept[64]; // the rights left after a move from or to the square

    // Evaluation.
    int MaterialValue[6];
    int MirrorSquare[64];
    int PawnTable[64];
    int KingSideShelter[64];
    int QueenSideShelter[64];
    int MinorPieceTable[64];
    int KingMiddleTable[64];
    int KingEndTable[64];

    // Derived from the above so that the hot paths take one look-up instead of a mailbox walk.
    std::int8_t Neighbour[6][8][64]; // one step of direction j of piece k; NoSquare off the board
    std::uint64_t KnightReach[64];
    std::uint64_t KingReach[64];
    std::uint64_t PawnAttackers[2][64]; // squares from which a pawn of that colour attacks
    std::uint64_t StraightLines[64];    // squares sharing the rank or the file
    std::uint64_t DiagonalLines[64];
    // The squares beyond e in each king direction j (offsets -11, -10, -9, -1, 1, 9, 10, 11):
    // directions 0 to 3 run towards lower squares, 4 to 7 towards higher ones.
    std::uint64_t Ray[8][64];
    int KingDirection[6][8]; // piece k's direction j as a king direction
};

extern const TEngineTables EngineTables;
