/*
 * Turns a board's callbacks into named log entries and plays moves from text, so a test can set up
 * a position, attach a log, play and compare what fired.
 */
#include "BoardTesting.h"

#include <sstream>

// Each assignment replaces the handler set before, and the lambdas keep this log's address, so the
// log must outlive any event the board still fires.
EventLog::EventLog(TChessBrd& board) : Board(board) {
    board.OnLegalMove = [this](TObject*, Square, Square) { Add("LegalMove"); };
    board.OnCapture = [this](TObject*, Square, Square, char piece) {
        Add(std::string("Capture:") + piece);
    };
    // The piece is passed by reference and left unchanged, so logging does not alter the
    // promotion.
    board.OnPromotion = [this](TObject*, Square, Square, char&) { Add("Promotion"); };
    board.OnCastle = [this](TObject*, Square, Square) { Add("Castle"); };
    board.OnCheck = [this](TObject*, Square, Square) { Add("Check"); };
    board.OnMate = [this](TObject*, Square, Square) { Add("Mate"); };
    board.OnStaleMate = [this](TObject*, Square, Square) { Add("StaleMate"); };
    board.OnNoMatingMaterial = [this](TObject*) { Add("NoMatingMaterial"); };
    board.OnThreefoldPosition = [this](TObject*) { Add("ThreefoldPosition"); };
    board.OnDraw = [this](TObject*) { Add("Draw"); };
    board.OnPaint = [this](TObject*) { Add("Paint"); };
}

void EventLog::Add(const std::string& name) {
    Record(name, Board.Position());
}

BoardTest::BoardTest() {
    Board.SetAnimateMoves(false);
}

void BoardTest::SetUpPosition(const std::string& fen) {
    SetUpBoardFromFen(Board, fen);
}

void BoardTest::Play(const std::string& moves) {
    std::istringstream names(moves);
    // A refused move ends only this function: later moves are skipped, but the calling test runs
    // on.
    for (std::string move; names >> move;)
        ASSERT_TRUE(Make(move)) << move << " refused in " << BoardFen(Board.Game());
}
