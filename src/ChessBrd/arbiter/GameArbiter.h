#pragma once

// TGameArbiter: the game and who plays it. It owns the game and one seat per side (the user,
// the built-in engine or the host's custom engine), decides when a seat is asked to move, hands
// the engine the position once per turn and takes its move only for the position it searched,
// halts, and knows how far a take-back goes for the user. It runs on one thread, without any
// window, and reaches the world through its observer, an engine runner and a poll clock.

#include "ChessBrd/arbiter/ArbiterObserver.h"
#include "ChessBrd/arbiter/EngineRunner.h"
#include "ChessBrd/arbiter/PollClock.h"
#include "ChessBrd/arbiter/Seat.h"
#include "ChessBrd/model/ChessGame.h"

#include <memory>
#include <string>

class TGameArbiter {
public:
    // How often the host's custom engine is asked again while it is to move and has not moved.
    static constexpr int PollInterval = 500;
    // The level that plays as the beginner instead of searching to a depth.
    static constexpr int BeginnerLevel = 0;

    TGameArbiter();
    ~TGameArbiter();

    void SetObserver(TArbiterObserver* observer);
    void SetEngineRunner(std::unique_ptr<TEngineRunner> runner);
    // The runner goes first, while everything it could call back into still exists.
    void ReleaseEngineRunner() { Runner.reset(); }
    // From now on the clock runs whenever a seat waits to be asked again.
    void SetPollClock(TPollClock* clock);

    // The game, to read. The view keeps its own settings in it (its observer, the user's
    // promotion piece); every change of the position goes through the arbiter.
    const TChessGame& Game() const { return FGame; }
    TChessGame& Game() { return FGame; }

    // ---- Changes of the position ----
    void SetPosition(const std::string& text);
    void LoadGame(const TChessGame& game);
    void SetWhiteToMove(bool value);
    void SetCastlingAllowed(CastleSet value);
    void SetEnPassant(Square value);
    void SetNetworkPlaysWhite(bool value);
    void SetNetworkPlaysBlack(bool value);
    void ResetGame();
    void NewGame();
    bool MakeMove(Move move);
    // The user's move: the computer's turn starts afterwards, made or not.
    bool UserMove(Move move);
    bool MoveBack();
    bool MoveForward();
    bool GoToPosition(int move, bool white);

    // ---- Seats ----
    bool ComputerPlaysWhite() const { return FComputerPlaysWhite; }
    void SetComputerPlaysWhite(bool value);
    bool ComputerPlaysBlack() const { return FComputerPlaysBlack; }
    void SetComputerPlaysBlack(bool value);
    // The computer's seats are the host's engine instead of the built-in one.
    bool CustomEngine() const { return FCustomEngine; }
    void SetCustomEngine(bool value);
    TSeat SeatOf(bool white) const;
    bool ComputerToMove() const;

    // ---- The engine's turn ----
    void Halt();
    bool Halted() const { return FHalted; }
    void StartComputerTurn();
    bool Thinking() const;
    void MoveNow();
    EngineProgress Progress() const;
    // The position on the board as the built-in engine searches it.
    EnginePosition PositionNow() const;
    // Read once per search: a change applies from the next one.
    int SearchDepth() const { return FSearchDepth; }
    void SetSearchDepth(int value);
    bool Beginner() const { return FBeginner; }
    void SetBeginner(bool value) { FBeginner = value; }
    // A level of the menu: BeginnerLevel, or a search depth.
    void SetLevel(int level);
    // After every message the view handles, and on every tick of the poll clock: the host's
    // custom engine is asked again while it is to move.
    void CheckCustomEngine();
    void Poll() { CheckCustomEngine(); }
    bool Polling() const { return FPolling; }

    // ---- A game against the user ----
    // A new game with the user on this side; the computer is seated once it is on the board.
    void StartGame(bool userPlaysWhite);
    // Another game, played on from its last position.
    void ShowGame(const TChessGame& game, bool userPlaysWhite);
    // The position on the board, played on.
    void PlayOn(bool userPlaysWhite);
    void LeaveBothSidesToUser();
    bool UserPlaysWhite() const { return FUserPlaysWhite; }
    // The game ends by what its players did rather than by its position (a resignation, a draw
    // agreed or claimed, or the seventy-five-move rule, which the board itself does not apply):
    // no side moves any more, until a take-back, another game or another position lets it
    // go on; looking back through the record does not.
    void EndGame();
    bool Ended() const { return FEnded; }
    // A take-back reaches an earlier position with the user to move.
    bool CanTakeBack() const;
    void TakeBack();
    // A take-back's moves are there to be played again.
    bool CanReplay() const;
    void Replay();

private:
    void LeavePosition();
    void Changed();
    bool AnnouncedIfDone(bool changed);
    void SeatUser(bool white);
    void LetEngineLookAgain();
    EngineTurn TurnNow() const;
    bool EngineMoveFound(EngineMove move, const EnginePosition& searched);
    void EngineTurnEnded(bool goOn);
    void AskCustomEngine();
    bool CustomEngineWaits() const;
    void UpdatePollClock();
    bool UsersTurn() const { return FGame.WhiteToMove() == FUserPlaysWhite; }

    TChessGame FGame;
    TArbiterObserver* Observer;
    std::unique_ptr<TEngineRunner> Runner;
    TPollClock* Clock = nullptr;

    bool FComputerPlaysWhite = false;
    bool FComputerPlaysBlack = false;
    bool FCustomEngine = false;
    bool FHalted = false;
    bool AskingCustomEngine = false;
    bool FPolling = false;
    int FSearchDepth = 1;
    bool FBeginner = false;
    bool FUserPlaysWhite = true;
    bool FEnded = false;
};
