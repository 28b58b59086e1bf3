/*
 * Plays pseudo-random legal games once, then repeats their move text under fresh tags until the
 * file has enough games. One generator with a fixed seed runs through all the playing, so game n
 * depends only on the games before it and a larger file starts with the same moves. Replaying is
 * the costly part, so only the distinct games are played and written.
 */
#include "GeneratedGames.h"

#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/pgn/PgnGame.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr int ShortestGame = 40; // plies
constexpr int LengthSpread = 80;

struct TNumbers {
    std::uint32_t State;
    std::uint32_t Next(std::uint32_t below) {
        // Unsigned overflow wraps modulo 2^32 by design; the low 8 bits are dropped because they
        // repeat with short periods. below must not be 0.
        State = State * 1664525u + 1013904223u;
        return (State >> 8) % below;
    }
};

TChessGame PlayedGame(TNumbers& numbers) {
    TChessGame game;
    // From 40 to 119 plies; the first draw from seed 1 gives 25, so the first game stops at 65
    // plies at the latest.
    const int plies = ShortestGame + int(numbers.Next(LengthSpread));
    for (int ply = 0; ply < plies && !game.GameOver(); ++ply) {
        const std::vector<Move> legal = game.LegalMovesByRules();
        if (legal.empty())
            break;
        game.MakeMove(legal[numbers.Next(std::uint32_t(legal.size()))]);
    }
    return game;
}

PgnHeader HeaderOfGame(int number) {
    return {"Club championship",
            "Leiden",
            "2026.12.16",
            std::to_string(number / 10 + 1),
            "White " + std::to_string(number),
            "Black " + std::to_string(number)};
}

// The written game from the blank line after its tags on.
std::string MovesOf(const std::string& written) {
    return written.substr(written.find("\n\n"));
}

// Values go in unescaped, so they must hold no quote or backslash.
std::string TagsOf(const PgnHeader& header, const std::string& result) {
    std::string text;
    for (const auto& [name, value] :
         {std::pair<const char*, const std::string&>{"Event", header.Event},
          {"Site", header.Site},
          {"Date", header.Date},
          {"Round", header.Round},
          {"White", header.White},
          {"Black", header.Black},
          {"Result", result}})
        text += std::string("[") + name + " \"" + value + "\"]\n";
    return text;
}

} // namespace

std::string GeneratedPgnFile(int games, int distinctGames) {
    TNumbers numbers{1};
    std::vector<TChessGame> played;
    std::vector<std::string> moves;
    for (int distinct = 0; distinct < std::min(games, distinctGames); ++distinct) {
        played.push_back(PlayedGame(numbers));
        moves.push_back(MovesOf(WritePgnGame(played.back(), PgnHeader{})));
    }
    std::string text;
    for (int number = 0; number < games; ++number) {
        const std::size_t distinct = std::size_t(number % distinctGames);
        // Game 27 of 25 distinct ones reuses the moves and result of game 2. substr(1) drops one
        // of the two leading newlines, since the last tag already ends its line.
        text +=
            TagsOf(HeaderOfGame(number), PgnResult(played[distinct])) + moves[distinct].substr(1);
    }
    return text;
}
