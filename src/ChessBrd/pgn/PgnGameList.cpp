/*
 * Turns parsed games or index entries into list rows without playing a move, both kinds passing
 * through one template that reads the members they share. ReplayProblem is the costly check: it
 * plays the whole game through the rules and keeps only the error text.
 */
#include "ChessBrd/pgn/PgnGameList.h"

#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/pgn/PgnGame.h"

namespace {

std::string ProblemText(const PgnSyntaxError& error) {
    return "line " + std::to_string(error.Line) + ": " + error.Message;
}

// A game read whole and a game of an index say the same of themselves but for their plies.
template <class TGame>
PgnGameListRow RowOf(const TGame& game, int number, std::size_t plies) {
    // A Result tag wins over the result found in the moves, which serves only when the tag is
    // missing or empty.
    const std::string resultTag = game.Tag("Result");
    // The values stand in the field order of PgnGameListRow. A last move without a reply counts as
    // one: 3 plies give 2 moves, as 4 do.
    return {number,
            game.Tag("White"),
            game.Tag("Black"),
            resultTag.empty() ? game.Result : resultTag,
            game.Tag("Date"),
            game.Tag("Event"),
            int(plies + 1) / 2,
            game.Error ? ProblemText(*game.Error) : std::string()};
}

} // namespace

std::string ReplayProblem(const PgnGameText& game) {
    PgnSyntaxError error;
    return ReplayPgnGame(game, error) ? std::string() : ProblemText(error);
}

PgnGameListRow GameListRow(const PgnGameText& game, int number) {
    return RowOf(game, number, game.Moves.size());
}

std::vector<PgnGameListRow> GameListRows(const std::vector<PgnGameText>& games) {
    std::vector<PgnGameListRow> rows;
    rows.reserve(games.size());
    for (const PgnGameText& game : games)
        rows.push_back(GameListRow(game, int(rows.size()) + 1));
    return rows;
}

std::vector<PgnGameListRow> GameListRows(const std::vector<PgnIndexEntry>& games) {
    std::vector<PgnGameListRow> rows;
    rows.reserve(games.size());
    for (const PgnIndexEntry& game : games)
        rows.push_back(RowOf(game, int(rows.size()) + 1, game.Plies));
    return rows;
}
