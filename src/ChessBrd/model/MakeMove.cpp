/*
 * Plays a move on the game's board and reports its steps to an observer. MakeMove, MakeMoveByRules
 * and MakeLegalMove differ in how they test legality; PlayMove then records the position left,
 * moves the piece, passes the turn and settles promotion, en passant, castling and lost rights.
 * AnnounceEndOfMove looks for check, mate, stalemate, lack of material and repetition, and may set
 * FGameOver. The steps share the board, the turn, FEnPassant and the record, and some read what an
 * earlier one left, so their order matters.
 */
#include "ChessBrd/model/ChessGame.h"

#include <cctype>
#include <initializer_list>
#include <span>

namespace {

// Weights are chosen so that 5 on one side is enough to mate: bishop and knight make 3 + 2 = 5,
// two bishops 6, but two knights only 4. Kings and blanks weigh nothing.
int MaterialWeight(char piece) {
    switch (piece) {
    case 'P':
    case 'R':
    case 'Q':
    case 'p':
    case 'r':
    case 'q':
        return 5;
    case 'N':
    case 'n':
        return 2;
    case 'B':
    case 'b':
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

} // namespace

// Without a target the calls go to a shared observer that does nothing, so callers need no null
// test.
TGameObserver& TChessGame::Report() {
    static TGameObserver nobody;
    return Observer.Target ? *Observer.Target : nobody;
}

bool TChessGame::MakeMove(Square oldSq, Square newSq) {
    return MakeMove(Move{oldSq, newSq});
}

bool TChessGame::MakeMove(Move move) {
    // Cleared before the legality test, so even a refused move takes back an earlier game over.
    FGameOver = false;
    if (!IsLegalMove(move.From, move.To))
        return false;
    PlayMove(move);
    return true;
}

bool TChessGame::MakeMoveByRules(Square oldSq, Square newSq) {
    return MakeMoveByRules(Move{oldSq, newSq});
}

bool TChessGame::MakeMoveByRules(Move move) {
    FGameOver = false;
    if (!IsLegalByRules(move.From, move.To))
        return false;
    PlayMove(move);
    return true;
}

// Tests nothing: the caller must already know that the move is legal.
void TChessGame::MakeLegalMove(Move move) {
    FGameOver = false;
    PlayMove(move);
}

void TChessGame::PlayMove(Move move) {
    const Square oldSq = move.From;
    const Square newSq = move.To;
    // The move is legal: only the other side's king can stand in check after it.
    bool check =
        FWhiteToMove ? BlackKingAttackedAfter(oldSq, newSq) : WhiteKingAttackedAfter(oldSq, newSq);

    // Taken before PassTurn changes the current ply, because a promotion is entered later with the
    // position the move was made from.
    const Ply played = CurrentPly();
    RecordMoveFrom(move);
    Report().PieceLeaving(oldSq, newSq);
    char captured = MovePiece(oldSq, newSq);
    // Must come before promotion, while the square still holds the pawn, so that a promotion
    // resets the clock.
    AdvanceHalfMoveClock(Board[newSq], captured);
    PassTurn();
    Report().OnLegalMove(oldSq, newSq);
    if (captured != ' ')
        Report().OnCapture(oldSq, newSq, captured);
    // The check worked out above was given only the two squares and not the new piece, so it is
    // asked again on the changed board.
    if (const char piece = PromoteOnLastRank(move)) {
        RecordPromotion(played, piece);
        check = AnyKingAttacked();
    }
    if (TakePawnEnPassant(oldSq, newSq))
        check = AnyKingAttacked();
    // Must follow TakePawnEnPassant, which still needs the square left by the previous move.
    SetEnPassantAfter(oldSq, newSq);
    if (MoveCastlingRook(oldSq, newSq)) {
        check = AnyKingAttacked();
        Report().OnCastle(oldSq, newSq);
    }
    RemoveCastlingRights(oldSq, newSq);
    AnnounceEndOfMove(oldSq, newSq, check);
    Report().OnPaint();
}

void TChessGame::AnnounceOutcome() {
    FGameOver = false;
    // Only the latest position has an outcome to announce; with an earlier one on show, clearing
    // FGameOver is all that happens.
    if (FShownPly != FLastPly)
        return;
    // A game set up without moves has none before it: its entry was never written.
    const MoveInfo& before = RecordEntry(CurrentPly() - 1);
    AnnounceEndOfMove(before.Move.From, before.Move.To, AnyKingAttacked());
}

void TChessGame::AnnounceEndOfMove(Square oldSq, Square newSq, bool check) {
    // The entry of the position reached may still hold a position of an earlier game or of a
    // line taken back; it must not make the repetition refusal answer for this one.
    MutableRecordEntry(CurrentPly()).Placement.clear();
    // Every draw test runs even if one has already succeeded, so several reasons can be announced,
    // but OnDraw comes once at the end.
    bool draw = AnnounceCheckOrEnd(oldSq, newSq, check, HasLegalMove());
    if (AnnounceNoMatingMaterial())
        draw = true;
    // The position reached has to be in the record before repetitions are counted.
    RecordPosition(CurrentPly());
    MarkLatestPosition();
    if (IsThreefoldRepetition()) {
        Report().OnThreefoldPosition();
        draw = true;
    }
    if (draw && Report().DrawEndsGame()) {
        FGameOver = true;
        Report().OnDraw();
    }
}

void TChessGame::PromotePawn(Square sq, char piece) {
    const auto letter = static_cast<unsigned char>(piece);
    // The rank gives the colour, so the letter may come in either case: on rank 8 it becomes a
    // white capital, otherwise a small black letter.
    Board[sq] = char(RankOfSquare(sq) == 8 ? std::toupper(letter) : std::tolower(letter));
    ReportChanged({sq});
}

// The promotion piece is recorded once the move has settled it.
void TChessGame::RecordMoveFrom(Move move) {
    RecordPosition(CurrentPly());
    // Assigning only the squares also resets Promotion to 0, so no letter from an earlier use of
    // the entry remains.
    MutableRecordEntry(CurrentPly()).Move = {move.From, move.To};
}

void TChessGame::RecordPromotion(Ply ply, char piece) {
    // A host's promotion handler may have started another record.
    const std::int64_t index = RecordIndex(ply);
    if (index >= 0 && index < std::int64_t(GameRecord.size()))
        GameRecord[std::size_t(index)].Move.Promotion =
            char(std::tolower(static_cast<unsigned char>(piece)));
}

char TChessGame::MovePiece(Square oldSq, Square newSq) {
    // A blank means no capture here; an en passant victim stands on another square and is left to
    // TakePawnEnPassant.
    char captured = Board[newSq];
    Board[newSq] = Board[oldSq];
    Board[oldSq] = ' ';
    ReportChanged({newSq});
    return captured;
}

void TChessGame::AdvanceHalfMoveClock(char moved, char captured) {
    const bool irreversible = moved == 'P' || moved == 'p' || captured != ' ';
    FHalfMoveClock = irreversible ? 0 : FHalfMoveClock + 1;
}

void TChessGame::PassTurn() {
    // The number rises only after Black's move: White's move 5, Black's move 5, then White's move
    // 6.
    if (!FWhiteToMove)
        ++FCurrentMove;
    FWhiteToMove = !FWhiteToMove;
    MarkLatestPosition();
}

void TChessGame::MarkLatestPosition() {
    FLastPly = FShownPly = CurrentPly();
}

char TChessGame::PromoteOnLastRank(Move move) {
    char piece = Board[move.To];
    int rank = RankOfSquare(move.To);
    if ((piece != 'P' && piece != 'p') || (rank != 8 && rank != 1))
        return 0;
    // A piece named in the move settles the promotion without asking the observer.
    if (IsPromotionLetter(move.Promotion)) {
        PromotePawn(move.To, move.Promotion);
        return move.Promotion;
    }
    char previous = FPromotionPiece;
    // The observer changes the field itself, so a valid choice also becomes the starting choice
    // for the next promotion.
    Report().OnPromotion(move.From, move.To, FPromotionPiece);
    // A handler that leaves anything but a queen, rook, bishop or knight would put a letter on
    // the board that no rule knows.
    if (!IsPromotionLetter(FPromotionPiece))
        FPromotionPiece = previous;
    PromotePawn(move.To, FPromotionPiece);
    return FPromotionPiece;
}

bool TChessGame::TakePawnEnPassant(Square oldSq, Square newSq) {
    Square taken = EnPassantVictim(oldSq, newSq, Board[newSq], FEnPassant);
    if (taken == None)
        return false;
    // Reported before the square is blanked, since the letter of the captured pawn is read from
    // it.
    Report().OnCapture(oldSq, newSq, Board[taken]);
    Board[taken] = ' ';
    ReportChanged({taken});
    return true;
}

void TChessGame::SetEnPassantAfter(Square oldSq, Square newSq) {
    bool whiteDoubleStep =
        Board[newSq] == 'P' && RankOfSquare(oldSq) == 2 && RankOfSquare(newSq) == 4;
    bool blackDoubleStep =
        Board[newSq] == 'p' && RankOfSquare(oldSq) == 7 && RankOfSquare(newSq) == 5;
    // The mean of the two squares is the one passed over: e2 (53) and e4 (37) give 45, which is
    // e3. After any other move it is None, so the chance lasts one move.
    FEnPassant = whiteDoubleStep || blackDoubleStep ? Square((oldSq + newSq) / 2) : None;
}

bool TChessGame::MoveCastlingRook(Square oldSq, Square newSq) {
    for (const CastlingMove& castling : CastlingMoves) {
        // The king has already moved, so it is looked for on KingTo. Testing the piece keeps
        // another one going from e1 to g1 from pulling the rook along.
        if (castling.KingFrom != oldSq || castling.KingTo != newSq || Board[newSq] != castling.King)
            continue;
        Board[castling.RookTo] = castling.Rook;
        Board[castling.RookFrom] = ' ';
        ReportChanged({castling.RookFrom, castling.RookTo});
        return true;
    }
    return false;
}

// A king or rook that leaves its square, or a rook taken on it, ends that castling.
void TChessGame::RemoveCastlingRights(Square oldSq, Square newSq) {
    for (const CastlingMove& castling : CastlingMoves)
        for (Square sq : {castling.KingFrom, castling.RookFrom})
            if (sq == oldSq || sq == newSq)
                FCastlingAllowed.Exclude(castling.Right);
}

bool TChessGame::AnnounceCheckOrEnd(Square oldSq, Square newSq, bool check, bool reply) {
    // Mate returns false because it is not a draw. If the observer says mate does not end the
    // game, only OnCheck is reported.
    if (check) {
        Report().OnCheck(oldSq, newSq);
        if (!reply && Report().MateEndsGame()) {
            FGameOver = true;
            Report().OnMate(oldSq, newSq);
        }
        return false;
    }
    if (reply)
        return false;
    Report().OnStaleMate(oldSq, newSq);
    return true;
}

bool TChessGame::AnnounceNoMatingMaterial() {
    int white = 0, black = 0;
    for (int sq = A8; sq <= H1; ++sq) {
        if (const int weight = MaterialWeight(Board[sq]); weight > 0)
            (ColorOfPiece(Square(sq)) == 1 ? white : black) += weight;
        // One side with enough material settles it, so the scan stops early; the sides are never
        // added together.
        if (white >= 5 || black >= 5)
            return false;
    }
    Report().OnNoMatingMaterial();
    return true;
}

bool TChessGame::AnyKingAttacked() const {
    return KingInCheck(true) || KingInCheck(false);
}

void TChessGame::ReportChanged(std::initializer_list<Square> squares) {
    // The span points into the caller's list, which lasts only for this call, so an observer must
    // copy squares it wants to keep.
    Report().SquaresChanged(std::span<const Square>(squares.begin(), squares.size()));
}
