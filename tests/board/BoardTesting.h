#pragma once

// What the board control's tests share: a board set up from FEN, moves by name and a log of
// the events fired.

#include "BoardPerft.h"
#include "ChessBrd/ChessBrd.h"
#include "support/EventRecord.h"
#include "support/FenSetUp.h"
#include "support/NamedMoves.h"
#include "support/Snapshot.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// Every event the board fires, in order, as "LegalMove", "Capture:p", ..., with the Position
// shown at that moment.
class EventLog : public TEventRecord {
public:
    explicit EventLog(TChessBrd& board);

private:
    void Add(const std::string& name);
    TChessBrd& Board;
};

class BoardTest : public testing::Test {
protected:
    BoardTest();
    void SetUpPosition(const std::string& fen);
    // Makes the moves of a text such as "e2e4 e7e5", expecting each to be accepted.
    void Play(const std::string& moves);
    bool Make(const std::string& move) { return MakeNamedMove(Board, move); }

    TChessBrd Board;
};
