#include "MoveListModel.h"

#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/model/Fen.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Moves such as "e2e4", or "e7e8q" with the piece a pawn becomes.
void PlayMoves(TChessGame& game, const std::vector<std::string>& moves) {
    for (const std::string& move : moves)
        ASSERT_TRUE(
            game.MakeMove(Move{SquareFromName(move.substr(0, 2)), SquareFromName(move.substr(2, 2)),
                               move.size() > 4 ? move[4] : char(0)}))
            << move;
}

TChessGame GameOf(const std::string& fen, const std::vector<std::string>& moves) {
    TChessGame game;
    game.NewGame();
    EXPECT_TRUE(SetUpGameFromFen(game, fen)) << fen;
    PlayMoves(game, moves);
    return game;
}

std::vector<std::string> Rows(const TMoveListModel& model) {
    std::vector<std::string> rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows.push_back(model.data(model.index(row), Qt::DisplayRole).toString().toStdString());
    return rows;
}

// The model as a view would see it: every change checked against Qt's rules for item models.
class MoveListModelTest : public testing::Test {
protected:
    TMoveListModel Model;
    QAbstractItemModelTester Tester{&Model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

} // namespace

TEST_F(MoveListModelTest, MovesReadInSanWithTheirNumbersAndTheResultAtTheEnd) {
    const struct {
        const char* Name;
        const char* Fen;
        std::vector<std::string> Moves;
        std::vector<std::string> Rows;
    } games[] = {
        {"castling",
         StartFen,
         {"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "g8f6", "e1g1"},
         {"1. e4", "1... e5", "2. Nf3", "2... Nc6", "3. Bc4", "3... Nf6", "4. O-O"}},
        {"White mates",
         StartFen,
         {"e2e4", "e7e5", "d1h5", "b8c6", "f1c4", "g8f6", "h5f7"},
         {"1. e4", "1... e5", "2. Qh5", "2... Nc6", "3. Bc4", "3... Nf6", "4. Qxf7#", "1-0"}},
        {"Black mates",
         StartFen,
         {"f2f3", "e7e5", "g2g4", "d8h4"},
         {"1. f3", "1... e5", "2. g4", "2... Qh4#", "0-1"}},
        {"set up with Black to move, a promotion with check",
         "8/8/8/8/8/k7/4p3/7K b - - 0 23",
         {"e2e1q", "h1h2"},
         {"23... e1=Q+", "24. Kh2"}},
        {"stalemate",
         "8/5K1k/8/8/6Q1/8/8/8 b - - 0 1",
         {"h7h8", "g4g6"},
         {"1... Kh8", "2. Qg6", "1/2-1/2"}},
        {"a promotion to a knight that leaves no mating material",
         "1r5k/P7/8/8/8/8/8/K7 w - - 0 40",
         {"a7b8n"},
         {"40. axb8=N", "1/2-1/2"}},
        {"no moves", StartFen, {}, {}},
    };
    for (const auto& game : games) {
        SCOPED_TRACE(game.Name);
        Model.Follow(GameOf(game.Fen, game.Moves));
        EXPECT_EQ(Rows(Model), game.Rows);
    }
}

// Each row is a position to go to: the one its move led to. The result is no position.
TEST_F(MoveListModelTest, RowsAndPositionsOfAGameThatBlackBegan) {
    Model.Follow(GameOf("8/8/8/8/8/k7/4p3/7K b - - 0 23", {"e2e1q", "h1g2", "e1e2", "g2g3"}));
    EXPECT_EQ(Model.FirstPly(), PlyOf(23, false));
    EXPECT_EQ(Model.LastPly(), PlyOf(25, false));
    EXPECT_EQ(Model.RowLeadingTo(PlyOf(23, false)), std::nullopt);
    for (int row = 0; row < 4; ++row) {
        const Ply after = PlyOf(23, false) + row + 1;
        EXPECT_EQ(Model.PositionAfterRow(row), after) << row;
        EXPECT_EQ(Model.RowLeadingTo(after), row) << row;
        EXPECT_TRUE(Model.flags(Model.index(row)) & Qt::ItemIsSelectable) << row;
    }
    EXPECT_EQ(Model.PositionAfterRow(4), std::nullopt);

    Model.Follow(GameOf(StartFen, {"f2f3", "e7e5", "g2g4", "d8h4"}));
    EXPECT_EQ(Model.PositionAfterRow(4), std::nullopt) << "the result";
    EXPECT_FALSE(Model.flags(Model.index(4)) & Qt::ItemIsSelectable);
}

// A move adds its own row alone; reviewing changes no row; a move made at an earlier position
// replaces the rows after it, and the result goes with the moves that led to it.
TEST_F(MoveListModelTest, FollowsTheRecordRowByRow) {
    TChessGame game = GameOf(StartFen, {"f2f3", "e7e5", "g2g4"});
    Model.Follow(game);
    QSignalSpy inserted(&Model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&Model, &QAbstractItemModel::rowsRemoved);

    PlayMoves(game, {"d8h4"});
    Model.Follow(game);
    ASSERT_EQ(inserted.size(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 3) << "first row inserted";
    EXPECT_EQ(inserted[0][2].toInt(), 4) << "last row inserted: the move and the result";
    EXPECT_EQ(removed.size(), 0);

    inserted.clear();
    ASSERT_TRUE(game.GoToPosition(2, true));
    Model.Follow(game);
    EXPECT_EQ(inserted.size(), 0);
    EXPECT_EQ(removed.size(), 0);
    EXPECT_EQ(Rows(Model).back(), "0-1") << "the result of the record, not of the position shown";

    PlayMoves(game, {"d2d4"});
    Model.Follow(game);
    EXPECT_EQ(Rows(Model), (std::vector<std::string>{"1. f3", "1... e5", "2. d4"}));
    ASSERT_EQ(removed.size(), 1);
    EXPECT_EQ(removed[0][1].toInt(), 2);

    // A new game with the same first position begins its rows afresh.
    game.NewGame();
    PlayMoves(game, {"e2e4"});
    Model.Follow(game);
    EXPECT_EQ(Rows(Model), std::vector<std::string>{"1. e4"});
}
