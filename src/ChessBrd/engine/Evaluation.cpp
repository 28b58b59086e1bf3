#include "ChessBrd/engine/ChessEngine.h"

#include <bit>

namespace {

// Above this much opposing material (knights, bishops, rooks, queens) a king keeps to its
// shelter; at or below it, it heads for the centre.
constexpr int MiddleGameMaterial = 1400;

// A rook on a file without own pawns, and on one without any pawns.
constexpr int HalfOpenFileBonus = 10;
constexpr int OpenFileBonus = 15;

// One bit per file (bit 0 the a-file) that holds at least one of the pieces.
int FilesHolding(std::uint64_t pieces) {
    pieces |= pieces >> 32;
    pieces |= pieces >> 16;
    pieces |= pieces >> 8;
    return int(pieces & 0xFF);
}

} // namespace

void TChessEngine::PrepareTables() {
    FillMaterialAndPlacement();
    FillKingAndShelter(ColourWhite);
    FillKingAndShelter(ColourBlack);
    SumPlacementScores();
    ClearPawnCache();
}

void TChessEngine::FillMaterialAndPlacement() {
    for (EngineColour colour : {ColourWhite, ColourBlack})
        for (int e = 0; e < 64; ++e) {
            const int t = colour == ColourWhite ? e : Tables.MirrorSquare[e];
            std::int32_t(&value)[6][64] = SquareValue[colour];
            value[PiecePawn][e] = Tables.MaterialValue[PiecePawn] + Tables.PawnTable[t];
            value[PieceKnight][e] = Tables.MaterialValue[PieceKnight] + Tables.MinorPieceTable[t];
            value[PieceBishop][e] = Tables.MaterialValue[PieceBishop] + Tables.MinorPieceTable[t];
            value[PieceRook][e] = Tables.MaterialValue[PieceRook];
            value[PieceQueen][e] = Tables.MaterialValue[PieceQueen];
            value[PieceKing][e] = 0;
        }
}

// The phase and the shelter are judged once, on the root position. Without a king the side gets
// no shelter.
void TChessEngine::FillKingAndShelter(EngineColour colour) {
    const bool middleGame = OpponentMaterial(colour) > MiddleGameMaterial;
    const std::uint64_t kings = Position.PieceBits[colour][PieceKing];
    const int(*shelter)[64] = nullptr;
    if (middleGame && kings != 0) {
        // The highest-numbered king decides.
        const int kingColumn = ColumnOf(HighestSquare(kings));
        if (kingColumn >= ColumnOf(EngineSquareOf(F1)))
            shelter = &Tables.KingSideShelter;
        else if (kingColumn <= ColumnOf(EngineSquareOf(C1)))
            shelter = &Tables.QueenSideShelter;
    }
    std::int32_t(&value)[6][64] = SquareValue[colour];
    for (int e = 0; e < 64; ++e) {
        const int t = colour == ColourWhite ? e : Tables.MirrorSquare[e];
        value[PieceKing][e] = middleGame ? Tables.KingMiddleTable[t] : Tables.KingEndTable[t];
        if (shelter)
            value[PiecePawn][e] += (*shelter)[t];
    }
}

int TChessEngine::OpponentMaterial(EngineColour colour) const {
    int material = 0;
    for (int piece = PieceKnight; piece <= PieceQueen; ++piece)
        material += std::popcount(Position.PieceBits[Opponent(colour)][piece]) *
                    Tables.MaterialValue[piece];
    return material;
}

// Make and unmake keep these sums up to date from here on.
void TChessEngine::SumPlacementScores() {
    for (EngineColour colour : {ColourWhite, ColourBlack}) {
        Position.PlacementScore[colour] = 0;
        for (int piece = PiecePawn; piece <= PieceKing; ++piece)
            for (std::uint64_t bits = Position.PieceBits[colour][piece]; bits; bits &= bits - 1)
                Position.PlacementScore[colour] += SquareValue[colour][piece][LowestSquare(bits)];
    }
}

int TChessEngine::Evaluate() {
    const PawnCacheEntry& pawns = PawnTerms();
    return ScoreWithoutRooks(pawns) + RookTerms(pawns);
}

// The rook terms are the costliest part of a standing score and move it by at most a few points
// a rook, so a score that those points cannot carry across the window needs no exact value.
int TChessEngine::EvaluateAgainst(int alpha, int beta) {
    const PawnCacheEntry& pawns = PawnTerms();
    const int withoutRooks = ScoreWithoutRooks(pawns);
    const int lowest = withoutRooks - MostRookScore(Position.OtherSide);
    if (lowest >= beta)
        return lowest;
    const int highest = withoutRooks + MostRookScore(Position.SideToMove);
    if (highest <= alpha)
        return highest;
    return withoutRooks + RookTerms(pawns);
}

int TChessEngine::ScoreWithoutRooks(const PawnCacheEntry& pawns) const {
    const EngineColour side = Position.SideToMove;
    const EngineColour other = Position.OtherSide;
    return Position.PlacementScore[side] + pawns.Score[side] - Position.PlacementScore[other] -
           pawns.Score[other];
}

int TChessEngine::RookTerms(const PawnCacheEntry& pawns) const {
    const EngineColour side = Position.SideToMove;
    const EngineColour other = Position.OtherSide;
    return RookScore(side, pawns.Files[side], pawns.Files[other]) -
           RookScore(other, pawns.Files[other], pawns.Files[side]);
}

int TChessEngine::MostRookScore(EngineColour colour) const {
    return OpenFileBonus * std::popcount(Position.PieceBits[colour][PieceRook]);
}

void TChessEngine::ClearPawnCache() {
    for (PawnCacheEntry& entry : PawnCache)
        entry = PawnCacheEntry();
}

const TChessEngine::PawnCacheEntry& TChessEngine::PawnTerms() {
    const std::uint64_t white = Position.PieceBits[ColourWhite][PiecePawn];
    const std::uint64_t black = Position.PieceBits[ColourBlack][PiecePawn];
    const std::uint64_t hash = white * 0x9E3779B97F4A7C15 ^ black * 0xC2B2AE3D27D4EB4F;
    PawnCacheEntry& entry = PawnCache[hash >> (64 - PawnCacheBits)];
    if (entry.Pawns[0] == white && entry.Pawns[1] == black)
        return entry;
    entry.Pawns[0] = white;
    entry.Pawns[1] = black;
    entry.Files[0] = std::uint8_t(FilesHolding(white));
    entry.Files[1] = std::uint8_t(FilesHolding(black));
    for (EngineColour colour : {ColourWhite, ColourBlack})
        entry.Score[colour] = PawnScore(colour, entry.Files[colour], entry.Files[Opponent(colour)]);
    return entry;
}

// Doubled, isolated and passed pawns. The files are compared as one bit each, which answers
// the same as counting the pawns on them.
int TChessEngine::PawnScore(EngineColour colour, int ownFiles, int theirFiles) const {
    const std::uint64_t ownPawns = Position.PieceBits[colour][PiecePawn];
    int score = 0;
    for (std::uint64_t pawns = ownPawns; pawns; pawns &= pawns - 1) {
        const EngineSquare square = LowestSquare(pawns);
        const int column = ColumnOf(square);
        const int fileBit = 1 << column;
        const int besideBits = (fileBit >> 1 | fileBit << 1) & 0xFF;
        if (ownPawns & ColumnBits(column) & ~SquareBit(square))
            score -= 5;
        if ((ownFiles & besideBits) == 0)
            score -= (theirFiles & fileBit) == 0 ? 30 : 20;
        if ((theirFiles & (besideBits | fileBit)) == 0)
            score += 2 * SquareValue[colour][PiecePawn][square];
    }
    return score;
}

// Rooks on files without own pawns, and more without any.
int TChessEngine::RookScore(EngineColour colour, int ownFiles, int theirFiles) const {
    int score = 0;
    for (std::uint64_t rooks = Position.PieceBits[colour][PieceRook]; rooks; rooks &= rooks - 1) {
        const int fileBit = 1 << ColumnOf(LowestSquare(rooks));
        if ((ownFiles & fileBit) == 0)
            score += (theirFiles & fileBit) == 0 ? OpenFileBonus : HalfOpenFileBonus;
    }
    return score;
}
