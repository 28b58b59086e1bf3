/*
 * Sets up a game from a FEN and plays SAN moves into it, each read against the position left by
 * those before it.
 */
#include "OpeningTesting.h"

#include "ChessBrd/pgn/San.h"

#include <gtest/gtest.h>
#include <sstream>

TChessGame GameAfter(const std::string& moves, const std::string& fen) {
    TChessGame game;
    EXPECT_TRUE(SetUpGameFromFen(game, fen)) << fen;
    std::istringstream tokens(moves);
    for (std::string token; tokens >> token;) {
        // Move numbers such as "2." or "2..." end in a dot.
        if (token.back() == '.')
            continue;
        std::string error;
        const auto move = MoveFromSan(game, token, error);
        EXPECT_TRUE(move) << token << ": " << error;
        if (!move)
            break;
        game.MakeMoveByRules(*move);
    }
    return game;
}
