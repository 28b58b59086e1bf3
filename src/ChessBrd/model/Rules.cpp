/*
 * Decides which moves are legal on the board, where index 1 is A8, 64 is H1 and capital letters
 * are White's pieces. IsLegalMove asks IsLegalByRules, which tests the piece's own way of moving
 * and then KingAttackedAfter, which plays the move on a copy and looks outward from the king for
 * attackers. The searches for moves take their candidates from ReachableTargets and put them
 * through the same test. The functions named ByRules leave out the network flags and the
 * repetition check that IsLegalMove and HasLegalMove add. The methods are const and leave the game
 * as it was.
 */
#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/model/SquareTables.h"

#include <bit>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using TrialBoard = std::array<char, 66>;
using Rays = std::array<TSquareList, 4>;

bool OnBoard(Square sq) {
    return sq >= A8 && sq <= H1;
}

char PieceAt(const TrialBoard& board, int file, int rank) {
    // Off the board SquareOfFileRank gives None, and the blank returned for it matches no piece
    // letter, so callers may look past the a and h files.
    Square sq = TChessGame::SquareOfFileRank(file, rank);
    return sq == None ? ' ' : board[sq];
}

Square FindKing(const TrialBoard& board, char king) {
    const void* found = std::memchr(board.data() + A8, king, H1 - A8 + 1);
    return found ? Square(static_cast<const char*>(found) - board.data()) : None;
}

// The first piece met walking along the ray, and after how many steps; a blank when the walk
// reaches the edge first.
char FirstPieceAlong(const TrialBoard& board, const TSquareList& ray, int& distance) {
    for (distance = 1; distance <= ray.Count; ++distance)
        if (const char piece = board[ray.Squares[distance - 1]]; piece != ' ')
            return piece;
    return ' ';
}

bool SliderAttacks(const TrialBoard& board, const Rays& rays, char slider, char queen, char king) {
    for (const TSquareList& ray : rays) {
        int distance = 0;
        char piece = FirstPieceAlong(board, ray, distance);
        // A king counts only as the first piece met and one step away; the slider and the queen
        // reach along the whole ray.
        if (piece == slider || piece == queen || (piece == king && distance == 1))
            return true;
    }
    return false;
}

// Whether the king on kingSq is attacked by the side whose pieces are the letters of
// attackers ("pnbrqk" or "PNBRQK"); pawnRank is the rank step from the king to an attacking
// pawn.
bool IsAttacked(const TrialBoard& board, Square kingSq, const char* attackers, int pawnRank) {
    int file = TChessGame::FileOfSquare(kingSq);
    int rank = TChessGame::RankOfSquare(kingSq);
    const char pawn = attackers[0], knight = attackers[1], bishop = attackers[2],
               rook = attackers[3], queen = attackers[4], king = attackers[5];
    // A pawn attacks diagonally forward, so it is sought one rank ahead of the king: for a white
    // king on e1 pawnRank is 1, and a black pawn on d2 or f2 gives check.
    if (PieceAt(board, file - 1, rank + pawnRank) == pawn ||
        PieceAt(board, file + 1, rank + pawnRank) == pawn)
        return true;
    const TSquareTables& tables = BoardTables;
    for (Square sq : tables.Knight[kingSq])
        if (board[sq] == knight)
            return true;
    return SliderAttacks(board, tables.Diagonals[kingSq], bishop, queen, king) ||
           SliderAttacks(board, tables.Straights[kingSq], rook, queen, king);
}

using SquareSet = std::uint64_t; // bit sq - 1 for each square

SquareSet SetOf(Square sq) {
    // None has no bit, as its shift count would be out of range; e2 is square 53 and sets bit 52.
    return SquareSet(1) << (sq - 1);
}

Square LowestSquareOf(SquareSet squares) {
    // The set must not be empty: countr_zero of 0 is 64, which would give 65, one past H1.
    return Square(std::countr_zero(squares) + 1);
}

SquareSet SetOf(const TSquareList& squares) {
    SquareSet set = 0;
    for (Square sq : squares)
        set |= SetOf(sq);
    return set;
}

// Every square along the rays up to the edge or the first piece, that piece's square with them.
SquareSet RayTargets(const TrialBoard& board, const Rays& rays) {
    SquareSet targets = 0;
    for (const TSquareList& ray : rays)
        for (Square sq : ray) {
            // The square is added before its piece is looked at, so that captures stay among the
            // candidates; an own piece's square gets in too, and IsLegalByRules refuses it.
            targets |= SetOf(sq);
            if (board[sq] != ' ')
                break;
        }
    return targets;
}

// One square forward, two, and the two captures; forward is the rank step.
SquareSet PawnTargets(Square from, int forward) {
    const int file = TChessGame::FileOfSquare(from), rank = TChessGame::RankOfSquare(from);
    SquareSet targets = 0;
    // Neither the start rank nor pieces in the way are looked at, which PawnCanMove does later.
    // For a white pawn on e2 the set is e3, e4, d3 and f3.
    for (auto [fileStep, rankStep] : {std::pair{0, 1}, {0, 2}, {-1, 1}, {1, 1}})
        if (Square sq = TChessGame::SquareOfFileRank(file + fileStep, rank + rankStep * forward);
            sq != None)
            targets |= SetOf(sq);
    return targets;
}

// The king's steps and the squares two files aside where it castles.
SquareSet KingTargets(Square from) {
    const int file = TChessGame::FileOfSquare(from), rank = TChessGame::RankOfSquare(from);
    SquareSet targets = SetOf(BoardTables.King[from]);
    // Added from any square, since CanCastle decides later: from e1 these are c1 and g1, beside
    // the steps to d1, f1, d2, e2 and f2.
    for (int fileStep : {-2, 2})
        if (Square sq = TChessGame::SquareOfFileRank(file + fileStep, rank); sq != None)
            targets |= SetOf(sq);
    return targets;
}

} // namespace

// Gives 1 for White, 0 for Black and -1 for a blank or a square past H1, so 1 - color is the
// opponent and never matches an empty square.
int TChessGame::ColorOfPiece(Square sq) const {
    if (sq > H1)
        return -1;
    char piece = Board[sq];
    if (piece >= 'B' && piece <= 'R')
        return 1;
    if (piece >= 'b' && piece <= 'r')
        return 0;
    return -1;
}

// Finds the pawn an en passant capture removes, which does not stand on the target square. Adding
// 8 goes one rank towards rank 1: a white pawn going from e5 to d6, square 20, takes the black
// pawn on d5, square 28. Any piece may be passed, but only P and p can yield a victim.
Square TChessGame::EnPassantVictim(Square oldSq, Square newSq, char pawn, Square enPassant) const {
    if (newSq != enPassant || std::abs(FileOfSquare(newSq) - FileOfSquare(oldSq)) != 1)
        return None;
    // Only a pawn that has just passed over the square can be taken there; a stale or
    // written en passant square with no such pawn behind it takes nothing.
    if (pawn == 'P' && RankOfSquare(newSq) == 6 && Board[newSq + 8] == 'p')
        return Square(newSq + 8);
    if (pawn == 'p' && RankOfSquare(newSq) == 3 && Board[newSq - 8] == 'P')
        return Square(newSq - 8);
    return None;
}

bool TChessGame::PawnCanMove(Square oldSq, Square newSq) const {
    int color = ColorOfPiece(oldSq);
    if (color == -1)
        return false;
    int forward = color == 1 ? 1 : -1;
    int startRank = color == 1 ? 2 : 7;
    int df = std::abs(FileOfSquare(newSq) - FileOfSquare(oldSq));
    if (RankOfSquare(newSq) == RankOfSquare(oldSq) + forward) {
        if (df == 0)
            return Board[newSq] == ' ';
        if (df == 1)
            return ColorOfPiece(newSq) == 1 - color ||
                   EnPassantVictim(oldSq, newSq, Board[oldSq], FEnPassant) != None;
        return false;
    }
    // Squares on a file differ by 8 from rank to rank, so the mean is the square passed over: e2
    // is 53, e4 is 37, and (53 + 37) / 2 = 45 is e3.
    return RankOfSquare(oldSq) == startRank && RankOfSquare(newSq) == startRank + 2 * forward &&
           df == 0 && Board[newSq] == ' ' && Board[(oldSq + newSq) / 2] == ' ';
}

bool TChessGame::KnightCanMove(Square oldSq, Square newSq) const {
    int df = std::abs(FileOfSquare(newSq) - FileOfSquare(oldSq));
    int dr = std::abs(RankOfSquare(newSq) - RankOfSquare(oldSq));
    return (df == 2 && dr == 1) || (df == 1 && dr == 2);
}

bool TChessGame::SlidesTo(Square oldSq, Square newSq, bool diagonal) const {
    int color = ColorOfPiece(oldSq);
    const TSquareTables& tables = BoardTables;
    for (const TSquareList& ray : diagonal ? tables.Diagonals[oldSq] : tables.Straights[oldSq]) {
        for (Square sq : ray) {
            // A square lies on at most one ray from oldSq, so meeting it settles the answer. A
            // piece met earlier ends that ray only, and the search goes on with the next.
            if (sq == newSq)
                return ColorOfPiece(sq) != color;
            if (ColorOfPiece(sq) != -1)
                break;
        }
    }
    return false;
}

bool TChessGame::BishopCanMove(Square oldSq, Square newSq) const {
    return SlidesTo(oldSq, newSq, true);
}

bool TChessGame::RookCanMove(Square oldSq, Square newSq) const {
    return SlidesTo(oldSq, newSq, false);
}

bool TChessGame::QueenCanMove(Square oldSq, Square newSq) const {
    return BishopCanMove(oldSq, newSq) || RookCanMove(oldSq, newSq);
}

bool TChessGame::KingCanMove(Square oldSq, Square newSq) const {
    int df = std::abs(FileOfSquare(newSq) - FileOfSquare(oldSq));
    int dr = std::abs(RankOfSquare(newSq) - RankOfSquare(oldSq));
    // The one-step test also lets a king stay where it is; IsLegalByRules stops that, because the
    // target then holds the mover's own piece.
    return (df <= 1 && dr <= 1) || CanCastle(oldSq, newSq);
}

bool TChessGame::CanCastle(Square oldSq, Square newSq) const {
    for (const CastlingMove& castling : CastlingMoves) {
        if (castling.KingFrom != oldSq || castling.KingTo != newSq)
            continue;
        // The king's own letter is required too, so that no other piece standing on the
        // king's square can castle with rights left from earlier.
        if (Board[oldSq] != castling.King || !FCastlingAllowed.Contains(castling.Right) ||
            Board[castling.RookFrom] != castling.Rook)
            return false;
        for (Square sq : castling.Between)
            if (sq != None && Board[sq] != ' ')
                return false;
        bool white = castling.King == 'K';
        // The king may not castle out of, through or into check. The rook lands on the square the
        // king passes over, so RookTo serves as the middle one: e1, f1 and g1 when White castles
        // short.
        return !KingAttackedAfter(oldSq, oldSq, white) &&
               !KingAttackedAfter(oldSq, castling.RookTo, white) &&
               !KingAttackedAfter(oldSq, newSq, white);
    }
    return false;
}

bool TChessGame::KingAttackedAfter(Square oldSq, Square newSq, bool white) const {
    return KingAttackedAfter(oldSq, newSq, white, FEnPassant);
}

bool TChessGame::KingAttackedAfter(Square oldSq, Square newSq, bool white, Square enPassant) const {
    // A host may ask with any square; only a move on the board can be tried on the copy.
    if (!OnBoard(oldSq) || !OnBoard(newSq))
        return false;
    TrialBoard trial = Board;
    // An en passant capture takes its pawn off the trial copy as well, so that the pawn that
    // gave check can be taken and no capture can uncover the own king along the rank.
    Square victim = EnPassantVictim(oldSq, newSq, Board[oldSq], enPassant);
    if (victim != None)
        trial[victim] = ' ';
    // The old square is cleared only when it differs from the new one: KingInCheck passes A8
    // twice, and clearing it then would drop a piece standing there.
    trial[newSq] = Board[oldSq];
    if (oldSq != newSq)
        trial[oldSq] = ' ';
    Square kingSq = FindKing(trial, white ? 'K' : 'k');
    // With no king of its colour on the board White counts as not attacked and Black as attacked,
    // so Black then has no legal move.
    if (kingSq == None)
        return !white;
    return white ? IsAttacked(trial, kingSq, "pnbrqk", 1) : IsAttacked(trial, kingSq, "PNBRQK", -1);
}

bool TChessGame::WhiteKingAttackedAfter(Square oldSq, Square newSq) const {
    return KingAttackedAfter(oldSq, newSq, true);
}

bool TChessGame::BlackKingAttackedAfter(Square oldSq, Square newSq) const {
    return KingAttackedAfter(oldSq, newSq, false);
}

bool TChessGame::KingInCheck(bool white) const {
    // A move from a square to itself changes nothing: the king as it stands now.
    return KingAttackedAfter(A8, A8, white);
}

bool TChessGame::MoveGivesCheck(Move move) const {
    if (!OnBoard(move.From) || !OnBoard(move.To))
        return false;
    TrialBoard trial = Board;
    const char piece = Board[move.From];
    if (const Square victim = EnPassantVictim(move.From, move.To, piece, FEnPassant);
        victim != None)
        trial[victim] = ' ';
    trial[move.To] = piece;
    trial[move.From] = ' ';
    const int rank = RankOfSquare(move.To);
    // The promoted piece may be the one giving check, so it must be on the copy before the attack
    // test. Without a named piece FPromotionPiece is used, and the letter's case follows the rank:
    // q on rank 8 becomes Q.
    if ((piece == 'P' && rank == 8) || (piece == 'p' && rank == 1)) {
        const bool named =
            std::string_view("qrbnQRBN").find(move.Promotion) != std::string_view::npos &&
            move.Promotion != 0;
        const auto letter = static_cast<unsigned char>(named ? move.Promotion : FPromotionPiece);
        trial[move.To] = char(rank == 8 ? std::toupper(letter) : std::tolower(letter));
    }
    // Castling has to move the rook on the copy too, since the rook can give the check: after e1
    // to g1 it attacks from f1.
    for (const CastlingMove& castling : CastlingMoves)
        if (castling.KingFrom == move.From && castling.KingTo == move.To &&
            piece == castling.King) {
            trial[castling.RookTo] = castling.Rook;
            trial[castling.RookFrom] = ' ';
        }
    // The side to move is the one that would give check, so the king looked for is the other
    // side's.
    const bool white = !FWhiteToMove;
    const Square kingSq = FindKing(trial, white ? 'K' : 'k');
    if (kingSq == None)
        return !white;
    return white ? IsAttacked(trial, kingSq, "pnbrqk", 1) : IsAttacked(trial, kingSq, "PNBRQK", -1);
}

bool TChessGame::PieceRuleAllows(Square oldSq, Square newSq) const {
    switch (Board[oldSq]) {
    case 'P':
    case 'p':
        return PawnCanMove(oldSq, newSq);
    case 'N':
    case 'n':
        return KnightCanMove(oldSq, newSq);
    case 'B':
    case 'b':
        return BishopCanMove(oldSq, newSq);
    case 'R':
    case 'r':
        return RookCanMove(oldSq, newSq);
    case 'Q':
    case 'q':
        return QueenCanMove(oldSq, newSq);
    case 'K':
    case 'k':
        return KingCanMove(oldSq, newSq);
    default:
        return false;
    }
}

// Returns the square if a pawn of the side to move could take there without leaving its own king
// attacked, otherwise None. For White and d6 it looks for a P on c5 and e5. The square is handed
// on as a parameter because SamePositionAs also asks about one from an earlier record entry, which
// need not equal FEnPassant.
Square TChessGame::CapturableEnPassant(Square enPassant) const {
    if (!IsEnPassantRank(enPassant))
        return None;
    const char pawn = FWhiteToMove ? 'P' : 'p';
    const int pawnRank = RankOfSquare(enPassant) + (FWhiteToMove ? -1 : 1);
    for (int side : {-1, 1}) {
        const Square from = SquareOfFileRank(FileOfSquare(enPassant) + side, pawnRank);
        if (from != None && Board[from] == pawn &&
            EnPassantVictim(from, enPassant, pawn, enPassant) != None &&
            !KingAttackedAfter(from, enPassant, FWhiteToMove, enPassant))
            return enPassant;
    }
    return None;
}

// The squares the piece's way of moving could take it to on this board, a superset of those
// the rules allow, so that the search for legal moves tries only these.
std::uint64_t TChessGame::ReachableTargets(Square from) const {
    const TSquareTables& tables = BoardTables;
    switch (Board[from]) {
    case 'P':
        return PawnTargets(from, 1);
    case 'p':
        return PawnTargets(from, -1);
    case 'N':
    case 'n':
        return SetOf(tables.Knight[from]);
    case 'K':
    case 'k':
        return KingTargets(from);
    case 'B':
    case 'b':
        return RayTargets(Board, tables.Diagonals[from]);
    case 'R':
    case 'r':
        return RayTargets(Board, tables.Straights[from]);
    case 'Q':
    case 'q':
        return RayTargets(Board, tables.Diagonals[from]) |
               RayTargets(Board, tables.Straights[from]);
    default:
        return 0;
    }
}

bool TChessGame::IsLegalByRules(Square oldSq, Square newSq) const {
    if (!OnBoard(oldSq) || !OnBoard(newSq))
        return false;
    bool white = FWhiteToMove;
    int mover = ColorOfPiece(oldSq);
    if (mover != (white ? 1 : 0) || ColorOfPiece(newSq) == mover)
        return false;
    // The movement rule does not ask whether the move uncovers the mover's king, so a pinned piece
    // passes it and is stopped only by the second test.
    return PieceRuleAllows(oldSq, newSq) && !KingAttackedAfter(oldSq, newSq, white);
}

bool TChessGame::SideRefused() const {
    return FWhiteToMove ? FNetworkPlaysWhite : FNetworkPlaysBlack;
}

bool TChessGame::IsLegalMove(Square oldSq, Square newSq) const {
    // The cheap refusals come first: the repetition walk reads the record.
    return !SideRefused() && IsLegalByRules(oldSq, newSq) && !IsThreefoldRepetition();
}

bool TChessGame::HasLegalMoveByRules() const {
    int mover = FWhiteToMove ? 1 : 0;
    for (int from = A8; from <= H1; ++from) {
        if (ColorOfPiece(Square(from)) != mover)
            continue;
        // Clearing the lowest bit moves on to the next candidate: in binary, 1100 & 1011 leaves
        // 1000. One legal move is enough, so the search ends at the first.
        for (SquareSet targets = ReachableTargets(Square(from)); targets != 0;
             targets &= targets - 1)
            if (IsLegalByRules(Square(from), LowestSquareOf(targets)))
                return true;
    }
    return false;
}

std::vector<Move> TChessGame::LegalMovesByRules() const {
    std::vector<Move> moves;
    const int mover = FWhiteToMove ? 1 : 0;
    for (int from = A8; from <= H1; ++from) {
        if (ColorOfPiece(Square(from)) != mover)
            continue;
        const bool pawn = Board[from] == 'P' || Board[from] == 'p';
        for (SquareSet targets = ReachableTargets(Square(from)); targets != 0;
             targets &= targets - 1) {
            const Square to = LowestSquareOf(targets);
            if (!IsLegalByRules(Square(from), to))
                continue;
            const int rank = RankOfSquare(to);
            // A pawn reaching the last rank gives four moves, one for each promotion piece.
            if (!pawn || (rank != 8 && rank != 1)) {
                moves.push_back({Square(from), to});
                continue;
            }
            for (char piece : {'q', 'r', 'b', 'n'})
                moves.push_back({Square(from), to, piece});
        }
    }
    return moves;
}

bool TChessGame::HasLegalMove() const {
    // Once a position stands for the third time no move counts as legal, even where the rules
    // alone would allow one.
    return !SideRefused() && !IsThreefoldRepetition() && HasLegalMoveByRules();
}
