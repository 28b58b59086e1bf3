#pragma once

// TChessGame: a game of chess as the board plays it, without any window: the position, the
// rules, the moves with their steps, the record with take-back and replay. It reports each
// step to an observer, if it has one; a copy has none, so trial moves report nothing.

#include "ChessBrd/ChessTypes.h"
#include "ChessBrd/model/Fen.h"
#include "ChessBrd/model/GameObserver.h"
#include "ChessBrd/model/Move.h"
#include "ChessBrd/model/MoveInfo.h"
#include "ChessBrd/model/Ply.h"

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class TChessGame {
public:
    TChessGame();

    void SetObserver(TGameObserver* observer) { Observer.Target = observer; }

    // ---- Position ----
    // The 66 slots: 0 for None, 1..64 for A8..H1, 65 the terminating zero.
    const std::array<char, 66>& BoardSlots() const { return Board; }
    std::string Position() const;
    // 64 letters from A8 to H1 (unknown letters become blanks), or "init"/"newgame" for the
    // start placement; the record starts afresh from it.
    void SetPosition(const std::string& text);
    bool WhiteToMove() const { return FWhiteToMove; }
    void SetWhiteToMove(bool value) { FWhiteToMove = value; }
    CastleSet CastlingAllowed() const { return FCastlingAllowed; }
    void SetCastlingAllowed(CastleSet value) { FCastlingAllowed = value; }
    Square EnPassant() const { return FEnPassant; }
    // Only a square of the third or sixth rank is taken.
    void SetEnPassant(Square value);
    static bool IsEnPassantRank(Square sq);
    char PromotionPiece() const { return FPromotionPiece; }
    void SetPromotionPiece(char value) { FPromotionPiece = value; }
    // Moves of a side that plays over the network are refused.
    bool NetworkPlaysWhite() const { return FNetworkPlaysWhite; }
    void SetNetworkPlaysWhite(bool value) { FNetworkPlaysWhite = value; }
    bool NetworkPlaysBlack() const { return FNetworkPlaysBlack; }
    void SetNetworkPlaysBlack(bool value) { FNetworkPlaysBlack = value; }
    bool GameOver() const { return FGameOver; }
    void NewGame();
    // A new game from the position and counters of a FEN, the record starting there; it does
    // not judge whether a game can stand in the position (SetUpGameFromFen does).
    void SetUp(const FenPosition& position);
    FenPosition FenFields() const;

    // ---- Record ----
    // The full-move number: 1 in a new game, the FEN's in a game set up from one.
    int CurrentMove() const { return FCurrentMove; }
    // Half-moves since the last capture or pawn move.
    int HalfMoveClock() const { return FHalfMoveClock; }
    int FirstMove() const { return MoveOfPly(FFirstPly); }
    bool FirstWhite() const { return WhiteOfPly(FFirstPly); }
    int LastMove() const { return MoveOfPly(FLastPly); }
    bool LastWhite() const { return WhiteOfPly(FLastPly); }
    int ShownMove() const { return MoveOfPly(FShownPly); }
    bool ShownWhite() const { return WhiteOfPly(FShownPly); }
    Ply FirstPly() const { return FFirstPly; }
    Ply LastPly() const { return FLastPly; }
    Ply ShownPly() const { return FShownPly; }
    // The position on the board: its full-move number and side to move.
    Ply CurrentPly() const { return PlyOf(FCurrentMove, FWhiteToMove); }
    // The record entry of the position (move, side); an entry never written reads empty.
    const MoveInfo& RecordEntry(int move, bool white) const;
    const MoveInfo& RecordEntry(Ply ply) const;
    // The position on show stands for the third time since the last capture or pawn move, with
    // the same side to move, castling rights and en passant capture.
    bool IsThreefoldRepetition() const;

    // ---- Rules (queries; they change nothing) ----
    // 1 for a White piece, 0 for a Black one, -1 for none.
    int ColorOfPiece(Square sq) const;
    static constexpr int FileOfSquare(Square sq) { return (sq - 1) % 8 + 1; }
    static constexpr int RankOfSquare(Square sq) { return 8 - (sq - 1) / 8; }
    // None off the board.
    static constexpr Square SquareOfFileRank(int file, int rank) {
        if (file < 1 || file > 8 || rank < 1 || rank > 8)
            return None;
        return Square((8 - rank) * 8 + file);
    }
    // By the rules of chess alone, for reading and checking games.
    bool IsLegalByRules(Square oldSq, Square newSq) const;
    bool HasLegalMoveByRules() const;
    // Every legal move by the rules alone, from square to square in Square order; a promotion
    // once for each piece the pawn may become, queen, rook, bishop and knight.
    std::vector<Move> LegalMovesByRules() const;
    // The rules and the board's refusals: none after a threefold repetition, none for a side
    // played over the network.
    bool IsLegalMove(Square oldSq, Square newSq) const;
    bool HasLegalMove() const;
    bool KingInCheck(bool white) const;
    // Whether the legal move leaves the side then to move in check, as KingInCheck would say
    // once the move is made (a promotion without its piece becoming PromotionPiece).
    bool MoveGivesCheck(Move move) const;
    bool WhiteKingAttackedAfter(Square oldSq, Square newSq) const;
    bool BlackKingAttackedAfter(Square oldSq, Square newSq) const;

    // ---- Moves, take-back and replay ----
    bool MakeMove(Square oldSq, Square newSq);
    // A move whose Promotion is given promotes to that piece without asking the observer and
    // leaves PromotionPiece as it is; without one, the move promotes as MakeMove(oldSq, newSq).
    bool MakeMove(Move move);
    // For a game that arrives whole, such as one read from a file: announces how the move that
    // led to the position on show left the game (check, mate, stalemate, a draw) and sets
    // GameOver, as that move did when it was made. Nothing at an earlier position of the record.
    void AnnounceOutcome();
    // The move whenever the rules allow it, as a recorded game goes on after a repetition.
    bool MakeMoveByRules(Square oldSq, Square newSq);
    bool MakeMoveByRules(Move move);
    // A move the rules are known to allow in the position, such as one that MoveFromSan found
    // in it: made as MakeMoveByRules makes it, without judging it again.
    void MakeLegalMove(Move move);
    bool MoveBack();
    bool MoveForward();
    bool GoToPosition(int move, bool white);
    bool GoToPly(Ply ply);

private:
    // Rules.
    bool PawnCanMove(Square oldSq, Square newSq) const;
    bool KnightCanMove(Square oldSq, Square newSq) const;
    bool BishopCanMove(Square oldSq, Square newSq) const;
    bool RookCanMove(Square oldSq, Square newSq) const;
    bool QueenCanMove(Square oldSq, Square newSq) const;
    bool KingCanMove(Square oldSq, Square newSq) const;
    bool SlidesTo(Square oldSq, Square newSq, bool diagonal) const;
    bool CanCastle(Square oldSq, Square newSq) const;
    bool PieceRuleAllows(Square oldSq, Square newSq) const;
    // A bit (sq - 1) for each square the piece on from could move to by its pattern alone.
    std::uint64_t ReachableTargets(Square from) const;
    bool KingAttackedAfter(Square oldSq, Square newSq, bool white) const;
    bool KingAttackedAfter(Square oldSq, Square newSq, bool white, Square enPassant) const;
    bool SideRefused() const;
    // The square of the pawn that the pawn letter moving from oldSq to newSq takes en passant
    // when the en passant square is enPassant.
    Square EnPassantVictim(Square oldSq, Square newSq, char pawn, Square enPassant) const;
    // The square itself when a pawn of the side to move can take there en passant, else None.
    Square CapturableEnPassant(Square enPassant) const;

    // Record.
    // Where the entry of the ply lies in GameRecord; negative before the first position.
    std::int64_t RecordIndex(Ply ply) const { return ply - FFirstPly; }
    MoveInfo& MutableRecordEntry(Ply ply);
    void StartFreshRecord();
    void RecordPosition(Ply ply);
    static std::uint64_t RecordKey(const MoveInfo& entry);
    bool SamePositionAs(const MoveInfo& earlier, const MoveInfo& current) const;

    // The steps of MakeMove; those that change the Board answer whether they did.
    void PlayMove(Move move);
    void RecordMoveFrom(Move move);
    // Records the piece that the move from the ply's position promoted its pawn to.
    void RecordPromotion(Ply ply, char piece);
    char MovePiece(Square oldSq, Square newSq);
    void AdvanceHalfMoveClock(char moved, char captured);
    void PassTurn();
    void MarkLatestPosition();
    // The piece the pawn became, or 0 for a move that promotes none.
    char PromoteOnLastRank(Move move);
    void PromotePawn(Square sq, char piece);
    bool TakePawnEnPassant(Square oldSq, Square newSq);
    void SetEnPassantAfter(Square oldSq, Square newSq);
    bool MoveCastlingRook(Square oldSq, Square newSq);
    void RemoveCastlingRights(Square oldSq, Square newSq);
    void AnnounceEndOfMove(Square oldSq, Square newSq, bool check);
    bool AnnounceCheckOrEnd(Square oldSq, Square newSq, bool check, bool reply);
    bool AnnounceNoMatingMaterial();
    bool AnyKingAttacked() const;
    void ReportChanged(std::initializer_list<Square> squares);
    void ReportChangedSince(const std::string& old);

    // The observer, or one that hears nothing.
    TGameObserver& Report();

    // A copy of the game reports to nobody; a game given another's state keeps its observer.
    struct ObserverLink {
        ObserverLink() = default;
        ObserverLink(const ObserverLink&) {}
        ObserverLink& operator=(const ObserverLink&) { return *this; }
        TGameObserver* Target = nullptr;
    };
    ObserverLink Observer;

    std::array<char, 66> Board{};
    bool FWhiteToMove = true;
    CastleSet FCastlingAllowed = AllCastlingRights;
    Square FEnPassant = None;
    char FPromotionPiece = 'q';
    bool FNetworkPlaysWhite = false;
    bool FNetworkPlaysBlack = false;
    bool FGameOver = false;
    std::vector<MoveInfo> GameRecord; // from FFirstPly on, in the order of play
    // The record indexes at which each placement and castling rights were written, so that a
    // repetition is found without reading the record back: a game may run for thousands of
    // reversible moves. An index may since have been written over; it counts only once checked.
    std::unordered_map<std::uint64_t, std::vector<std::int64_t>> RecordIndexesByKey;
    int FCurrentMove = 1;
    int FHalfMoveClock = 0;
    Ply FFirstPly = PlyOf(1, true);
    Ply FLastPly = PlyOf(1, true);
    Ply FShownPly = PlyOf(1, true);
};
