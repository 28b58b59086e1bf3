#include "ChessBrd/ChessBrd.h"
#include "ChessBrd/handoff/ChessThread.h"

#include <algorithm>

void TChessBrd::SetComputerPlaysWhite(bool value) {
    HaltEngine();
    FComputerPlaysWhite = value;
    StartComputerTurn();
}

void TChessBrd::SetComputerPlaysBlack(bool value) {
    HaltEngine();
    FComputerPlaysBlack = value;
    StartComputerTurn();
}

void TChessBrd::SetCustomEngine(bool value) {
    FCustomEngine = value;
    LetEngineLookAgain();
}

// They decide which moves the board takes, not who moves: no halt.
void TChessBrd::SetNetworkPlaysWhite(bool value) {
    FGame.SetNetworkPlaysWhite(value);
    LetEngineLookAgain();
}

void TChessBrd::SetNetworkPlaysBlack(bool value) {
    FGame.SetNetworkPlaysBlack(value);
    LetEngineLookAgain();
}

// Read by the worker once per search, so a change applies from the next search.
void TChessBrd::SetSearchDepth(int value) {
    FSearchDepth = std::clamp(value, 1, 8);
}

void TChessBrd::SetThinkingPriority(TThreadPriority value) {
    if (!IsThreadPriority(value))
        return;
    FThinkingPriority = value;
    if (Engine)
        Engine->SetPriority(value);
}

void TChessBrd::SetResizeMinSize(int value) {
    FResizeMinSize = std::min(value, FResizeMaxSize);
}

void TChessBrd::SetResizeMaxSize(int value) {
    FResizeMaxSize = std::max(value, FResizeMinSize);
}
