/*
 * Sets games up from FEN, plays moves by name, logs events and plays random games. An EventLog is
 * the game's observer for as long as it lives, so the game must outlive it. PlayRandomGame records
 * the start and each move it keeps.
 */
#include "GameTesting.h"

#include <algorithm>
#include <optional>
#include <random>
#include <sstream>

EventLog::EventLog(TChessGame& game) : Game(game) {
    game.SetObserver(this);
}

EventLog::~EventLog() {
    Game.SetObserver(nullptr);
}

void EventLog::Add(const std::string& name) {
    Record(name, Game.Position());
}

// A text that does not parse leaves the game untouched.
bool PlaceFen(TChessGame& game, const std::string& fen) {
    const std::optional<FenPosition> position = ParseFen(fen == "startpos" ? StartFen : fen);
    if (position)
        game.SetUp(*position);
    return position.has_value();
}

void GameTest::SetUpPosition(const std::string& fen) {
    ASSERT_TRUE(PlaceFen(Board, fen)) << fen;
}

void GameTest::Play(const std::string& moves) {
    std::istringstream names(moves);
    for (std::string move; names >> move;)
        ASSERT_TRUE(Make(move)) << move << " refused in " << BoardFen(Board);
}

std::vector<Snapshot> PlayRandomGame(TChessGame& game, unsigned seed, int plies) {
    std::mt19937 random(seed);
    std::vector<Snapshot> positions{SnapshotOf(game)};
    for (int ply = 0; ply < plies; ++ply) {
        std::vector<Move> moves = game.LegalMovesByRules();
        std::shuffle(moves.begin(), moves.end(), random);
        bool moved = false;
        for (Move move : moves) {
            game.MakeMove(move);
            // A move that leaves the other side no reply is undone; if all do, the game stops
            // early with fewer than plies + 1 snapshots.
            if ((moved = game.HasLegalMove()))
                break;
            game.MoveBack();
        }
        if (!moved)
            break;
        positions.push_back(SnapshotOf(game));
    }
    return positions;
}
