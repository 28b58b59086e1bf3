#pragma once

// The engine's codes and records. Engine squares are 0..63 from a8 to h1 (Square - 1).

#include "ChessBrd/ChessTypes.h"

#include <array>
#include <cstdint>

// A position as the engine is handed it: a copy, so that the search reads nothing it does not own.
struct EnginePosition {
    std::array<char, 64> Placement{}; // piece letters or blanks, A8 to H1
    bool WhiteToMove = true;
    CastleSet Castling;
    Square EnPassant = None;

    bool operator==(const EnginePosition&) const = default;
};

inline constexpr int ColourWhite = 0;
inline constexpr int ColourBlack = 1;
inline constexpr int ColourNone = 6;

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
    std::int32_t EpTarget = -1;
};

inline constexpr int MaxPly = 64;
inline constexpr int MoveListCapacity = 4096;

// The position the engine searches on. Besides the square codes it keeps one bit set per colour
// and piece kind, and each colour's sum of SquareValue, so that attack tests, the generators and
// the evaluation need not scan all 64 squares.
struct EngineBoard {
    std::int32_t SquareOwner[64] = {};
    std::int32_t SquareKind[64] = {};
    std::int32_t SideToMove = ColourWhite;
    std::int32_t OtherSide = ColourBlack;
    std::int32_t CastleRights = 0;
    std::int32_t EpTarget = -1;
    std::int32_t Ply = 0;
    std::uint64_t PieceBits[2][6] = {};
    std::uint64_t ColourBits[2] = {};
    std::int32_t PlacementScore[2] = {};

    bool operator==(const EngineBoard&) const = default;
};

constexpr std::uint64_t SquareBit(int square) {
    return std::uint64_t(1) << square;
}

constexpr int EngineSquareOf(Square square) {
    return int(square) - 1;
}
