#pragma once

// The engine's worker thread: on each cycle it checks whether the computer is to move, searches
// if so, hands the move to the board and ends the cycle with the board's TurnDone.

#include "ChessBrd/engine/ChessEngine.h"
#include "platform/Thread.h"

#include <array>
#include <atomic>
#include <functional>
#include <optional>

class TChessThread : public TThread, public TChessEngine {
public:
    TChessThread() = default;
    ~TChessThread() override;

    // A search is running; the board's Thinking reads it.
    std::atomic<bool> Busy{false};
    // The board's MakeMove, run on the window thread while the worker waits.
    std::function<bool(Square oldSq, Square newSq)> DeliverMove;
    // The board's end-of-cycle handler, run on the window thread while the worker waits.
    std::function<void()> TurnDone;

    // Window thread: abandons the current search and cuts an idle pause short, so that the
    // cycle ends soon.
    void RequestStop();

protected:
    void Execute() override;

private:
    // What the board's position is, to recognise one in which the board refused our move.
    struct PositionKey {
        std::array<char, 64> Placement{};
        bool WhiteToMove = true;
        std::uint8_t Castling = 0;
        Square EnPassant = None;
        bool operator==(const PositionKey&) const = default;
    };

    // True when the cycle searched.
    bool SearchIfComputerToMove();
    void SearchAndDeliver();
    PositionKey LinkedPosition() const;
    void CallBoard(const std::function<void()>& call);

    // A position in which the board refused the move we found (no legal move there, or the
    // game is over): searching it again would give the same answer.
    std::optional<PositionKey> RefusedPosition;
};
