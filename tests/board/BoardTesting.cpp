#include "BoardTesting.h"

#include <sstream>

EventLog::EventLog(TChessBrd& board) : Board(board) {
    board.OnLegalMove = [this](TObject*, Square, Square) { Add("LegalMove"); };
    board.OnCapture = [this](TObject*, Square, Square, char piece) {
        Add(std::string("Capture:") + piece);
    };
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

// Through the board's properties, as a host sets a position up, so that the board's answers to
// any position can be tested, one that no game reaches included.
bool SetUpFen(TChessBrd& board, const std::string& fen) {
    const std::optional<FenPosition> position = ParseFen(fen == "startpos" ? StartFen : fen);
    if (!position)
        return false;
    // A new game first: the en passant property takes no None.
    board.ResetGame();
    board.SetPosition(position->Placement);
    board.SetWhiteToMove(position->WhiteToMove);
    board.SetCastlingAllowed(position->Castling);
    board.SetEnPassant(position->EnPassant);
    return true;
}

BoardTest::BoardTest() {
    Board.SetAnimateMoves(false);
}

void BoardTest::SetUpPosition(const std::string& fen) {
    ASSERT_TRUE(SetUpFen(Board, fen)) << fen;
}

void BoardTest::Play(const std::string& moves) {
    std::istringstream names(moves);
    for (std::string move; names >> move;)
        ASSERT_TRUE(Make(move)) << move << " refused in " << BoardFen(Board.Game());
}
