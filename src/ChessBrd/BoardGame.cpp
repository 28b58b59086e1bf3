// The board's game methods: the game makes the change, the board halts the engine before it
// and paints after it where the game itself reports nothing.

#include "ChessBrd/ChessBrd.h"

void TChessBrd::SetPosition(const std::string& text) {
    HaltEngine();
    FGame.SetPosition(text);
    Paint();
    emit GameChanged();
}

void TChessBrd::LoadGame(const TChessGame& game) {
    HaltEngine();
    const TChessGame own = FGame;
    FGame = game;
    FGame.SetPromotionPiece(own.PromotionPiece());
    FGame.SetNetworkPlaysWhite(own.NetworkPlaysWhite());
    FGame.SetNetworkPlaysBlack(own.NetworkPlaysBlack());
    Paint();
    emit GameChanged();
}

void TChessBrd::SetWhiteToMove(bool value) {
    HaltEngine();
    FGame.SetWhiteToMove(value);
    emit GameChanged();
}

// A square where no pawn can have passed is ignored, without halting.
void TChessBrd::SetEnPassant(Square value) {
    if (!TChessGame::IsEnPassantRank(value))
        return;
    HaltEngine();
    FGame.SetEnPassant(value);
    emit GameChanged();
}

void TChessBrd::ResetGame() {
    HaltEngine();
    FGame.NewGame();
    emit GameChanged();
}

void TChessBrd::NewGame() {
    ResetGame();
    Paint();
}

bool TChessBrd::MakeMove(Square oldSq, Square newSq) {
    if (!FGame.MakeMove(oldSq, newSq))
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
    HaltEngine();
    return AnnouncedIfDone(FGame.MoveBack());
}

bool TChessBrd::MoveForward() {
    HaltEngine();
    return AnnouncedIfDone(FGame.MoveForward());
}

bool TChessBrd::GoToPosition(int move, bool white) {
    HaltEngine();
    return AnnouncedIfDone(FGame.GoToPosition(move, white));
}

bool TChessBrd::AnnouncedIfDone(bool changed) {
    if (changed)
        emit GameChanged();
    return changed;
}
