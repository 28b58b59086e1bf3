/*
 * Gives the board no engine play: halting sets a flag, nothing else acts.
 */
#include "ChessBrd/ChessBrd.h"

void TChessBrd::HaltEngine() {
    FEngineHalted = true;
}

void TChessBrd::StartComputerTurn() {}

bool TChessBrd::Thinking() const {
    return false;
}

void TChessBrd::EngineTurnDone() {}

void TChessBrd::TimerTick() {}
