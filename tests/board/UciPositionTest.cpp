/*
 * Checks the UCI position command built from a game's record. Each row sets up a game from a FEN,
 * plays its moves and compares the whole command text, so field order, clocks and spacing all
 * count.
 */
#include "ChessBrd/uci/UciPosition.h"

#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/model/Fen.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct PositionCase {
    const char* Name;
    const char* Fen;
    // Played in order from Fen. In the row with d7d6, that pawn move resets the clock and
    // completes move 1, so the command starts from a FEN ending in "0 2" and lists f3g1 alone. A
    // set-up clock of 5 is passed on as it is, since castling, king and rook moves do not reset
    // it.
    std::vector<const char*> Moves;
    const char* Command;
};

// The engine is told the position after the last capture or pawn move, and the moves since;
// each move is read off the record, castling as the king's move.
TEST(UciPositionTest, TheEngineIsToldThePositionsItCouldRepeat) {
    const char* start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
    const std::vector<PositionCase> cases{
        {"start",
         start,
         {},
         "position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},
        {"knights out and back",
         start,
         {"g1f3", "g8f6", "f3g1", "f6g8"},
         "position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1 moves g1f3 g8f6 "
         "f3g1 f6g8"},
        {"after a pawn move",
         start,
         {"g1f3", "d7d6", "f3g1"},
         "position fen rnbqkbnr/ppp1pppp/3p4/8/8/5N2/PPPPPPPP/RNBQKB1R w KQkq - 0 2 moves f3g1"},
        {"castling",
         "r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R w KQkq - 0 1",
         {"e1g1", "e8c8", "f1e1"},
         "position fen r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R w KQkq - 0 1 moves e1g1 e8c8 f1e1"},
        {"set up with a running clock",
         "4k3/8/8/8/8/8/8/4K2R w K - 5 30",
         {"h1h2", "e8d8"},
         "position fen 4k3/8/8/8/8/8/8/4K2R w K - 5 30 moves h1h2 e8d8"},
    };
    for (const PositionCase& row : cases) {
        SCOPED_TRACE(row.Name);
        TChessGame game;
        ASSERT_TRUE(SetUpGameFromFen(game, row.Fen));
        for (const std::string move : row.Moves)
            ASSERT_TRUE(
                game.MakeMove(SquareFromName(move.substr(0, 2)), SquareFromName(move.substr(2, 2))))
                << move;
        EXPECT_EQ(UciPositionCommand(game), row.Command);
    }
}

} // namespace
