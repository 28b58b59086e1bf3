#pragma once

// What the model's tests share: a board set up from FEN, moves by name, a log of the events
// fired, and long random games.

#include "BoardPerft.h"
#include "ChessBrd/ChessBrd.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// Every event the board fires, in order, as "LegalMove", "Capture:p", ..., with the Position
// shown at that moment.
class EventLog {
public:
    explicit EventLog(TChessBrd& board);
    std::string Joined() const;
    void Clear();

    std::vector<std::string> Names;
    std::vector<std::string> Shown;

private:
    void Add(const std::string& name);
    TChessBrd& Board;
};

// The state of the game that a take-back must bring back.
struct Snapshot {
    std::string Placement;
    bool WhiteToMove;
    int CurrentMove;
    CastleSet Castling;
    Square EnPassant;
    bool operator==(const Snapshot&) const = default;
};

Snapshot SnapshotOf(const TChessBrd& board);

class BoardTest : public testing::Test {
protected:
    BoardTest();
    void SetUpPosition(const std::string& fen);
    // Makes the moves of a text such as "e2e4 e7e5", expecting each to be accepted.
    void Play(const std::string& moves);
    bool Make(const std::string& move);

    TChessBrd Board;
};

// Plays up to plies random legal moves from the board's position with a fixed seed; a move
// that would end the game is taken back and another tried, so that the game goes on. Answers
// the position before each move and the last position reached.
std::vector<Snapshot> PlayRandomGame(TChessBrd& board, unsigned seed, int plies);
