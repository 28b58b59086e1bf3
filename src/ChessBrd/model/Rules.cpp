#include "ChessBrd/model/ChessGame.h"

#include <cstdlib>
#include <vector>

namespace {

using TrialBoard = std::array<char, 66>;

struct Step {
    int File;
    int Rank;
};

constexpr Step KnightSteps[] = {{-2, -1}, {-2, 1}, {2, -1}, {2, 1},
                                {-1, -2}, {-1, 2}, {1, -2}, {1, 2}};
constexpr Step DiagonalSteps[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
constexpr Step StraightSteps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

bool OnBoard(Square sq) {
    return sq >= A8 && sq <= H1;
}

char PieceAt(const TrialBoard& board, int file, int rank) {
    Square sq = TChessGame::SquareOfFileRank(file, rank);
    return sq == None ? ' ' : board[sq];
}

Square FindKing(const TrialBoard& board, char king) {
    for (int sq = A8; sq <= H1; ++sq)
        if (board[sq] == king)
            return Square(sq);
    return None;
}

// The first piece met walking from (file, rank) in the direction of step, and after how many
// steps; a blank when the walk reaches the edge first.
char FirstPieceAlong(const TrialBoard& board, int file, int rank, Step step, int& distance) {
    for (distance = 1; distance <= 7; ++distance) {
        Square sq =
            TChessGame::SquareOfFileRank(file + step.File * distance, rank + step.Rank * distance);
        if (sq == None)
            return ' ';
        if (board[sq] != ' ')
            return board[sq];
    }
    return ' ';
}

bool SliderAttacks(const TrialBoard& board, int file, int rank, const Step (&steps)[4], char slider,
                   char queen, char king) {
    for (Step step : steps) {
        int distance = 0;
        char piece = FirstPieceAlong(board, file, rank, step, distance);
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
    if (PieceAt(board, file - 1, rank + pawnRank) == pawn ||
        PieceAt(board, file + 1, rank + pawnRank) == pawn)
        return true;
    for (Step step : KnightSteps)
        if (PieceAt(board, file + step.File, rank + step.Rank) == knight)
            return true;
    return SliderAttacks(board, file, rank, DiagonalSteps, bishop, queen, king) ||
           SliderAttacks(board, file, rank, StraightSteps, rook, queen, king);
}

} // namespace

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

int TChessGame::FileOfSquare(Square sq) {
    return (sq - 1) % 8 + 1;
}

int TChessGame::RankOfSquare(Square sq) {
    return 8 - (sq - 1) / 8;
}

Square TChessGame::SquareOfFileRank(int file, int rank) {
    if (file < 1 || file > 8 || rank < 1 || rank > 8)
        return None;
    return Square((8 - rank) * 8 + file);
}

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
    int file = FileOfSquare(oldSq), rank = RankOfSquare(oldSq);
    for (Step step : diagonal ? DiagonalSteps : StraightSteps) {
        for (int k = 1; k <= 7; ++k) {
            Square sq = SquareOfFileRank(file + step.File * k, rank + step.Rank * k);
            if (sq == None)
                break;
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
    trial[newSq] = Board[oldSq];
    if (oldSq != newSq)
        trial[oldSq] = ' ';
    Square kingSq = FindKing(trial, white ? 'K' : 'k');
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

bool TChessGame::IsLegalByRules(Square oldSq, Square newSq) const {
    if (!OnBoard(oldSq) || !OnBoard(newSq))
        return false;
    bool white = FWhiteToMove;
    int mover = ColorOfPiece(oldSq);
    if (mover != (white ? 1 : 0) || ColorOfPiece(newSq) == mover)
        return false;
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
        for (int to = A8; to <= H1; ++to)
            if (IsLegalByRules(Square(from), Square(to)))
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
        for (int to = A8; to <= H1; ++to) {
            if (!IsLegalByRules(Square(from), Square(to)))
                continue;
            const int rank = RankOfSquare(Square(to));
            if (!pawn || (rank != 8 && rank != 1)) {
                moves.push_back({Square(from), Square(to)});
                continue;
            }
            for (char piece : {'q', 'r', 'b', 'n'})
                moves.push_back({Square(from), Square(to), piece});
        }
    }
    return moves;
}

bool TChessGame::HasLegalMove() const {
    return !SideRefused() && !IsThreefoldRepetition() && HasLegalMoveByRules();
}
