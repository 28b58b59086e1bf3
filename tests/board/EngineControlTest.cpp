#include "ChessBrd/ChessBrd.h"
#include "ChessBrd/engine/EngineNotation.h"
#include "ChessBrd/handoff/ChessThread.h"
#include "ChessBrd/model/Fen.h"
#include "platform/Application.h"
#include "support/FenSetUp.h"
#include "support/Pump.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Shows the board and waits for its first paint, which gives the engine its first turn.
void PaintFirstTime(TChessBrd& board) {
    bool painted = false;
    board.OnPaint = [&](TObject*) { painted = true; };
    board.show();
    ASSERT_TRUE(PumpUntil([&] { return painted; }));
    board.OnPaint = nullptr;
}

// Every move made on the board, the thread it was made on, and how the game ended.
struct MoveLog {
    explicit MoveLog(TChessBrd& board) {
        board.OnLegalMove = [this](TObject*, Square oldSq, Square newSq) {
            Moves.push_back(SquareName(oldSq) + SquareName(newSq));
            AllOnWindowThread = AllOnWindowThread && std::this_thread::get_id() == WindowThread;
        };
        board.OnMate = [this](TObject*, Square, Square) { Ends.push_back("mate"); };
        board.OnStaleMate = [this](TObject*, Square, Square) { Ends.push_back("stalemate"); };
        board.OnThreefoldPosition = [this](TObject*) { Ends.push_back("threefold"); };
    }

    std::vector<std::string> Moves;
    std::vector<std::string> Ends;
    std::thread::id WindowThread = std::this_thread::get_id();
    bool AllOnWindowThread = true;
};

void PlayUserMove(TChessBrd& board, const std::string& move) {
    ASSERT_TRUE(
        board.MoveFromDrop(SquareFromName(move.substr(0, 2)), SquareFromName(move.substr(2, 2))))
        << move;
}

constexpr const char* BackRankMate = "6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1"; // Ra1-a8 mates
constexpr const char* QueenDown =
    "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNB1K2R w KQkq - 4 4";
constexpr const char* RichMiddlegame =
    "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4";

TEST(EngineControl, NothingRunsWhileLoadingOrBeforeTheFirstPaint) {
    TChessBrd board;
    MoveLog log(board);
    board.BeginLoading();
    board.SetComputerPlaysWhite(true);
    board.SetSearchDepth(2);
    board.EndLoading();
    PumpFor(100);
    EXPECT_TRUE(log.Moves.empty());
    EXPECT_FALSE(board.Thinking());

    PaintFirstTime(board);
    ASSERT_TRUE(PumpUntil([&] { return !log.Moves.empty(); }));
    PumpFor(100);
    EXPECT_EQ(log.Moves.size(), 1u);
    EXPECT_TRUE(log.AllOnWindowThread);
    EXPECT_FALSE(board.WhiteToMove());
}

TEST(EngineControl, AnswersTheUsersMoveWithOneMoveMadeOnTheWindowThread) {
    TChessBrd board;
    board.SetComputerPlaysBlack(true);
    board.SetSearchDepth(3);
    PaintFirstTime(board);
    MoveLog log(board);
    PumpFor(100);
    EXPECT_TRUE(log.Moves.empty());

    EXPECT_TRUE(board.MoveFromDrop(E2, E4));
    ASSERT_TRUE(PumpUntil([&] { return board.WhiteToMove(); }));
    PumpFor(150);
    ASSERT_EQ(log.Moves.size(), 2u);
    EXPECT_EQ(log.Moves[0], "e2e4");
    EXPECT_TRUE(log.AllOnWindowThread);
    EXPECT_FALSE(board.Thinking());
}

// The lost side heads for a placement the game has shown, which the engine only knows from the
// game's record: from the position alone it would play another move.
TEST(EngineControl, TheEngineIsHandedTheGamesEarlierPlacements) {
    TChessBrd board;
    board.SetAnimateMoves(false);
    SetUpBoardFromFen(board, "3qk3/8/8/8/8/8/8/4K3 w - - 0 1");
    board.SetSearchDepth(3);
    PaintFirstTime(board);
    for (const char* move : {"e1f2", "d8d7", "f2e1", "d7d8"})
        PlayUserMove(board, move);
    MoveLog log(board);
    board.SetComputerPlaysWhite(true);
    ASSERT_TRUE(PumpUntil([&] { return !log.Moves.empty(); }));
    EXPECT_EQ(log.Moves[0], "e1f2");
}

// Both sides played by the computer: the engine goes on move after move, with nothing from
// outside, until the game is over, and then stays quiet.
TEST(EngineControl, ComputerPlaysBothSidesToTheEndOfTheGame) {
    struct Case {
        const char* Fen;
        int Depth;
    };
    const Case cases[] = {
        {"7k/8/5K2/8/8/8/8/Q7 w - - 0 1", 4},   // queen and king against king
        {"4k3/8/8/8/8/8/4R3/4K3 w - - 0 1", 2}, // rook and king against king, shallow
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Fen);
        TChessBrd board;
        board.SetAnimateMoves(false);
        SetUpBoardFromFen(board, c.Fen);
        board.SetSearchDepth(c.Depth);
        PaintFirstTime(board);
        MoveLog log(board);
        board.SetComputerPlaysWhite(true);
        board.SetComputerPlaysBlack(true);
        ASSERT_TRUE(PumpUntil([&] { return !log.Ends.empty(); }, 60000));
        const std::size_t movesAtEnd = log.Moves.size();
        PumpFor(200);
        EXPECT_GE(movesAtEnd, 2u);
        EXPECT_EQ(log.Moves.size(), movesAtEnd);
        EXPECT_FALSE(board.Thinking());
        EXPECT_TRUE(log.AllOnWindowThread);
    }
}

// Only the knight mates: c1=Q gives no check. The user's promotion piece and handler are left
// for the user's moves.
TEST(EngineControl, TheEnginePromotesToThePieceItChose) {
    TChessBrd board;
    board.SetAnimateMoves(false);
    SetUpBoardFromFen(board, "7k/8/8/8/8/PP6/KPp5/RN6 b - - 0 1");
    board.SetSearchDepth(2);
    int promotionsAsked = 0;
    board.OnPromotion = [&](TObject*, Square, Square, char&) { ++promotionsAsked; };
    PaintFirstTime(board);
    MoveLog log(board);
    board.SetComputerPlaysBlack(true);
    ASSERT_TRUE(PumpUntil([&] { return board.WhiteToMove(); }));
    EXPECT_EQ(log.Moves, std::vector<std::string>{"c2c1"});
    EXPECT_EQ(board.Position()[C1 - 1], 'n');
    EXPECT_EQ(log.Ends, std::vector<std::string>{"mate"});
    EXPECT_EQ(promotionsAsked, 0);
    EXPECT_EQ(board.PromotionPiece(), 'q');
    ASSERT_TRUE(board.OnPromotion);
}

TEST(EngineControl, HaltDuringADeepSearchDeliversNothing) {
    TChessBrd board;
    SetUpBoardFromFen(board, RichMiddlegame);
    board.SetSearchDepth(8);
    PaintFirstTime(board);
    MoveLog log(board);
    board.SetComputerPlaysWhite(true);
    ASSERT_TRUE(PumpUntil([&] { return board.Thinking(); }));

    board.HaltEngine();
    EXPECT_FALSE(board.Thinking());
    EXPECT_TRUE(board.EngineHalted());
    PumpFor(200);
    EXPECT_TRUE(log.Moves.empty());
    EXPECT_TRUE(board.WhiteToMove());
}

// Move Now asked at the first sight of thinking, when no depth may be finished yet, and after
// some depths: the move comes long before depth 8 would, and it is the best move of the depth
// last finished, as a search to that depth alone chooses it. White, a queen down, scores below
// the nothing that a cut-short move scores, so the line of a cut-short depth is seldom right.
TEST(EngineControl, MoveNowPlaysTheMoveOfTheLastFinishedDepth) {
    // After so many depths, and then so many milliseconds into the next.
    const std::pair<int, int> asked[] = {{0, 0}, {2, 0}, {2, 30}, {3, 10}, {3, 60}, {4, 40}};
    for (const auto& [depthsBefore, wait] : asked) {
        SCOPED_TRACE(std::to_string(depthsBefore) + " depths, " + std::to_string(wait) + " ms");
        TChessBrd board;
        board.SetAnimateMoves(false);
        SetUpBoardFromFen(board, QueenDown);
        board.SetSearchDepth(8);
        PaintFirstTime(board);
        MoveLog log(board);
        board.SetComputerPlaysWhite(true);
        ASSERT_TRUE(PumpUntil([&] { return board.Thinking(); }));
        ASSERT_TRUE(PumpUntil([&] { return board.ThinkingDepthDone() >= depthsBefore; }));
        std::this_thread::sleep_for(std::chrono::milliseconds(wait));
        EXPECT_EQ(board.ThinkingDepth(), 8);
        board.MoveNow();
        ASSERT_TRUE(PumpUntil([&] { return !log.Moves.empty(); }));
        const int depthDone = board.ThinkingDepthDone();
        EXPECT_GE(depthDone, std::max(depthsBefore, 1));
        EXPECT_LT(depthDone, 8);

        const auto alone = std::make_unique<TChessEngine>();
        alone->ChooseMove(*EnginePositionFromFen(QueenDown), depthDone);
        EXPECT_EQ(log.Moves[0], MoveText(alone->BestMove()));
        PumpFor(100);
        EXPECT_EQ(log.Moves.size(), 1u);
        EXPECT_FALSE(board.Thinking());
    }
}

// A Move Now is no halt: with the computer on both sides, the other side thinks next, and the
// next Move Now answers as well.
TEST(EngineControl, AfterMoveNowTheEngineGoesOn) {
    TChessBrd board;
    board.SetAnimateMoves(false);
    SetUpBoardFromFen(board, RichMiddlegame);
    board.SetSearchDepth(8);
    PaintFirstTime(board);
    MoveLog log(board);
    board.SetComputerPlaysWhite(true);
    board.SetComputerPlaysBlack(true);
    for (std::size_t moves = 1; moves <= 2; ++moves) {
        // Thinking again, after a move, is the next search: its progress starts afresh.
        ASSERT_TRUE(PumpUntil([&] {
            return log.Moves.size() == moves - 1 && board.Thinking() &&
                   board.ThinkingDepthDone() >= 1;
        }));
        board.MoveNow();
        ASSERT_TRUE(PumpUntil([&] { return log.Moves.size() == moves; }));
    }
    ASSERT_TRUE(PumpUntil([&] { return board.Thinking(); }));
    board.HaltEngine();
    EXPECT_EQ(log.Moves.size(), 2u);
}

TEST(EngineControl, MoveNowWhileNobodyThinksDoesNothing) {
    TChessBrd board;
    board.SetSearchDepth(2);
    board.SetComputerPlaysBlack(true);
    PaintFirstTime(board);
    MoveLog log(board);
    board.MoveNow();
    PlayUserMove(board, "e2e4");
    ASSERT_TRUE(PumpUntil([&] { return log.Moves.size() == 2; }));
    EXPECT_EQ(board.ThinkingDepthDone(), 2) << "searched to the end";
}

// The computer's turn is announced when it is the computer's, not while the user is to move.
TEST(EngineControl, TheComputersTurnIsAnnouncedAfterTheUsersMove) {
    TChessBrd board;
    board.SetComputerPlaysBlack(true);
    int turns = 0;
    QObject::connect(&board, &TChessBrd::ComputerTurnStarted, [&] { ++turns; });
    PaintFirstTime(board);
    PumpFor(50);
    EXPECT_EQ(turns, 0);
    PlayUserMove(board, "e2e4");
    EXPECT_EQ(turns, 1);
    ASSERT_TRUE(PumpUntil([&] { return board.WhiteToMove() && !board.Thinking(); }));
    PumpFor(50);
    EXPECT_EQ(turns, 1);
}

// The beginner answers with one of its legal moves after a single depth, as often as asked.
TEST(EngineControl, TheBeginnerPlaysLegalMovesAfterOneDepth) {
    TChessBrd board;
    board.SetAnimateMoves(false);
    board.SetBeginner(true);
    board.SetSearchDepth(6);
    board.SetComputerPlaysBlack(true);
    PaintFirstTime(board);
    MoveLog log(board);
    for (const char* move : {"e2e4", "d2d4"}) {
        const std::size_t before = log.Moves.size();
        PlayUserMove(board, move);
        ASSERT_TRUE(PumpUntil([&] { return log.Moves.size() == before + 2; })) << move;
        EXPECT_EQ(board.ThinkingDepth(), 1);
    }
    EXPECT_TRUE(board.WhiteToMove());
}

// A handler of the engine's own move starts a new game, after a mate or after a check: the
// halt cannot wait, as the engine is held in its call to the board. Either way the board goes
// on: the user moves and the engine answers.
TEST(EngineControl, NewGameFromAHandlerOfTheEnginesMoveGoesOn) {
    for (bool fromMate : {true, false}) {
        SCOPED_TRACE(fromMate ? "OnMate" : "OnCheck");
        TChessBrd board;
        board.SetAnimateMoves(false);
        SetUpBoardFromFen(board, "r5k1/5ppp/8/8/8/8/5PPP/6K1 b - - 0 1"); // Ra8-a1 mates
        board.SetSearchDepth(2);
        PaintFirstTime(board);
        bool newGameStarted = false;
        const TMoveEvent startNewGame = [&](TObject*, Square, Square) {
            board.NewGame();
            newGameStarted = true;
        };
        (fromMate ? board.OnMate : board.OnCheck) = startNewGame;
        board.SetComputerPlaysBlack(true);
        ASSERT_TRUE(PumpUntil([&] { return newGameStarted; }));
        board.OnMate = board.OnCheck = nullptr;
        board.HaltEngine();
        EXPECT_EQ(board.Position(), StartPlacement);

        MoveLog log(board);
        EXPECT_TRUE(board.MoveFromDrop(D2, D4));
        EXPECT_TRUE(PumpUntil([&] { return log.Moves.size() == 2; }));
    }
}

// The user's fifth move repeats a position for the third time, so the board refuses the
// engine's reply. In a new game the same position is an ordinary one, and the engine answers.
TEST(EngineControl, AnswersInANewGameAPositionWhoseMoveWasRefusedInTheLastOne) {
    constexpr const char* KingBetweenA8AndA7 = "k1B5/2K5/8/8/8/8/8/6R1 w - - 0 1";
    TChessBrd board;
    board.SetAnimateMoves(false);
    SetUpBoardFromFen(board, KingBetweenA8AndA7);
    board.SetComputerPlaysBlack(true);
    PaintFirstTime(board);
    MoveLog log(board);
    for (const char* move : {"g1h1", "h1h2", "h2h1", "h1h2"}) {
        PlayUserMove(board, move);
        ASSERT_TRUE(PumpUntil([&] { return board.WhiteToMove(); }));
    }
    PlayUserMove(board, "h2h1");
    ASSERT_EQ(log.Ends, std::vector<std::string>{"threefold"});
    PumpFor(200);
    ASSERT_FALSE(board.WhiteToMove());

    board.NewGame();
    SetUpBoardFromFen(board, KingBetweenA8AndA7);
    PlayUserMove(board, "g1h1");
    EXPECT_TRUE(PumpUntil([&] { return board.WhiteToMove(); }, 5000));
}

// The board refuses every move of the side that the network plays; once the network no longer
// plays Black, the engine's move for Black is taken.
TEST(EngineControl, MovesOnceItsSideIsNoLongerTheNetworks) {
    TChessBrd board;
    board.SetComputerPlaysBlack(true);
    board.SetNetworkPlaysBlack(true);
    PaintFirstTime(board);
    PlayUserMove(board, "e2e4");
    PumpFor(200);
    ASSERT_FALSE(board.WhiteToMove());

    board.SetNetworkPlaysBlack(false);
    EXPECT_TRUE(PumpUntil([&] { return board.WhiteToMove(); }, 5000));
}

// After the user's mate the engine looks at the mated side's position; a take-back, a new game
// or a new set-up must wait until it is parked before they change the position. A race
// detector sees it when they do not.
TEST(EngineControl, CommandsAfterAMateChangeThePositionOnlyOnceTheEngineIsParked) {
    const std::string mateInOne = ParseFen(BackRankMate)->Placement;
    TChessBrd board;
    board.SetAnimateMoves(false);
    board.SetComputerPlaysBlack(true);
    PaintFirstTime(board);
    int mates = 0;
    board.OnMate = [&](TObject*, Square, Square) { ++mates; };
    auto mateAndLetTheEngineLook = [&] {
        PlayUserMove(board, "a1a8");
        ASSERT_TRUE(board.GameOver());
        PumpFor(100);
    };
    constexpr int Rounds = 10;
    for (int round = 0; round < Rounds; ++round) {
        SetUpBoardFromFen(board, BackRankMate);
        mateAndLetTheEngineLook();
        EXPECT_TRUE(board.MoveBack());
        EXPECT_EQ(board.Position(), mateInOne);
        mateAndLetTheEngineLook();
        board.NewGame();
        EXPECT_EQ(board.Position(), StartPlacement);
    }
    EXPECT_EQ(mates, 2 * Rounds);
}

TEST(EngineControl, DestroyingTheBoardWhileTheEngineWorksCallsNothingBack) {
    for (int depth : {1, 8}) {
        SCOPED_TRACE(depth);
        bool calledBack = false;
        {
            auto board = std::make_unique<TChessBrd>();
            SetUpBoardFromFen(*board, RichMiddlegame);
            board->SetSearchDepth(depth);
            PaintFirstTime(*board);
            board->OnLegalMove = [&](TObject*, Square, Square) { calledBack = true; };
            board->SetComputerPlaysWhite(true);
            // Without events handled, a shallow search ends waiting to hand over its move, a
            // deep one is still searching.
            std::this_thread::sleep_for(100ms);
        }
        PumpFor(50);
        EXPECT_FALSE(calledBack);
    }
}

// The custom engine, Black here: the board asks the host for the move only after the user's
// move, again after every event and timer tick while the move is refused, and not once more
// after a halt. Its timer runs only while the move is awaited.
TEST(EngineControl, CustomEngineIsAskedAfterTheUsersMoveUntilItsMoveIsMade) {
    TChessBrd board;
    board.SetCustomEngine(true);
    board.SetComputerPlaysBlack(true);
    PaintFirstTime(board);
    int asked = 0;
    std::vector<std::pair<Square, Square>> failures;
    board.OnCalculateMove = [&](TObject*, Square& oldSq, Square& newSq) {
        if (++asked >= 3) {
            oldSq = E7;
            newSq = E5;
        }
    };
    board.OnCalculationFailed = [&](TObject*, Square oldSq, Square newSq) {
        failures.emplace_back(oldSq, newSq);
    };
    board.update();
    PumpFor(600);
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(board.Arbiter().Polling());

    EXPECT_TRUE(board.MoveFromDrop(E2, E4));
    EXPECT_TRUE(board.Arbiter().Polling());
    ASSERT_TRUE(PumpUntil([&] { return board.WhiteToMove(); }));
    EXPECT_FALSE(board.Arbiter().Polling());
    EXPECT_EQ(asked, 3);
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0], std::make_pair(None, None));
    EXPECT_EQ(board.Position()[E5 - 1], 'p');
    board.update();
    PumpFor(600);
    EXPECT_EQ(asked, 3);
}

TEST(EngineControl, CustomEngineIsNoLongerAskedAfterAHalt) {
    TChessBrd board;
    board.SetCustomEngine(true);
    board.SetComputerPlaysBlack(true);
    PaintFirstTime(board);
    int asked = 0;
    board.OnCalculateMove = [&](TObject*, Square&, Square&) { ++asked; };
    EXPECT_TRUE(board.MoveFromDrop(E2, E4));
    ASSERT_TRUE(PumpUntil([&] { return asked >= 2; }));

    board.SetComputerPlaysWhite(false);
    const int whenHalted = asked;
    board.update();
    PumpFor(600);
    EXPECT_EQ(asked, whenHalted);
}

// The worker on its own, given tasks of the test's making the way the board gives them: a new
// task with each change, and the latest one again as each turn starts.
class ChessThreadTest : public testing::Test {
protected:
    ChessThreadTest() {
        Task.Position = *EnginePositionFromFen("startpos");
        Task.ComputerToMove = true;
        Engine->SetTask(Task);
        Engine->DeliverMove = [this](EngineMove, const EnginePosition& searched) {
            NodesOfSearch.push_back(Engine->Nodes());
            PositionsSearched.push_back(searched);
            return false; // this board takes no move
        };
        Engine->TurnDone = [this] {
            ++TurnsDone;
            Engine->Busy = false;
            Engine->Park();
            if (!Engine->StopRequested) {
                Engine->SetTask(Task);
                Engine->Wake();
            }
        };
    }

    EngineTask Task;
    int TurnsDone = 0;                        // calls of TurnDone, one for each cycle
    std::vector<std::uint64_t> NodesOfSearch; // one entry for each move handed over
    std::vector<EnginePosition> PositionsSearched;
    std::unique_ptr<TChessThread> Engine = std::make_unique<TChessThread>();
};

// A position in which the board refused the engine's move is not searched again, and the
// worker calls the board no more, until the board says that something has changed.
TEST_F(ChessThreadTest, APositionWhoseMoveWasRefusedIsSearchedAgainOnlyAfterAChange) {
    Engine->Wake();
    ASSERT_TRUE(PumpUntil([&] { return NodesOfSearch.size() == 1; }));
    PumpFor(100);
    const int turnsWhenIdle = TurnsDone;
    PumpFor(300);
    EXPECT_EQ(NodesOfSearch.size(), 1u);
    EXPECT_EQ(TurnsDone, turnsWhenIdle);

    Engine->LookAgain(Task);
    EXPECT_TRUE(PumpUntil([&] { return NodesOfSearch.size() == 2; }));
}

// Waiting for the user, the worker sleeps: it ends a cycle, and calls the board, only when it
// is given cause to look.
TEST_F(ChessThreadTest, AWorkerWithNothingToDoWaitsWithoutCallingTheBoard) {
    Task.ComputerToMove = false;
    Engine->SetTask(Task);
    Engine->Wake();
    PumpFor(300);
    EXPECT_EQ(TurnsDone, 0);

    Engine->LookAgain(Task);
    ASSERT_TRUE(PumpUntil([&] { return TurnsDone == 1; }));
    PumpFor(300);
    EXPECT_EQ(TurnsDone, 1);
}

// The board changes SearchDepth without a halt; the worker takes it up at its next search.
TEST_F(ChessThreadTest, EachSearchTakesTheDepthOfItsTurn) {
    Engine->DeliverMove = [this](EngineMove, const EnginePosition&) {
        NodesOfSearch.push_back(Engine->Nodes());
        Task.Depth = 4;
        return true;
    };
    Engine->Wake();
    ASSERT_TRUE(PumpUntil([&] { return NodesOfSearch.size() >= 2; }));
    EXPECT_GT(NodesOfSearch[1], 10 * NodesOfSearch[0]);
}

// The position changes while the worker searches: its move comes back with the position it
// was found in, so the board can tell it from a move for the new one, which is searched next.
TEST_F(ChessThreadTest, TheMoveComesBackWithThePositionItWasFoundIn) {
    const EnginePosition first = Task.Position;
    Task.Depth = 6;
    Engine->SetTask(Task);
    Engine->Wake();
    ASSERT_TRUE(PumpUntil([&] { return Engine->Busy.load(); }));
    Task.Position = *EnginePositionFromFen("4k3/8/8/8/8/8/4P3/4K3 w - -");
    Task.Depth = 1;
    Engine->LookAgain(Task);
    ASSERT_TRUE(PumpUntil([&] { return PositionsSearched.size() == 2; }));
    EXPECT_EQ(PositionsSearched[0], first);
    EXPECT_EQ(PositionsSearched[1], Task.Position);
}

TEST_F(ChessThreadTest, ReleaseFreesAWorkerWaitingToHandOverItsMove) {
    Engine->Wake();
    Engine->WaitForParkOrCall(10s); // the search at depth 1 ends and its move waits
    Engine.reset();
    PumpFor(50);
    EXPECT_TRUE(NodesOfSearch.empty());
}

} // namespace
