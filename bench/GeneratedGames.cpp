#include "GeneratedGames.h"

#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/pgn/PgnGame.h"

#include <cstdint>

namespace {

constexpr int ShortestGame = 40; // plies
constexpr int LengthSpread = 80;

struct TNumbers {
    std::uint32_t State;
    std::uint32_t Next(std::uint32_t below) {
        State = State * 1664525u + 1013904223u;
        return (State >> 8) % below;
    }
};

TChessGame PlayedGame(TNumbers& numbers) {
    TChessGame game;
    const int plies = ShortestGame + int(numbers.Next(LengthSpread));
    for (int ply = 0; ply < plies && !game.GameOver(); ++ply) {
        const std::vector<Move> legal = game.LegalMovesByRules();
        if (legal.empty())
            break;
        game.MakeMove(legal[numbers.Next(std::uint32_t(legal.size()))]);
    }
    return game;
}

} // namespace

std::string GeneratedPgnFile(int games) {
    TNumbers numbers{1};
    std::string text;
    for (int number = 0; number < games; ++number) {
        const PgnHeader header{"Club championship",
                               "Leiden",
                               "2026.12.16",
                               std::to_string(number / 10 + 1),
                               "White " + std::to_string(number),
                               "Black " + std::to_string(number)};
        text += WritePgnGame(PlayedGame(numbers), header) + "\n";
    }
    return text;
}
