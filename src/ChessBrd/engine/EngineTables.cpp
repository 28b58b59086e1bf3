/*
 * Computes the engine's constant tables at compile time. The hand-written rows and the castling
 * list are copied in first; look-ups for steps, reaches, lines and rays are then worked out from
 * them by walking a padded board. On that board a step over the edge lands on a guard cell holding
 * -1, which is what ends each walk.
 */
#include "ChessBrd/engine/EngineTables.h"

#include "ChessBrd/engine/EngineTypes.h"

namespace {

// clang-format off
constexpr int PawnRows[64] = {
     0,  0,  0,   0,   0,  0,  0,  0,
     5, 10, 15,  20,  20, 15, 10,  5,
     4,  8, 12,  16,  16, 12,  8,  4,
     3,  6,  9,  12,  12,  9,  6,  3,
     2,  4,  6,   8,   8,  6,  4,  2,
     1,  2,  3,   4,   4,  3,  2,  1,
     0,  0,  0, -20, -20,  0,  0,  0,
     0,  0,  0,   0,   0,  0,  0,  0,
};
constexpr int KingSideShelterRows[64] = {
    0, 0, 0, 0, 0,  0,  0,  0,
    0, 0, 0, 0, 0,  0,  0,  0,
    0, 0, 0, 0, 0,  0,  0,  0,
    0, 0, 0, 0, 0,  0,  0,  0,
    0, 0, 0, 0, 0,  5,  5,  5,
    0, 0, 0, 0, 0, 10, 10, 10,
    0, 0, 0, 0, 0, 20, 20, 20,
    0, 0, 0, 0, 0,  0,  0,  0,
};
constexpr int QueenSideShelterRows[64] = {
     0,  0,  0, 0, 0, 0, 0, 0,
     0,  0,  0, 0, 0, 0, 0, 0,
     0,  0,  0, 0, 0, 0, 0, 0,
     0,  0,  0, 0, 0, 0, 0, 0,
     5,  5,  5, 0, 0, 0, 0, 0,
    10, 10, 10, 0, 0, 0, 0, 0,
    20, 20, 20, 0, 0, 0, 0, 0,
     0,  0,  0, 0, 0, 0, 0, 0,
};
// The back rank costs a minor piece twice what the other edges do, which favours development.
constexpr int MinorPieceRows[64] = {
    -10, -10, -10, -10, -10, -10, -10, -10,
    -10,   0,   0,   0,   0,   0,   0, -10,
    -10,   0,   5,   5,   5,   5,   0, -10,
    -10,   0,   5,  10,  10,   5,   0, -10,
    -10,   0,   5,  10,  10,   5,   0, -10,
    -10,   0,   5,   5,   5,   5,   0, -10,
    -10,   0,   0,   0,   0,   0,   0, -10,
    -20, -20, -20, -20, -20, -20, -20, -20,
};
// On the back rank the best squares are c1 and g1, where castling puts the king; d1 and f1 cost
// 20.
constexpr int KingMiddleRows[64] = {
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -40, -40, -40, -40, -40, -40, -40, -40,
    -20, -20, -20, -20, -20, -20, -20, -20,
    -10,   0,  10, -20,   0, -20,  10,   0,
};
constexpr int KingEndRows[64] = {
    -5, -5, -5, -5, -5, -5, -5, -5,
    -5,  0,  0,  0,  0,  0,  0, -5,
    -5,  0,  5,  5,  5,  5,  0, -5,
    -5,  0,  5, 10, 10,  5,  0, -5,
    -5,  0,  5, 10, 10,  5,  0, -5,
    -5,  0,  5,  5,  5,  5,  0, -5,
    -5,  0,  0,  0,  0,  0,  0, -5,
    -5, -5, -5, -5, -5, -5, -5, -5,
};
// One row per piece, pawn to king, as offsets on the 10-wide mailbox; zeros pad the unused slots.
// The king's row must stay in ascending order, because the numbering of the rays and their split
// into lower and higher squares rest on it.
constexpr int DirectionRows[6][8] = {
    {0, 0, 0, 0, 0, 0, 0, 0},
    {-21, -19, -12, -8, 8, 12, 19, 21},
    {-11, -9, 9, 11, 0, 0, 0, 0},
    {-10, -1, 1, 10, 0, 0, 0, 0},
    {-11, -10, -9, -1, 1, 9, 10, 11},
    {-11, -10, -9, -1, 1, 9, 10, 11},
};
// clang-format on

constexpr void CopyTable(const int (&from)[64], int (&to)[64]) {
    for (int e = 0; e < 64; ++e)
        to[e] = from[e];
}

// The 10 x 12 mailbox: two guard rows above and below the board, one guard column each side.
constexpr int MailboxA8 = 21;
// Even a knight's jump stays inside the 120 cells: a8 is 21, and 21 - 21 = 0; h1 is 98, and 98 +
// 21 = 119. One guard column a side is enough, since a jump two columns out wraps onto the guard
// column of the next row.
constexpr int MailboxRowStep = 10;

constexpr void FillGeometry(TEngineTables& t) {
    for (int& entry : t.MailboxToSquare)
        entry = -1;
    for (int e = 0; e < 64; ++e) {
        // For e2, square 52, row 6 and column 4 give 21 + 60 + 4 = 85.
        t.SquareToMailbox[e] = MailboxA8 + MailboxRowStep * RowOf(e) + ColumnOf(e);
        t.MailboxToSquare[t.SquareToMailbox[e]] = e;
    }
    constexpr int counts[6] = {0, 8, 4, 4, 8, 8};
    constexpr bool sliders[6] = {false, false, true, true, true, false};
    for (int k = 0; k < 6; ++k) {
        t.DirectionCount[k] = counts[k];
        t.IsSlider[k] = sliders[k];
        for (int j = 0; j < 8; ++j)
            t.Directions[k][j] = DirectionRows[k][j];
    }
}

constexpr void FillCastling(TEngineTables& t) {
    // Every square starts by keeping all rights; the loop below then clears bits only on the home
    // squares of kings and rooks. A king's square is visited once for each wing and so loses both
    // rights, a rook's square only its own.
    for (int& rights : t.RightsKept)
        rights = AllCastlingRights.ToByte();
    for (int i = 0; i < 4; ++i) {
        const CastlingMove& move = CastlingMoves[i];
        EngineCastling& castling = t.Castlings[i];
        castling = {CastleSet{move.Right}.ToByte(),
                    move.King == 'K' ? ColourWhite : ColourBlack,
                    EngineSquareOf(move.KingFrom),
                    EngineSquareOf(move.KingTo),
                    EngineSquareOf(move.RookFrom),
                    EngineSquareOf(move.RookTo),
                    0};
        // Unused slots of Between hold None and must be skipped, as None is no square on the
        // board.
        for (Square between : move.Between)
            if (between != None)
                castling.Between |= SquareBit(EngineSquareOf(between));
        t.RightsKept[castling.KingFrom] &= ~castling.Right;
        t.RightsKept[castling.RookFrom] &= ~castling.Right;
    }
}

constexpr void FillEvaluation(TEngineTables& t) {
    constexpr int material[6] = {100, 300, 300, 500, 900, 0};
    for (int k = 0; k < 6; ++k)
        t.MaterialValue[k] = material[k];
    // Flips the rows and keeps the column, so that Black can read tables written for White: e2
    // (52) becomes 8 * (7 - 6) + 4 = 12, e7.
    for (int e = 0; e < 64; ++e)
        t.MirrorSquare[e] = RowStep * (RowOf(EngineSquareOf(A1)) - RowOf(e)) + ColumnOf(e);
    CopyTable(PawnRows, t.PawnTable);
    CopyTable(KingSideShelterRows, t.KingSideShelter);
    CopyTable(QueenSideShelterRows, t.QueenSideShelter);
    CopyTable(MinorPieceRows, t.MinorPieceTable);
    CopyTable(KingMiddleRows, t.KingMiddleTable);
    CopyTable(KingEndRows, t.KingEndTable);
}

// Gives the square reached, or -1 off the board. The square must be 0 to 63, so a walk has to test
// each result before stepping on from it.
constexpr int Step(const TEngineTables& t, int square, int offset) {
    return t.MailboxToSquare[t.SquareToMailbox[square] + offset];
}

// Single steps only: a knight on a8 (0) reaches c7 (10) and b6 (17), and its other six offsets hit
// guard cells.
constexpr std::uint64_t Reach(const TEngineTables& t, int piece, int square) {
    std::uint64_t reach = 0;
    for (int j = 0; j < t.DirectionCount[piece]; ++j)
        if (int n = Step(t, square, t.Directions[piece][j]); n >= 0)
            reach |= SquareBit(n);
    return reach;
}

// Walks each direction to the edge as if the board were empty. The bound on j matters: a padding
// offset of 0 would stay on the same square and loop forever.
constexpr std::uint64_t Lines(const TEngineTables& t, int piece, int square) {
    std::uint64_t lines = 0;
    for (int j = 0; j < t.DirectionCount[piece]; ++j)
        for (int n = Step(t, square, t.Directions[piece][j]); n >= 0;
             n = Step(t, n, t.Directions[piece][j]))
            lines |= SquareBit(n);
    return lines;
}

constexpr void FillDerived(TEngineTables& t) {
    // Unused directions get -1; stepping by their padding 0 would instead name the starting square
    // as its own neighbour.
    for (int k = 0; k < 6; ++k)
        for (int j = 0; j < 8; ++j)
            for (int e = 0; e < 64; ++e)
                t.Neighbour[k][j][e] =
                    std::int8_t(j < t.DirectionCount[k] ? Step(t, e, t.Directions[k][j]) : -1);
    for (int e = 0; e < 64; ++e) {
        t.KnightReach[e] = Reach(t, PieceKnight, e);
        t.KingReach[e] = Reach(t, PieceKing, e);
        t.StraightLines[e] = Lines(t, PieceRook, e);
        t.DiagonalLines[e] = Lines(t, PieceBishop, e);
        // A pawn attacks the squares beside its step, so its attackers of e stand beside the
        // square one step behind e.
        for (EngineColour colour : {ColourWhite, ColourBlack}) {
            // For White attacking e5 (28), behind is e4 (36), so the attackers are d4 (35) and f4
            // (37). On a side's own first rank behind falls off the board and the set stays empty.
            const int behind = e - PawnForward(colour);
            std::uint64_t& attackers = t.PawnAttackers[colour][e];
            attackers = 0;
            if (behind < 0 || behind >= 64)
                continue;
            // Without the column tests, behind - 1 or behind + 1 would wrap to the far edge of a
            // neighbouring row.
            if (ColumnOf(e) != FirstColumn)
                attackers |= SquareBit(behind - 1);
            if (ColumnOf(e) != LastColumn)
                attackers |= SquareBit(behind + 1);
        }
    }
    // A ray leaves out its own starting square and runs to the edge whatever stands in the way.
    for (int j = 0; j < 8; ++j)
        for (int e = 0; e < 64; ++e) {
            t.Ray[j][e] = 0;
            for (int n = Step(t, e, t.Directions[PieceKing][j]); n >= 0;
                 n = Step(t, n, t.Directions[PieceKing][j]))
                t.Ray[j][e] |= SquareBit(n);
        }
    // Matches directions by offset: the bishop's four become king directions 0, 2, 5 and 7. The
    // knight shares no offset with the king, so its entries stay -1, as do unused slots.
    for (int k = 0; k < 6; ++k)
        for (int j = 0; j < 8; ++j) {
            t.KingDirection[k][j] = -1;
            for (int q = 0; q < 8; ++q)
                if (j < t.DirectionCount[k] && t.Directions[k][j] == t.Directions[PieceKing][q])
                    t.KingDirection[k][j] = q;
        }
}

// FillGeometry must run before FillDerived, which walks the mailbox and reads the directions and
// their counts.
constexpr TEngineTables BuildEngineTables() {
    TEngineTables t{};
    FillGeometry(t);
    FillCastling(t);
    FillEvaluation(t);
    FillDerived(t);
    return t;
}

} // namespace

// Because constinit demands a compile-time value, even an engine object with static storage copies
// finished tables, whatever the order of initialisation.
constinit const TEngineTables EngineTables = BuildEngineTables();
