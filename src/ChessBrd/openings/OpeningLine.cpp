/*
 * Turns the text of a tab-separated opening list into a table of positions that can be searched by
 * key. ReadOpeningLines cuts the text into rows and fields, and NamedPositions plays the moves of
 * each row through PositionAfterMoves and keys the position reached. A failure at any step ends
 * the whole run, and its reason gains the move and then the line's name on the way out.
 */
#include "ChessBrd/openings/OpeningLine.h"

#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/openings/OpeningKey.h"
#include "ChessBrd/pgn/San.h"

#include <algorithm>
#include <sstream>

namespace {

// Gives one part more than there are separators, so "a\t\tb" yields "a", "" and "b", and an empty
// text one empty part. The parts are views into the text and live no longer than it does.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

// Takes "1." and "1..." alike; a number joined to its move, as in "1.e4", is not skipped and goes
// to MoveFromSan whole.
bool IsMoveNumber(const std::string& token) {
    return !token.empty() && token.back() == '.';
}

} // namespace

std::optional<std::vector<OpeningLine>> ReadOpeningLines(std::string_view text,
                                                         std::string& error) {
    std::vector<OpeningLine> lines;
    const std::vector<std::string_view> rows = Split(text, '\n');
    for (std::size_t row = 1; row < rows.size(); ++row) {
        if (rows[row].empty())
            continue;
        const std::vector<std::string_view> fields = Split(rows[row], '\t');
        if (fields.size() != 3) {
            error = "line " + std::to_string(row + 1) + ": expected eco, name and pgn";
            return std::nullopt;
        }
        lines.push_back({std::string(fields[0]), std::string(fields[1]), std::string(fields[2])});
    }
    return lines;
}

std::optional<FenPosition> PositionAfterMoves(const std::string& moves, std::string& error) {
    TChessGame game;
    std::istringstream tokens(moves);
    for (std::string token; tokens >> token;) {
        if (IsMoveNumber(token))
            continue;
        const std::optional<Move> move = MoveFromSan(game, token, error);
        if (!move) {
            error = token + ": " + error;
            return std::nullopt;
        }
        game.MakeMoveByRules(*move);
    }
    return game.FenFields();
}

std::optional<std::vector<NamedPosition>> NamedPositions(const std::vector<OpeningLine>& lines,
                                                         std::string& error) {
    std::vector<NamedPosition> named;
    named.reserve(lines.size());
    for (const OpeningLine& line : lines) {
        const auto position = PositionAfterMoves(line.Moves, error);
        if (!position) {
            error = line.Eco + " " + line.Name + ": " + error;
            return std::nullopt;
        }
        named.push_back({OpeningKey(*position), line.Eco, line.Name});
    }
    // The sort must be stable: std::unique keeps the first of equal keys, which is then the one
    // that stood first in the list.
    std::stable_sort(named.begin(), named.end(),
                     [](const NamedPosition& a, const NamedPosition& b) { return a.Key < b.Key; });
    const auto repeated =
        std::unique(named.begin(), named.end(),
                    [](const NamedPosition& a, const NamedPosition& b) { return a.Key == b.Key; });
    named.erase(repeated, named.end());
    return named;
}
