#include "ChessBrd/engine/ChessEngine.h"

#include <bit>

namespace {

constexpr std::int32_t CaptureKeyBase = 1000000;

} // namespace

void TChessEngine::GenerateMoves() {
    Generate<false>();
}

void TChessEngine::GenerateTactical() {
    Generate<true>();
}

std::span<const MoveEntry> TChessEngine::MovesAtPly() const {
    int ply = Position.Ply;
    return {MoveList + ListStart[ply], std::size_t(ListEnd[ply] - ListStart[ply])};
}

template <bool TacticalOnly>
void TChessEngine::Generate() {
    int ply = Position.Ply;
    ListOverflowed = false;
    ListCursor = ListStart[ply];
    std::uint64_t own = Position.ColourBits[Position.SideToMove];
    if constexpr (TacticalOnly)
        own &= MayCaptureOrPromote();
    // Ascending square order, as the move order depends on it.
    for (; own != 0; own &= own - 1) {
        EngineSquare square = LowestSquare(own);
        if (Position.SquareKind[square] == PiecePawn)
            GeneratePawnMoves<TacticalOnly>(square);
        else
            GeneratePieceMoves<TacticalOnly>(square);
    }
    if constexpr (!TacticalOnly)
        GenerateCastling();
    GenerateEnPassant();
    ListEnd[ply] = ListCursor;
    ListStart[ply + 1] = ListCursor;
}

// The own pieces that may have a capture or a promotion: a pawn with an enemy piece diagonally
// ahead or one step from its last rank, another piece with an enemy piece on one of its lines.
// Most pieces of a quiet position have none, and the tactical generator need not visit them.
std::uint64_t TChessEngine::MayCaptureOrPromote() const {
    const EngineColour side = Position.SideToMove;
    const std::uint64_t theirs = Position.ColourBits[Position.OtherSide];
    const int forward = PawnForward(side);
    // A pawn on square s captures on s + forward - 1 (not from the first column) and on
    // s + forward + 1 (not from the last).
    std::uint64_t pawns = (ShiftedBy(theirs, 1 - forward) & ~ColumnBits(FirstColumn)) |
                          (ShiftedBy(theirs, -1 - forward) & ~ColumnBits(LastColumn)) |
                          ShiftedBy(RowBits(PromotionRow(side)), -forward);
    std::uint64_t candidates = pawns & Position.PieceBits[side][PiecePawn];
    auto addReaching = [&](int piece, auto reach) {
        for (std::uint64_t pieces = Position.PieceBits[side][piece]; pieces; pieces &= pieces - 1) {
            const EngineSquare square = LowestSquare(pieces);
            if (reach(square) & theirs)
                candidates |= SquareBit(square);
        }
    };
    addReaching(PieceKnight, [&](EngineSquare square) { return Tables.KnightReach[square]; });
    addReaching(PieceBishop, [&](EngineSquare square) { return Tables.DiagonalLines[square]; });
    addReaching(PieceRook, [&](EngineSquare square) { return Tables.StraightLines[square]; });
    addReaching(PieceQueen, [&](EngineSquare square) {
        return Tables.StraightLines[square] | Tables.DiagonalLines[square];
    });
    addReaching(PieceKing, [&](EngineSquare square) { return Tables.KingReach[square]; });
    return candidates;
}

// A pawn already on its last rank is outside the rules and has no move.
template <bool TacticalOnly>
void TChessEngine::GeneratePawnMoves(EngineSquare from) {
    const EngineColour side = Position.SideToMove;
    const int forward = PawnForward(side);
    const int row = RowOf(from);
    const int column = ColumnOf(from);
    if (row == PromotionRow(side))
        return;
    const EngineSquare captureLeft = from + forward - 1;
    const EngineSquare captureRight = from + forward + 1;
    if (column != FirstColumn && Position.SquareOwner[captureLeft] == Position.OtherSide)
        AddMove(from, captureLeft, mfPawnMove | mfCapture);
    if (column != LastColumn && Position.SquareOwner[captureRight] == Position.OtherSide)
        AddMove(from, captureRight, mfPawnMove | mfCapture);
    const EngineSquare step = from + forward;
    if (Position.SquareOwner[step] != ColourNone)
        return;
    const bool stepToLastRank = RowOf(step) == PromotionRow(side);
    if (!TacticalOnly || stepToLastRank)
        AddMove(from, step, mfPawnMove);
    // Only from the second rank: the board refuses a double step from anywhere else.
    const EngineSquare doubleStep = step + forward;
    if (!TacticalOnly && row == PawnStartRow(side) &&
        Position.SquareOwner[doubleStep] == ColourNone)
        AddMove(from, doubleStep, mfPawnMove | mfDoublePush);
}

template <bool TacticalOnly>
void TChessEngine::GeneratePieceMoves(EngineSquare from) {
    const int piece = Position.SquareKind[from];
    const std::uint64_t theirs = Position.ColourBits[Position.OtherSide];
    if (!Tables.IsSlider[piece]) {
        // Knight and king offsets ascend in square order too, so taking the targets lowest
        // first keeps the table's order.
        const std::uint64_t reach =
            piece == PieceKnight ? Tables.KnightReach[from] : Tables.KingReach[from];
        std::uint64_t targets =
            reach & (TacticalOnly ? theirs : ~Position.ColourBits[Position.SideToMove]);
        for (; targets != 0; targets &= targets - 1) {
            const EngineSquare to = LowestSquare(targets);
            AddPieceMove(from, to, (theirs >> to) & 1);
        }
        return;
    }
    const std::uint64_t occupied = theirs | Position.ColourBits[Position.SideToMove];
    for (int j = 0; j < Tables.DirectionCount[piece]; ++j) {
        if constexpr (TacticalOnly) {
            const int direction = Tables.KingDirection[piece][j];
            if ((Tables.Ray[direction][from] & theirs) == 0)
                continue;
            const EngineSquare to = NearestOnRay(direction, from, occupied);
            if ((theirs >> to) & 1)
                AddPieceMove(from, to, true);
        } else {
            const std::int8_t* next = Tables.Neighbour[piece][j];
            EngineSquare to = EngineSquare(next[from]);
            for (; to != NoSquare && Position.SquareOwner[to] == ColourNone;
                 to = EngineSquare(next[to]))
                AddPieceMove(from, to, false);
            if (to != NoSquare && Position.SquareOwner[to] == Position.OtherSide)
                AddPieceMove(from, to, true);
        }
    }
}

// From the rights alone; the squares between are tested when the move is made.
void TChessEngine::GenerateCastling() {
    for (const EngineCastling& castling : Tables.Castlings)
        if ((Position.CastleRights & castling.Right) && castling.Colour == Position.SideToMove)
            AddMove(castling.KingFrom, castling.KingTo, mfCastle);
}

void TChessEngine::GenerateEnPassant() {
    const EngineSquare target = Position.EpTarget;
    if (target == NoSquare)
        return;
    const EngineColour side = Position.SideToMove;
    const int behind = -PawnForward(side);
    const int column = ColumnOf(target);
    const EngineSquare left = target + behind - 1;
    const EngineSquare right = target + behind + 1;
    auto ownPawn = [&](EngineSquare square) {
        return Position.SquareOwner[square] == side && Position.SquareKind[square] == PiecePawn;
    };
    if (column != FirstColumn && ownPawn(left))
        AddMove(left, target, mfPawnMove | mfCapture | mfEnPassant);
    if (column != LastColumn && ownPawn(right))
        AddMove(right, target, mfPawnMove | mfCapture | mfEnPassant);
}

void TChessEngine::AddMove(EngineSquare from, EngineSquare to, std::uint8_t flags) {
    const bool lastRank = RowOf(to) == PromotionRow(Position.SideToMove);
    if ((flags & mfPawnMove) && lastRank) {
        AddPromotions(from, to, flags);
        return;
    }
    StoreMove({std::uint8_t(from), std::uint8_t(to), 0, flags},
              SortKey(from, to, flags & mfCapture));
}

// AddMove for a piece other than a pawn, which never promotes.
void TChessEngine::AddPieceMove(EngineSquare from, EngineSquare to, bool capture) {
    StoreMove({std::uint8_t(from), std::uint8_t(to), 0, capture ? mfCapture : std::uint8_t(0)},
              SortKey(from, to, capture));
}

std::int32_t TChessEngine::SortKey(EngineSquare from, EngineSquare to, bool capture) const {
    return capture ? CaptureKeyBase + 10 * Position.SquareKind[to] - Position.SquareKind[from]
                   : HistoryScore[from][to];
}

void TChessEngine::AddPromotions(EngineSquare from, EngineSquare to, std::uint8_t flags) {
    for (int piece = PieceKnight; piece <= PieceQueen; ++piece)
        StoreMove({std::uint8_t(from), std::uint8_t(to), std::uint8_t(piece),
                   std::uint8_t(flags | mfPromotion)},
                  CaptureKeyBase + 10 * piece);
}

// A full list marks the node, which the search then scores as a leaf.
void TChessEngine::StoreMove(EngineMove move, std::int32_t sortKey) {
    if (ListCursor == MoveListCapacity) {
        ListOverflowed = true;
        return;
    }
    MoveList[ListCursor] = {move, sortKey};
    ++ListCursor;
}
