// The rows of the list a file of several games is chosen from.

#include "ChessBrd/pgn/PgnGameList.h"

#include <gtest/gtest.h>

namespace {

std::string Described(const PgnGameListRow& row) {
    return std::to_string(row.Number) + " | " + row.White + " | " + row.Black + " | " + row.Result +
           " | " + row.Date + " | " + row.Event + " | " + std::to_string(row.Moves) + " | " +
           row.Problem;
}

const char* const SeveralGames =
    "[Event \"Club evening\"]\n[Date \"2026.11.03\"]\n[White \"Ann\"]\n[Black \"Bo\"]\n"
    "[Result \"1-0\"]\n\n1. e4 e5 2. Nf3 Nc6 3. Bb5 1-0\n\n"
    "[Event \"Broken text\"]\n[White \"Cy\"]\n\n1. d4 $x d5 *\n\n"
    "[Event \"Illegal move\"]\n[White \"Di\"]\n[Black \"Ed\"]\n\n1. e4 e5\n2. Ke3 *\n\n"
    "1. c4 {no tags at all} 1/2-1/2\n\n"
    "[White \"Fay\"]\n[Result \"0-1\"]\n\n1. f3 e5 2. g4 Qh4# *\n";

// The count is of full moves, not plies: five plies in the first game give 3. The second game's
// result stays empty, as its final * comes after the $x that cannot be read.
TEST(PgnGameList, ListsEveryGameWithWhatItsTagsSayAndTheProblemOfItsText) {
    std::vector<std::string> rows;
    for (const PgnGameListRow& row : GameListRows(SplitPgnGames(SeveralGames)))
        rows.push_back(Described(row));
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "1 | Ann | Bo | 1-0 | 2026.11.03 | Club evening | 3 | ",
                        "2 | Cy |  |  |  | Broken text | 1 | line 12: a $ without a number",
                        // The rules are asked by ReplayProblem, after the list shows.
                        "3 | Di | Ed | * |  | Illegal move | 2 | ",
                        "4 |  |  | 1/2-1/2 |  |  | 1 | ",
                        // The Result tag speaks for the game, as it does in every list.
                        "5 | Fay |  | 0-1 |  |  | 2 | ",
                    }));
}

// Reading alone finds the $ error; only playing the moves finds that Ke3 is illegal. ReplayProblem
// reports either kind and gives an empty string for a playable game, even the last, whose text
// ends in * while its tag says 0-1.
TEST(PgnGameList, AGameIsCheckedByTheRulesToo) {
    const std::vector<PgnGameText> games = SplitPgnGames(SeveralGames);
    std::vector<std::string> problems;
    for (const PgnGameText& game : games)
        problems.push_back(ReplayProblem(game));
    EXPECT_EQ(problems,
              (std::vector<std::string>{"", "line 12: a $ without a number",
                                        "line 19: \"Ke3\" is not a legal move here", "", ""}));
}

} // namespace
