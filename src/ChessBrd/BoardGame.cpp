// The board's game methods: the arbiter makes the change, halting the engine (and ending a
// drag) before it and having the board paint after it where the game itself reports nothing.

#include "ChessBrd/ChessBrd.h"

void TChessBrd::SetPosition(const std::string& text) {
    FArbiter.SetPosition(text);
}

void TChessBrd::LoadGame(const TChessGame& game) {
    FArbiter.LoadGame(game);
}

void TChessBrd::SetWhiteToMove(bool value) {
    FArbiter.SetWhiteToMove(value);
}

void TChessBrd::SetEnPassant(Square value) {
    FArbiter.SetEnPassant(value);
}

void TChessBrd::ResetGame() {
    FArbiter.ResetGame();
}

void TChessBrd::NewGame() {
    FArbiter.NewGame();
}

bool TChessBrd::MakeMove(Square oldSq, Square newSq) {
    return FArbiter.MakeMove(Move{oldSq, newSq});
}

bool TChessBrd::MoveFromDrop(Square oldSq, Square newSq) {
    return FArbiter.UserMove(Move{oldSq, newSq});
}

bool TChessBrd::MoveBack() {
    return FArbiter.MoveBack();
}

bool TChessBrd::MoveForward() {
    return FArbiter.MoveForward();
}

bool TChessBrd::GoToPosition(int move, bool white) {
    return FArbiter.GoToPosition(move, white);
}
