// Whole games of the computer against itself through the real board and its engine thread,
// then walked back to the start and forward again: every position must come back as it was
// played.

#include "ChessBrd/ChessBrd.h"
#include "platform/Application.h"

#include <QElapsedTimer>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int MostHalfMoves = 600;

int GameCount() {
    // Sanitizer builds play fewer games; the number is the test's only knob.
    const char* count = std::getenv("KORTALO_LONG_GAMES");
    return count ? std::atoi(count) : 200;
}

// Opens each game with a few random legal moves so that the games differ.
void PlayRandomOpening(TChessBrd& board, std::mt19937& random, int halfMoves) {
    for (int i = 0; i < halfMoves; ++i) {
        std::vector<std::pair<Square, Square>> moves;
        for (int from = A8; from <= H1; ++from)
            for (int to = A8; to <= H1; ++to)
                if (board.IsLegalMove(Square(from), Square(to)))
                    moves.emplace_back(Square(from), Square(to));
        if (moves.empty())
            return;
        auto [from, to] = moves[random() % moves.size()];
        board.MakeMove(from, to);
    }
}

struct TPlayedGame {
    std::vector<std::string> Positions; // the position after each move, in order
    bool Ended = false;
};

// Lets the engine play both sides until the game ends, it stops moving, or the limit.
TPlayedGame PlayOut(TChessBrd& board) {
    TPlayedGame game;
    game.Positions.push_back(board.Position());
    // A move ends with OnPaint; a repaint of the board fires it too, without a move.
    bool moveUnderWay = false;
    board.OnLegalMove = [&](TObject*, Square, Square) { moveUnderWay = true; };
    board.OnPaint = [&](TObject*) {
        if (moveUnderWay)
            game.Positions.push_back(board.Position());
        moveUnderWay = false;
    };
    board.OnMate = [&](TObject*, Square, Square) { game.Ended = true; };
    board.OnDraw = [&](TObject*) { game.Ended = true; };
    board.SetComputerPlaysWhite(true);
    board.SetComputerPlaysBlack(true);

    QElapsedTimer sinceLastMove;
    sinceLastMove.start();
    std::size_t seen = game.Positions.size();
    while (!game.Ended && int(game.Positions.size()) <= MostHalfMoves &&
           sinceLastMove.elapsed() < 5000) {
        Application::ProcessMessages();
        std::this_thread::yield();
        if (game.Positions.size() != seen) {
            seen = game.Positions.size();
            sinceLastMove.restart();
        }
    }
    board.SetComputerPlaysWhite(false);
    board.SetComputerPlaysBlack(false);
    board.OnLegalMove = nullptr;
    board.OnPaint = nullptr;
    return game;
}

} // namespace

TEST(LongGames, EngineAgainstItselfThenWalkedBackAndForward) {
    std::mt19937 random(600);
    for (int number = 0; number < GameCount() && !HasFailure(); ++number) {
        TChessBrd board;
        board.SetAnimateMoves(false);
        board.SetSearchDepth(1);
        board.show();
        PlayRandomOpening(board, random, 2 + int(random() % 6));

        TPlayedGame game = PlayOut(board);
        // The opening was made before the log began; the walk covers only the logged part.
        const std::vector<std::string>& positions = game.Positions;
        ASSERT_GT(positions.size(), 1u) << "game " << number << ": the engine made no move";

        for (std::size_t i = positions.size() - 1; i > 0; --i) {
            ASSERT_EQ(board.Position(), positions[i]) << "game " << number << ", back at " << i;
            ASSERT_TRUE(board.MoveBack());
        }
        ASSERT_EQ(board.Position(), positions.front());
        for (std::size_t i = 1; i < positions.size(); ++i) {
            ASSERT_TRUE(board.MoveForward());
            ASSERT_EQ(board.Position(), positions[i]) << "game " << number << ", forward at " << i;
        }
        EXPECT_FALSE(board.MoveForward());
    }
}
