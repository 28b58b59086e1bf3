#pragma once

// The arbiter's world, faked: an engine runner that only records what it is handed, a poll
// clock that only records whether it runs, and an observer that counts what it is told and
// plays the host's custom engine.

#include "ChessBrd/arbiter/GameArbiter.h"
#include "ChessBrd/model/Fen.h"

#include <string>
#include <vector>

class TFakeRunner : public TEngineRunner {
public:
    void StartTurn(const EngineTurn& turn) override {
        Turns.push_back(turn);
        Busy = turn.ComputerToMove;
    }
    void LookAgain(const EngineTurn& turn) override { LookedAgain.push_back(turn); }
    void Halt() override {
        ++Halts;
        Busy = false;
    }
    bool Thinking() const override { return Busy; }
    void MoveNow() override { ++MovesNowAsked; }
    EngineProgress Progress() const override { return {}; }

    // The engine answers its last turn with this move ("e7e5"), found in the position given,
    // and its turn ends as an unhalted one does.
    bool Answer(const std::string& move, const EnginePosition& searched) {
        Busy = false;
        const bool made = MoveFound(EngineMove{std::uint8_t(SquareFromName(move.substr(0, 2)) - 1),
                                               std::uint8_t(SquareFromName(move.substr(2, 2)) - 1)},
                                    searched);
        TurnEnded(true);
        return made;
    }
    bool AnswerLastTurn(const std::string& move) { return Answer(move, Turns.back().Position); }

    std::vector<EngineTurn> Turns;
    std::vector<EngineTurn> LookedAgain;
    int Halts = 0;
    int MovesNowAsked = 0;
    bool Busy = false;
};

class TFakeClock : public TPollClock {
public:
    void Start(int milliseconds) override {
        Running = true;
        Interval = milliseconds;
    }
    void Stop() override { Running = false; }

    bool Running = false;
    int Interval = 0;
};

class TFakeHost : public TArbiterObserver {
public:
    void GameChanged() override { ++Changes; }
    void ComputerTurnStarted() override { ++TurnsStarted; }
    void UserSeated(bool white) override { UserWhite = white; }
    bool HasCustomEngine() const override { return true; }
    void CalculateMove(Square& oldSq, Square& newSq) override {
        ++CustomAsked;
        if (CustomAnswer.empty())
            return;
        oldSq = SquareFromName(CustomAnswer.substr(0, 2));
        newSq = SquareFromName(CustomAnswer.substr(2, 2));
    }
    void CalculationFailed(Square, Square) override { ++CustomFailed; }

    int Changes = 0;
    int TurnsStarted = 0;
    bool UserWhite = true;
    int CustomAsked = 0;
    int CustomFailed = 0;
    std::string CustomAnswer; // empty: no move
};
