#include "BoardTesting.h"

namespace {

using LoadGameTest = BoardTest;

TEST_F(LoadGameTest, ShowsTheGameAndGoesOnFromItWithTheBoardsOwnSettings) {
    TChessGame game;
    for (const char* move : {"e2e4", "e7e5"})
        ASSERT_TRUE(MakeNamedMove(game, move));
    game.SetPromotionPiece('n');
    game.SetNetworkPlaysWhite(true);
    EventLog events(Board);

    Board.LoadGame(game);
    EXPECT_EQ(SnapshotOf(Board.Game()), SnapshotOf(game));
    EXPECT_EQ(Board.LastMove(), 2);
    EXPECT_EQ(Board.PromotionPiece(), 'q');
    EXPECT_FALSE(Board.NetworkPlaysWhite());

    events.Clear();
    Play("g1f3");
    EXPECT_EQ(events.Joined(), "LegalMove Paint") << "the board still hears its game";
    ASSERT_TRUE(Board.GoToPosition(1, true));
    EXPECT_EQ(Board.Position(), StartPlacement) << "the loaded record is there to take back";
}

} // namespace
