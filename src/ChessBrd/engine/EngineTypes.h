#pragma once

// The engine's codes and records. Engine squares are 0..63 from a8 to h1 (Square - 1).

#include "ChessBrd/ChessTypes.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

// An engine square, 0..63 from a8 to h1 (Square - 1); NoSquare where there is none. Steps
// along the board add or subtract square offsets.
enum EngineSquare : std::int32_t { NoSquare = -1 };

constexpr EngineSquare operator+(EngineSquare square, int offset) {
    return EngineSquare(int(square) + offset);
}
constexpr EngineSquare operator-(EngineSquare square, int offset) {
    return EngineSquare(int(square) - offset);
}

// A position as the engine is handed it: a copy, so that the search reads nothing it does not own.
struct EnginePosition {
    using PlacementLetters = std::array<char, 64>; // piece letters or blanks, A8 to H1

    PlacementLetters Placement{};
    bool WhiteToMove = true;
    CastleSet Castling;
    Square EnPassant = None;
    // The placements the game has shown before this one, oldest first. Those it can still return
    // to (since the last capture or pawn move) count as a draw when the search meets them again.
    std::vector<PlacementLetters> Earlier;

    bool operator==(const EnginePosition&) const = default;
};

// The owner of an engine square; as a number it indexes the tables kept for each side.
enum EngineColour : std::int32_t { ColourWhite = 0, ColourBlack = 1, ColourNone = 6 };

constexpr EngineColour Opponent(EngineColour colour) {
    return EngineColour(1 - colour);
}

inline constexpr int PiecePawn = 0;
inline constexpr int PieceKnight = 1;
inline constexpr int PieceBishop = 2;
inline constexpr int PieceRook = 3;
inline constexpr int PieceQueen = 4;
inline constexpr int PieceKing = 5;
inline constexpr int PieceNone = 6;

inline constexpr std::uint8_t mfCapture = 1;
inline constexpr std::uint8_t mfCastle = 2;
inline constexpr std::uint8_t mfEnPassant = 4;
inline constexpr std::uint8_t mfDoublePush = 8;
inline constexpr std::uint8_t mfPawnMove = 16;
inline constexpr std::uint8_t mfPromotion = 32;

struct EngineMove {
    std::uint8_t From = 0;
    std::uint8_t To = 0;
    std::uint8_t PromoteTo = 0;
    std::uint8_t Flags = 0;

    constexpr EngineSquare FromSquare() const { return EngineSquare(From); }
    constexpr EngineSquare ToSquare() const { return EngineSquare(To); }
    bool operator==(const EngineMove&) const = default;
};

struct MoveEntry {
    EngineMove Move;
    std::int32_t SortKey = 0;
};

struct UndoRecord {
    EngineMove Move;
    std::int32_t Captured = PieceNone;
    std::int32_t CastleRights = 0;
    EngineSquare EpTarget = NoSquare;
};

inline constexpr int MaxPly = 64;

// A side mated at ply p scores p - MateScore; a score beyond MateThreshold either way is a mate
// found, so that the number of moves to it can be read back.
inline constexpr int MateScore = 10000;
inline constexpr int MateThreshold = MateScore - 1000;
inline constexpr int MoveListCapacity = 4096;

// The position the engine searches on. Besides the square codes it keeps one bit set per colour
// and piece kind, and each colour's sum of SquareValue, so that attack tests, the generators and
// the evaluation need not scan all 64 squares.
struct EngineBoard {
    EngineColour SquareOwner[64] = {};
    std::int32_t SquareKind[64] = {};
    EngineColour SideToMove = ColourWhite;
    EngineColour OtherSide = ColourBlack;
    std::int32_t CastleRights = 0;
    EngineSquare EpTarget = NoSquare;
    std::int32_t Ply = 0;
    std::uint64_t PieceBits[2][6] = {};
    std::uint64_t ColourBits[2] = {};
    std::int32_t PlacementScore[2] = {};

    bool operator==(const EngineBoard&) const = default;
};

constexpr std::uint64_t SquareBit(int square) {
    return std::uint64_t(1) << square;
}

// Of a non-empty set of squares.
constexpr EngineSquare LowestSquare(std::uint64_t squares) {
    return EngineSquare(std::countr_zero(squares));
}
constexpr EngineSquare HighestSquare(std::uint64_t squares) {
    return EngineSquare(63 - std::countl_zero(squares));
}

// The king's eight directions in the order of the engine's tables (mailbox offsets -11, -10,
// -9, -1, 1, 9, 10, 11), north towards rank 8. The first four run towards lower squares.
enum RayDirection : int {
    RayNorthWest,
    RayNorth,
    RayNorthEast,
    RayWest,
    RayEast,
    RaySouthWest,
    RaySouth,
    RaySouthEast,
};

constexpr bool RunsStraight(int direction) {
    return direction == RayNorth || direction == RayWest || direction == RayEast ||
           direction == RaySouth;
}

constexpr EngineSquare EngineSquareOf(Square square) {
    return EngineSquare(int(square) - 1);
}

// Engine squares run rank by rank from a8: row 0 is rank 8, column 0 is file a.
constexpr int RowOf(int square) {
    return square / 8;
}
constexpr int ColumnOf(int square) {
    return square % 8;
}
inline constexpr int RowStep = EngineSquareOf(A7) - EngineSquareOf(A8); // one rank towards rank 1
inline constexpr int FirstColumn = ColumnOf(EngineSquareOf(A1));
inline constexpr int LastColumn = ColumnOf(EngineSquareOf(H1));

constexpr std::uint64_t ColumnBits(int column) {
    return std::uint64_t(0x0101010101010101) << column;
}
constexpr std::uint64_t RowBits(int row) {
    return std::uint64_t(0xFF) << (8 * row);
}
// The squares moved by offset; those that would leave the numbering drop out.
constexpr std::uint64_t ShiftedBy(std::uint64_t squares, int offset) {
    return offset >= 0 ? squares << offset : squares >> -offset;
}

// A pawn's way, seen from its colour: one step forward, the row it starts on, the row it
// promotes on, and the row its double step passes over.
constexpr int PawnForward(EngineColour colour) {
    return colour == ColourWhite ? -RowStep : RowStep;
}
constexpr int PawnStartRow(EngineColour colour) {
    return RowOf(EngineSquareOf(colour == ColourWhite ? A2 : A7));
}
constexpr int PromotionRow(EngineColour colour) {
    return RowOf(EngineSquareOf(colour == ColourWhite ? A8 : A1));
}
constexpr int PassedRow(EngineColour colour) {
    return RowOf(EngineSquareOf(colour == ColourWhite ? A3 : A6));
}
