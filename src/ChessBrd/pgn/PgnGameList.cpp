#include "ChessBrd/pgn/PgnGameList.h"

#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/pgn/PgnGame.h"

namespace {

std::string ProblemText(const PgnSyntaxError& error) {
    return "line " + std::to_string(error.Line) + ": " + error.Message;
}

} // namespace

std::string ReplayProblem(const PgnGameText& game) {
    PgnSyntaxError error;
    return ReplayPgnGame(game, error) ? std::string() : ProblemText(error);
}

std::vector<PgnGameListRow> GameListRows(const std::vector<PgnGameText>& games) {
    std::vector<PgnGameListRow> rows;
    rows.reserve(games.size());
    for (const PgnGameText& game : games) {
        const std::string resultTag = game.Tag("Result");
        rows.push_back({int(rows.size()) + 1, game.Tag("White"), game.Tag("Black"),
                        resultTag.empty() ? game.Result : resultTag, game.Tag("Date"),
                        game.Tag("Event"), int(game.Moves.size() + 1) / 2,
                        game.Error ? ProblemText(*game.Error) : std::string()});
    }
    return rows;
}
