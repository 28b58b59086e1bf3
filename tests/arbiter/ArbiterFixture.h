/*
 * Tests make the user's moves through the arbiter and the engine's through the fake runner, with
 * no search or real timer. The arbiter reports to Host and starts and stops Clock, where tests
 * read the results.
 */
#pragma once

// An arbiter in a fake world (ArbiterFakes.h), with moves by name.

#include "ArbiterFakes.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class ArbiterFixture : public testing::Test {
protected:
    ArbiterFixture() {
        auto runner = std::make_unique<TFakeRunner>();
        // The arbiter takes ownership of the runner below; this plain pointer is kept first so
        // that tests can still reach it.
        Engine = runner.get();
        Arbiter.SetObserver(&Host);
        Arbiter.SetEngineRunner(std::move(runner));
        Arbiter.SetPollClock(&Clock);
    }

    std::string Placement() const { return Arbiter.Game().Position(); }
    bool UserMove(const std::string& move) {
        return Arbiter.UserMove(
            Move{SquareFromName(move.substr(0, 2)), SquareFromName(move.substr(2, 2))});
    }
    // A game from the FEN, the user on the side given.
    void ShowGame(const std::string& fen, bool userPlaysWhite) {
        TChessGame game;
        ASSERT_TRUE(SetUpGameFromFen(game, fen));
        Arbiter.ShowGame(game, userPlaysWhite);
    }
    // The user's moves, each answered by the engine's.
    void PlayPairs(const std::vector<std::pair<std::string, std::string>>& pairs) {
        for (const auto& [user, answer] : pairs) {
            ASSERT_TRUE(UserMove(user)) << user;
            // The answer is given for the position of the latest turn handed to the engine, so the
            // user's move must come first.
            ASSERT_TRUE(Engine->AnswerLastTurn(answer)) << answer;
        }
    }
    // Plays the moves on a game of its own, giving an expected placement that owes nothing to the
    // arbiter.
    std::string PlacementAfter(const std::string& fen, const std::vector<std::string>& moves) {
        TChessGame game;
        EXPECT_TRUE(SetUpGameFromFen(game, fen));
        for (const std::string& move : moves)
            EXPECT_TRUE(game.MakeMove(SquareFromName(move.substr(0, 2)),
                                      SquareFromName(move.substr(2, 2))));
        return game.Position();
    }

    // Host and Clock come before Arbiter, so they outlive it when the members are destroyed in
    // reverse.
    TFakeHost Host;
    TFakeClock Clock;
    TFakeRunner* Engine = nullptr;
    TGameArbiter Arbiter;
};
