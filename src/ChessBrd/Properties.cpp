/*
 * Hands seats, network sides and search depth to the arbiter, and keeps the thinking priority and
 * resize limits in the board. Changing a computer seat halts the engine and may start a turn at
 * once; the other arbiter settings here do not halt.
 */
#include "ChessBrd/ChessBrd.h"
#include "ChessBrd/handoff/EngineWorker.h"
#include "platform/Thread.h"

#include <algorithm>

void TChessBrd::SetComputerPlaysWhite(bool value) {
    FArbiter.SetComputerPlaysWhite(value);
}

void TChessBrd::SetComputerPlaysBlack(bool value) {
    FArbiter.SetComputerPlaysBlack(value);
}

void TChessBrd::SetCustomEngine(bool value) {
    FArbiter.SetCustomEngine(value);
}

void TChessBrd::SetNetworkPlaysWhite(bool value) {
    FArbiter.SetNetworkPlaysWhite(value);
}

void TChessBrd::SetNetworkPlaysBlack(bool value) {
    FArbiter.SetNetworkPlaysBlack(value);
}

// Read by the worker once per search, so a change applies from the next search.
void TChessBrd::SetSearchDepth(int value) {
    // The arbiter clamps this to 1 to 8, so 12 becomes 8.
    FArbiter.SetSearchDepth(value);
}

void TChessBrd::SetThinkingPriority(TThreadPriority value) {
    // An invalid value leaves the old priority in force.
    if (!IsThreadPriority(value))
        return;
    FThinkingPriority = value;
    if (Engine)
        Engine->SetPriority(value);
}

// Held to the current maximum: with limits 100 and 400, a minimum of 500 becomes 400, so raise the
// maximum first.
void TChessBrd::SetResizeMinSize(int value) {
    FResizeMinSize = std::min(value, FResizeMaxSize);
}

void TChessBrd::SetResizeMaxSize(int value) {
    FResizeMaxSize = std::max(value, FResizeMinSize);
}
