#include "ChessBrd/ChessBrd.h"

#include <algorithm>

void TChessBrd::ResetGame() {
    HaltEngine();
    Board[0] = '_';
    std::copy_n(StartPlacement, 64, Board.begin() + 1);
    Board[65] = '\0';
    FWhiteToMove = true;
    FCurrentMove = 1;
    FFirstMove = FLastMove = FShownMove = 1;
    FFirstWhite = FLastWhite = FShownWhite = true;
    FEnPassant = None;
    FCastlingAllowed = AllCastlingRights;
}
