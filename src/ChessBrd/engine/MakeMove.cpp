#include "ChessBrd/engine/ChessEngine.h"

#include <bit>

namespace {

// The square the taken pawn stands on: one step behind the target, seen from the capturer.
EngineSquare EnPassantVictim(EngineSquare to, EngineColour mover) {
    return to - PawnForward(mover);
}

const EngineCastling& CastlingTo(const TEngineTables& tables, EngineSquare kingTo) {
    for (const EngineCastling& castling : tables.Castlings)
        if (castling.KingTo == kingTo)
            return castling;
    return tables.Castlings[0];
}

} // namespace

bool TChessEngine::EngineMakeMove(EngineMove move) {
    const EngineSquare from = move.FromSquare();
    const EngineSquare to = move.ToSquare();
    if ((move.Flags & mfCastle) && (InCheck(Position.SideToMove) || !CastlingPathIsFree(to)))
        return false;
    const CheckTest checkTest = CheckTestFor(move);
    if (checkTest == CheckTest::Fails)
        return false;

    const EngineColour mover = Position.SideToMove;
    UndoStack[Position.Ply] = {move, Position.SquareKind[to], Position.CastleRights,
                               Position.EpTarget};
    ++Position.Ply;
    Position.CastleRights &= Tables.RightsKept[from] & Tables.RightsKept[to];
    Position.EpTarget = (move.Flags & mfDoublePush) ? EnPassantVictim(to, mover) : NoSquare;

    if (Position.SquareKind[to] != PieceNone)
        RemovePiece(to);
    if (move.Flags & mfPromotion) {
        RemovePiece(from);
        AddPiece(to, mover, move.PromoteTo);
    } else {
        MovePiece(from, to);
    }
    if (move.Flags & mfEnPassant)
        RemovePiece(EnPassantVictim(to, mover));
    if (move.Flags & mfCastle)
        PlaceCastlingRook(to);

    Position.SideToMove = Position.OtherSide;
    Position.OtherSide = mover;
    if (checkTest == CheckTest::Needed && InCheck(mover)) {
        EngineUnmakeMove();
        return false;
    }
    PlyCheckFacts[Position.Ply].Known = false;
    return true;
}

// Only a king move or an en passant capture (two pawns leave their squares) can expose the king
// in a way the pins do not show. Any other move leaves its king attacked only by leaving a pin
// or, in check, by neither taking the checker nor stepping between. The king meant is the one
// InCheck tests.
TChessEngine::CheckTest TChessEngine::CheckTestFor(EngineMove move) {
    CheckFacts& facts = PlyCheckFacts[Position.Ply];
    if (!facts.Known || Position.SquareKind[move.From] == PieceKing || (move.Flags & mfEnPassant))
        return CheckTest::Needed;
    if (facts.InCheck && (facts.Evasions & SquareBit(move.To)) == 0)
        return CheckTest::Fails;
    if (facts.King == NoSquare ||
        ((Tables.StraightLines[facts.King] | Tables.DiagonalLines[facts.King]) &
         SquareBit(move.From)) == 0)
        return CheckTest::Skipped;
    if (!facts.PinsKnown) {
        facts.Pinned = PinnedPieces(facts.King);
        facts.PinsKnown = true;
    }
    return (facts.Pinned & SquareBit(move.From)) ? CheckTest::Needed : CheckTest::Skipped;
}

bool TChessEngine::SideToMoveInCheck() {
    CheckFacts& facts = PlyCheckFacts[Position.Ply];
    facts = {.Known = true};
    const std::uint64_t kings = Position.PieceBits[Position.SideToMove][PieceKing];
    if (kings == 0)
        return false;
    facts.King = LowestSquare(kings);
    facts.InCheck = IsAttacked(facts.King, Position.OtherSide);
    if (facts.InCheck)
        facts.Evasions = EvasionSquares(facts.King);
    return facts.InCheck;
}

// Own pieces that alone stand between the king and an enemy slider moving along that line.
std::uint64_t TChessEngine::PinnedPieces(EngineSquare king) const {
    const std::uint64_t own = Position.ColourBits[Position.SideToMove];
    const std::uint64_t occupied = own | Position.ColourBits[Position.OtherSide];
    std::uint64_t pinned = 0;
    for (int direction = RayNorthWest; direction <= RaySouthEast; ++direction) {
        const std::uint64_t sliders = SlidersAlong(direction, Position.OtherSide);
        if ((Tables.Ray[direction][king] & sliders) == 0)
            continue;
        const EngineSquare first = NearestOnRay(direction, king, occupied);
        if ((own & SquareBit(first)) == 0 || (Tables.Ray[direction][first] & sliders) == 0)
            continue;
        if (sliders & SquareBit(NearestOnRay(direction, first, occupied)))
            pinned |= SquareBit(first);
    }
    return pinned;
}

// The checker's square and the squares between it and the king; none against two checkers,
// which only the king can answer.
std::uint64_t TChessEngine::EvasionSquares(EngineSquare king) const {
    const EngineColour enemy = Position.OtherSide;
    const std::uint64_t(&pieces)[6] = Position.PieceBits[enemy];
    const std::uint64_t occupied = Position.ColourBits[0] | Position.ColourBits[1];
    std::uint64_t evasions = (Tables.PawnAttackers[enemy][king] & pieces[PiecePawn]) |
                             (Tables.KnightReach[king] & pieces[PieceKnight]) |
                             (Tables.KingReach[king] & pieces[PieceKing]);
    int checkers = std::popcount(evasions);
    for (int direction = RayNorthWest; direction <= RaySouthEast; ++direction) {
        const EngineSquare checker = SliderAttackingAlong(direction, king, enemy, occupied);
        if (checker == NoSquare)
            continue;
        ++checkers;
        evasions |= Tables.Ray[direction][king] & ~Tables.Ray[direction][checker];
    }
    return checkers == 1 ? evasions : 0;
}

void TChessEngine::EngineUnmakeMove() {
    const EngineColour mover = Position.OtherSide;
    Position.OtherSide = Position.SideToMove;
    Position.SideToMove = mover;
    --Position.Ply;
    const UndoRecord& undo = UndoStack[Position.Ply];
    Position.CastleRights = undo.CastleRights;
    Position.EpTarget = undo.EpTarget;

    const EngineMove move = undo.Move;
    const EngineSquare from = move.FromSquare();
    const EngineSquare to = move.ToSquare();
    if (move.Flags & mfCastle)
        ReturnCastlingRook(to);
    if (move.Flags & mfPromotion) {
        RemovePiece(to);
        AddPiece(from, mover, PiecePawn);
    } else {
        MovePiece(to, from);
    }
    if (undo.Captured != PieceNone)
        AddPiece(to, Position.OtherSide, undo.Captured);
    if (move.Flags & mfEnPassant)
        AddPiece(EnPassantVictim(to, mover), Position.OtherSide, PiecePawn);
}

// The king's path: empty between king and rook, and neither the square crossed (where the rook
// lands) nor the target attacked; b1 and b8 may be attacked.
bool TChessEngine::CastlingPathIsFree(EngineSquare kingTo) const {
    const EngineCastling& castling = CastlingTo(Tables, kingTo);
    const std::uint64_t occupied = Position.ColourBits[0] | Position.ColourBits[1];
    return (occupied & castling.Between) == 0 && !IsAttacked(castling.RookTo, Position.OtherSide) &&
           !IsAttacked(castling.KingTo, Position.OtherSide);
}

// The rights guarantee the rook on its corner (LoadPosition keeps no right without it).
void TChessEngine::PlaceCastlingRook(EngineSquare kingTo) {
    const EngineCastling& castling = CastlingTo(Tables, kingTo);
    MovePiece(castling.RookFrom, castling.RookTo);
}

void TChessEngine::ReturnCastlingRook(EngineSquare kingTo) {
    const EngineCastling& castling = CastlingTo(Tables, kingTo);
    MovePiece(castling.RookTo, castling.RookFrom);
}

void TChessEngine::AddPiece(EngineSquare square, EngineColour colour, int piece) {
    Position.SquareOwner[square] = colour;
    Position.SquareKind[square] = piece;
    Position.PieceBits[colour][piece] |= SquareBit(square);
    Position.ColourBits[colour] |= SquareBit(square);
    Position.PlacementScore[colour] += SquareValue[colour][piece][square];
}

void TChessEngine::RemovePiece(EngineSquare square) {
    const EngineColour colour = Position.SquareOwner[square];
    const int piece = Position.SquareKind[square];
    Position.SquareOwner[square] = ColourNone;
    Position.SquareKind[square] = PieceNone;
    Position.PieceBits[colour][piece] &= ~SquareBit(square);
    Position.ColourBits[colour] &= ~SquareBit(square);
    Position.PlacementScore[colour] -= SquareValue[colour][piece][square];
}

void TChessEngine::MovePiece(EngineSquare from, EngineSquare to) {
    const EngineColour colour = Position.SquareOwner[from];
    const int piece = Position.SquareKind[from];
    Position.SquareOwner[from] = ColourNone;
    Position.SquareKind[from] = PieceNone;
    Position.SquareOwner[to] = colour;
    Position.SquareKind[to] = piece;
    const std::uint64_t path = SquareBit(from) | SquareBit(to);
    Position.PieceBits[colour][piece] ^= path;
    Position.ColourBits[colour] ^= path;
    Position.PlacementScore[colour] +=
        SquareValue[colour][piece][to] - SquareValue[colour][piece][from];
}

// Looks outward from the square: the same answer as asking every piece of the colour, at the
// cost of a few masks and the rays that can hold a slider.
bool TChessEngine::IsAttacked(EngineSquare square, EngineColour colour) const {
    const std::uint64_t(&pieces)[6] = Position.PieceBits[colour];
    return (Tables.PawnAttackers[colour][square] & pieces[PiecePawn]) ||
           (Tables.KnightReach[square] & pieces[PieceKnight]) ||
           (Tables.KingReach[square] & pieces[PieceKing]) || SlidingAttack(square, colour);
}

bool TChessEngine::SlidingAttack(EngineSquare square, EngineColour colour) const {
    const std::uint64_t occupied = Position.ColourBits[0] | Position.ColourBits[1];
    auto hits = [&](int direction) {
        return SliderAttackingAlong(direction, square, colour, occupied) != NoSquare;
    };
    const std::uint64_t(&pieces)[6] = Position.PieceBits[colour];
    return ((Tables.StraightLines[square] & (pieces[PieceRook] | pieces[PieceQueen])) &&
            (hits(RayNorth) || hits(RayWest) || hits(RayEast) || hits(RaySouth))) ||
           ((Tables.DiagonalLines[square] & (pieces[PieceBishop] | pieces[PieceQueen])) &&
            (hits(RayNorthWest) || hits(RayNorthEast) || hits(RaySouthWest) || hits(RaySouthEast)));
}

// The square of the colour's slider that attacks the square from that king direction, or NoSquare.
EngineSquare TChessEngine::SliderAttackingAlong(int direction, EngineSquare square,
                                                EngineColour colour, std::uint64_t occupied) const {
    const std::uint64_t sliders = SlidersAlong(direction, colour);
    if ((Tables.Ray[direction][square] & sliders) == 0)
        return NoSquare;
    const EngineSquare nearest = NearestOnRay(direction, square, occupied);
    return (sliders & SquareBit(nearest)) ? nearest : NoSquare;
}

// The colour's pieces that slide in a king direction.
std::uint64_t TChessEngine::SlidersAlong(int direction, EngineColour colour) const {
    const std::uint64_t(&pieces)[6] = Position.PieceBits[colour];
    return pieces[PieceQueen] | (RunsStraight(direction) ? pieces[PieceRook] : pieces[PieceBishop]);
}

// The first occupied square beyond the square in a king direction; the caller knows there is one.
EngineSquare TChessEngine::NearestOnRay(int direction, EngineSquare square,
                                        std::uint64_t occupied) const {
    const std::uint64_t blockers = Tables.Ray[direction][square] & occupied;
    return direction < RayEast ? HighestSquare(blockers) : LowestSquare(blockers);
}

// The lowest-numbered king of the colour; a colour without a king is never in check.
bool TChessEngine::InCheck(EngineColour colour) const {
    const std::uint64_t kings = Position.PieceBits[colour][PieceKing];
    return kings != 0 && IsAttacked(LowestSquare(kings), Opponent(colour));
}
