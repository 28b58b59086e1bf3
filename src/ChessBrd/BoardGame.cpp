// The board's game methods: the game makes the change, the board halts the engine (and ends a
// drag) before it and paints after it where the game itself reports nothing.

#include "ChessBrd/ChessBrd.h"

// A drag begun in the position being left ends quietly: its drop would play a piece of the
// new one.
void TChessBrd::LeavePosition() {
    LoseDrag();
    HaltEngine();
}

void TChessBrd::SetPosition(const std::string& text) {
    LeavePosition();
    FGame.SetPosition(text);
    Paint();
    emit GameChanged();
}

void TChessBrd::LoadGame(const TChessGame& game) {
    LeavePosition();
    const TChessGame own = FGame;
    FGame = game;
    FGame.SetPromotionPiece(own.PromotionPiece());
    FGame.SetNetworkPlaysWhite(own.NetworkPlaysWhite());
    FGame.SetNetworkPlaysBlack(own.NetworkPlaysBlack());
    // A game that ended with its last move shows that end as the move did when it was played,
    // before the board is painted, as a move's announcements come before its OnPaint.
    FGame.AnnounceOutcome();
    Paint();
    emit GameChanged();
}

void TChessBrd::SetWhiteToMove(bool value) {
    LeavePosition();
    FGame.SetWhiteToMove(value);
    emit GameChanged();
}

// A square where no pawn can have passed is ignored, without halting.
void TChessBrd::SetEnPassant(Square value) {
    if (!TChessGame::IsEnPassantRank(value))
        return;
    LeavePosition();
    FGame.SetEnPassant(value);
    emit GameChanged();
}

void TChessBrd::ResetGame() {
    LeavePosition();
    FGame.NewGame();
    emit GameChanged();
}

void TChessBrd::NewGame() {
    ResetGame();
    Paint();
}

bool TChessBrd::MakeMove(Square oldSq, Square newSq) {
    return Play(Move{oldSq, newSq});
}

bool TChessBrd::Play(Move move) {
    if (!FGame.MakeMove(move))
        return false;
    LetEngineLookAgain();
    emit GameChanged();
    return true;
}

bool TChessBrd::MoveFromDrop(Square oldSq, Square newSq) {
    HaltEngine();
    bool made = MakeMove(oldSq, newSq);
    FEngineHalted = false;
    StartComputerTurn();
    return made;
}

bool TChessBrd::MoveBack() {
    LeavePosition();
    return AnnouncedIfDone(FGame.MoveBack());
}

bool TChessBrd::MoveForward() {
    LeavePosition();
    return AnnouncedIfDone(FGame.MoveForward());
}

bool TChessBrd::GoToPosition(int move, bool white) {
    LeavePosition();
    return AnnouncedIfDone(FGame.GoToPosition(move, white));
}

bool TChessBrd::AnnouncedIfDone(bool changed) {
    if (changed)
        emit GameChanged();
    return changed;
}
