#pragma once

// What the game's tests share: a game set up from FEN, moves by name, the state a take-back
// must bring back, and long random games.

#include "BoardPerft.h"
#include "ChessBrd/model/ChessGame.h"
#include "support/EventRecord.h"
#include "support/FenSetUp.h"
#include "support/NamedMoves.h"
#include "support/Snapshot.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// Every event the game reports, in order, as "LegalMove", "Capture:p", ..., named as the
// board control's events are, with the Position at that moment.
class EventLog : public TGameObserver, public TEventRecord {
public:
    explicit EventLog(TChessGame& game);
    ~EventLog() override;

private:
    void OnLegalMove(Square, Square) override { Add("LegalMove"); }
    void OnCapture(Square, Square, char captured) override {
        Add(std::string("Capture:") + captured);
    }
    void OnPromotion(Square, Square, char&) override { Add("Promotion"); }
    void OnCastle(Square, Square) override { Add("Castle"); }
    void OnCheck(Square, Square) override { Add("Check"); }
    void OnMate(Square, Square) override { Add("Mate"); }
    void OnStaleMate(Square, Square) override { Add("StaleMate"); }
    void OnDraw() override { Add("Draw"); }
    void OnNoMatingMaterial() override { Add("NoMatingMaterial"); }
    void OnThreefoldPosition() override { Add("ThreefoldPosition"); }
    void OnPaint() override { Add("Paint"); }
    void Add(const std::string& name);

    TChessGame& Game;
};

// The position of a FEN ("startpos" for the start) as a host would write it, whether or not a
// game can reach it: the rules must answer for any position.
bool PlaceFen(TChessGame& game, const std::string& fen);

class GameTest : public testing::Test {
protected:
    void SetUpPosition(const std::string& fen);
    // Makes the moves of a text such as "e2e4 e7e5", expecting each to be accepted.
    void Play(const std::string& moves);
    bool Make(const std::string& move) { return MakeNamedMove(Board, move); }

    TChessGame Board;
};

// Plays up to plies random legal moves from the game's position with a fixed seed; a move
// that would end the game is taken back and another tried, so that the game goes on. Answers
// the position before each move and the last position reached.
std::vector<Snapshot> PlayRandomGame(TChessGame& game, unsigned seed, int plies);
