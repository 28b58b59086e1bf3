#include "ChessBrd/ChessBrd.h"

#include <cctype>
#include <cstdint>
#include <utility>

namespace {

int MaterialWeight(char piece) {
    switch (std::toupper(static_cast<unsigned char>(piece))) {
    case 'P':
    case 'R':
    case 'Q':
        return 5;
    case 'N':
        return 2;
    case 'B':
        return 3;
    default:
        return 0;
    }
}

bool IsPromotionLetter(char piece) {
    switch (std::tolower(static_cast<unsigned char>(piece))) {
    case 'q':
    case 'r':
    case 'b':
    case 'n':
        return true;
    default:
        return false;
    }
}

struct RookMove {
    Square KingFrom;
    Square KingTo;
    char King;
    Square Corner;
    Square RookTo;
    char Rook;
};

constexpr RookMove CastlingRookMoves[] = {
    {E1, G1, 'K', H1, F1, 'R'},
    {E1, C1, 'K', A1, D1, 'R'},
    {E8, G8, 'k', H8, F8, 'r'},
    {E8, C8, 'k', A8, D8, 'r'},
};

struct RightsLost {
    Square Sq;
    CastleSet Rights;
};

constexpr RightsLost RightsLostBySquare[] = {
    {E1, {WhiteKingSide, WhiteQueenSide}}, {H1, {WhiteKingSide}}, {A1, {WhiteQueenSide}},
    {E8, {BlackKingSide, BlackQueenSide}}, {H8, {BlackKingSide}}, {A8, {BlackQueenSide}},
};

} // namespace

bool TChessBrd::MakeMove(Square oldSq, Square newSq) {
    FGameOver = false;
    if (!IsLegalMove(oldSq, newSq))
        return false;
    bool check = WhiteKingAttackedAfter(oldSq, newSq) || BlackKingAttackedAfter(oldSq, newSq);

    RecordMoveFrom(oldSq, newSq);
    ShowPieceLeaving(oldSq, newSq);
    char captured = MovePiece(oldSq, newSq);
    PassTurn();
    FireEvent(OnLegalMove, this, oldSq, newSq);
    if (captured != ' ')
        FireEvent(OnCapture, this, oldSq, newSq, captured);
    if (PromoteOnLastRank(oldSq, newSq))
        check = AnyKingAttacked();
    if (TakePawnEnPassant(oldSq, newSq))
        check = AnyKingAttacked();
    SetEnPassantAfter(oldSq, newSq);
    if (MoveCastlingRook(oldSq, newSq)) {
        check = AnyKingAttacked();
        FireEvent(OnCastle, this, oldSq, newSq);
    }
    RemoveCastlingRights(oldSq, newSq);

    // The entry of the position reached may still hold a position of an earlier game or of a
    // line taken back; it must not make the repetition refusal answer for this one.
    MutableRecordEntry(FCurrentMove, FWhiteToMove).Placement.clear();
    bool draw = AnnounceCheckOrEnd(oldSq, newSq, check, HasLegalMove());
    if (AnnounceNoMatingMaterial())
        draw = true;
    RecordPosition(FCurrentMove, FWhiteToMove);
    MarkLatestPosition();
    if (IsThreefoldRepetition()) {
        FireEvent(OnThreefoldPosition, this);
        draw = true;
    }
    if (draw && OnDraw) {
        FGameOver = true;
        FireEvent(OnDraw, this);
    }
    FireEvent(OnPaint, this);
    LetEngineLookAgain();
    return true;
}

bool TChessBrd::MoveFromDrop(Square oldSq, Square newSq) {
    HaltEngine();
    bool made = MakeMove(oldSq, newSq);
    FEngineHalted = false;
    StartComputerTurn();
    return made;
}

void TChessBrd::PromotePawn(Square sq) {
    unsigned char piece = static_cast<unsigned char>(FPromotionPiece);
    Board[sq] = char(RankOfSquare(sq) == 8 ? std::toupper(piece) : std::tolower(piece));
    RedrawSquare(sq);
}

void TChessBrd::RecordMoveFrom(Square oldSq, Square newSq) {
    RecordPosition(FCurrentMove, FWhiteToMove);
    MoveInfo& entry = MutableRecordEntry(FCurrentMove, FWhiteToMove);
    entry.FromSq = oldSq;
    entry.ToSq = newSq;
}

void TChessBrd::ShowPieceLeaving(Square oldSq, Square newSq) {
    PaintSquare(oldSq);
    // The piece the user has just dropped is already where it belongs.
    if (FAnimateMoves && (oldSq != DragFromSquare || newSq != DropSquare)) {
        DrawGridLines();
        AnimateMove(oldSq, newSq, FAnimationDelay);
    }
}

char TChessBrd::MovePiece(Square oldSq, Square newSq) {
    char captured = Board[newSq];
    Board[newSq] = Board[oldSq];
    Board[oldSq] = ' ';
    RedrawSquare(newSq);
    return captured;
}

void TChessBrd::PassTurn() {
    if (!FWhiteToMove)
        ++FCurrentMove;
    FWhiteToMove = !FWhiteToMove;
    MarkLatestPosition();
}

void TChessBrd::MarkLatestPosition() {
    FLastMove = FShownMove = FCurrentMove;
    FLastWhite = FShownWhite = FWhiteToMove;
}

bool TChessBrd::PromoteOnLastRank(Square oldSq, Square newSq) {
    char piece = Board[newSq];
    int rank = RankOfSquare(newSq);
    if ((piece != 'P' && piece != 'p') || (rank != 8 && rank != 1))
        return false;
    char previous = FPromotionPiece;
    FireEvent(OnPromotion, this, oldSq, newSq, FPromotionPiece);
    // A handler that leaves anything but a queen, rook, bishop or knight would put a letter on
    // the board that no rule knows.
    if (!IsPromotionLetter(FPromotionPiece))
        FPromotionPiece = previous;
    PromotePawn(newSq);
    return true;
}

bool TChessBrd::TakePawnEnPassant(Square oldSq, Square newSq) {
    Square taken = EnPassantVictim(oldSq, newSq, Board[newSq]);
    if (taken == None)
        return false;
    FireEvent(OnCapture, this, oldSq, newSq, Board[taken]);
    Board[taken] = ' ';
    PaintSquare(taken);
    DrawGridLines();
    return true;
}

void TChessBrd::SetEnPassantAfter(Square oldSq, Square newSq) {
    bool whiteDoubleStep =
        Board[newSq] == 'P' && RankOfSquare(oldSq) == 2 && RankOfSquare(newSq) == 4;
    bool blackDoubleStep =
        Board[newSq] == 'p' && RankOfSquare(oldSq) == 7 && RankOfSquare(newSq) == 5;
    FEnPassant = whiteDoubleStep || blackDoubleStep ? Square((oldSq + newSq) / 2) : None;
}

bool TChessBrd::MoveCastlingRook(Square oldSq, Square newSq) {
    for (const RookMove& castling : CastlingRookMoves) {
        if (castling.KingFrom != oldSq || castling.KingTo != newSq || Board[newSq] != castling.King)
            continue;
        Board[castling.RookTo] = castling.Rook;
        Board[castling.Corner] = ' ';
        PaintSquare(castling.Corner);
        DrawPiece(castling.RookTo, castling.Rook);
        DrawGridLines();
        return true;
    }
    return false;
}

void TChessBrd::RemoveCastlingRights(Square oldSq, Square newSq) {
    std::uint8_t rights = FCastlingAllowed.ToByte();
    for (const RightsLost& row : RightsLostBySquare)
        if (row.Sq == oldSq || row.Sq == newSq)
            rights &= std::uint8_t(~row.Rights.ToByte());
    FCastlingAllowed = CastleSet(rights);
}

bool TChessBrd::AnnounceCheckOrEnd(Square oldSq, Square newSq, bool check, bool reply) {
    if (check) {
        FireEvent(OnCheck, this, oldSq, newSq);
        if (!reply && OnMate) {
            FGameOver = true;
            FireEvent(OnMate, this, oldSq, newSq);
        }
        return false;
    }
    if (reply)
        return false;
    FireEvent(OnStaleMate, this, oldSq, newSq);
    return true;
}

bool TChessBrd::AnnounceNoMatingMaterial() {
    int white = 0, black = 0;
    for (int sq = A8; sq <= H1; ++sq)
        (ColorOfPiece(Square(sq)) == 1 ? white : black) += MaterialWeight(Board[sq]);
    if (white >= 5 || black >= 5)
        return false;
    FireEvent(OnNoMatingMaterial, this);
    return true;
}

bool TChessBrd::AnyKingAttacked() const {
    // A move from a square to itself changes nothing: the kings as they stand now.
    return WhiteKingAttackedAfter(A8, A8) || BlackKingAttackedAfter(A8, A8);
}

void TChessBrd::RedrawSquare(Square sq) {
    PaintSquare(sq);
    DrawPiece(sq, Board[sq]);
    DrawGridLines();
}
