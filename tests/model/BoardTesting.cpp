/*
 * Gives the tests a board they can drive by move names, and records of what it did. An event log
 * hooks itself into the board's handlers and stores each event with the position at that moment,
 * while snapshots capture the state that tests compare after moves and take-backs. The fixture
 * switches animation off before any move is made, and random games are played through the same
 * MakeMove and MoveBack calls.
 */
#include "BoardTesting.h"

#include "ChessBrd/engine/Fen.h"

#include <random>
#include <sstream>

// The handlers capture this, so the log must stay in place and outlive the board's last event.
// Assigning them replaces any set on the board before.
EventLog::EventLog(TChessBrd& board) : Board(board) {
    board.OnLegalMove = [this](TObject*, Square, Square) { Add("LegalMove"); };
    board.OnCapture = [this](TObject*, Square, Square, char piece) {
        Add(std::string("Capture:") + piece);
    };
    // The piece passed by reference is left as it came, so the log never alters the promotion.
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

// Both lists grow together, so Shown[i] is the placement during event Names[i].
void EventLog::Add(const std::string& name) {
    Names.push_back(name);
    Shown.push_back(Board.Position());
}

std::string EventLog::Joined() const {
    std::string joined;
    for (const std::string& name : Names)
        joined += (joined.empty() ? "" : " ") + name;
    return joined;
}

void EventLog::Clear() {
    Names.clear();
    Shown.clear();
}

Snapshot SnapshotOf(const TChessBrd& board) {
    return {board.Position(), board.WhiteToMove(), board.CurrentMove(), board.CastlingAllowed(),
            board.EnPassant()};
}

BoardTest::BoardTest() {
    Board.SetAnimateMoves(false);
}

// A failed ASSERT returns from this function only; the calling test runs on unless it checks for
// the failure.
void BoardTest::SetUpPosition(const std::string& fen) {
    ASSERT_TRUE(SetUpFen(Board, fen)) << fen;
}

bool BoardTest::Make(const std::string& move) {
    // "e2e4" splits into "e2" and "e4"; anything after the fourth character is ignored.
    return Board.MakeMove(SquareFromName(move.substr(0, 2)), SquareFromName(move.substr(2, 2)));
}

void BoardTest::Play(const std::string& moves) {
    std::istringstream names(moves);
    for (std::string move; names >> move;)
        ASSERT_TRUE(Make(move)) << move << " refused in " << BoardFen(Board);
}

// Holds at most plies + 1 snapshots, the start included, and fewer when every move left would end
// the game.
std::vector<Snapshot> PlayRandomGame(TChessBrd& board, unsigned seed, int plies) {
    std::mt19937 random(seed);
    std::vector<Snapshot> positions{SnapshotOf(board)};
    for (int ply = 0; ply < plies; ++ply) {
        std::vector<BoardMove> moves = BoardLegalMoves(board);
        std::shuffle(moves.begin(), moves.end(), random);
        bool moved = false;
        for (auto [from, to] : moves) {
            board.MakeMove(from, to);
            // After the move the other side is to play, so no legal move means mate or stalemate.
            // That move is taken back and the next in the shuffled list tried.
            if ((moved = board.HasLegalMove()))
                break;
            board.MoveBack();
        }
        if (!moved)
            break;
        positions.push_back(SnapshotOf(board));
    }
    return positions;
}
