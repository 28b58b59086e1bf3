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

// The announcements that a move makes about the position it reaches, in the order it makes
// them: what a game ended by that move announces again when it is loaded.
std::string EndAnnouncements(const EventLog& events) {
    std::string joined;
    for (const std::string& name : events.Names)
        if (name != "LegalMove" && name != "Paint" && name.rfind("Capture", 0) != 0)
            joined += (joined.empty() ? "" : " ") + name;
    return joined;
}

// A game loaded after its last move shows what that move showed when it was played: the same
// announcements, GameOver as then, and the same moves refused.
TEST_F(LoadGameTest, AGameEndedByItsLastMoveIsAnnouncedAsWhenThatMoveWasPlayed) {
    const struct {
        const char* Fen;
        const char* Moves;
        const char* Announced;
        bool GameOver;
    } cases[] = {
        {"startpos", "f2f3 e7e5 g2g4 d8h4", "Check Mate", true},
        {"8/5K1k/8/8/6Q1/8/8/8 b - - 0 1", "h7h8 g4g6", "StaleMate Draw", true},
        {"4k3/8/8/8/7p/8/8/4K1N1 b - - 0 1", "h4h3 g1h3", "NoMatingMaterial Draw", true},
        {"startpos", "g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8", "ThreefoldPosition Draw", true},
        {"startpos", "e2e4 f7f6 d1h5", "Check", false},
        {"startpos", "e2e4 e7e5", "", false},
    };
    // One log for every row: the board keeps calling its handlers after a row ends.
    EventLog events(Board);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Moves);
        SetUpPosition(c.Fen);
        const std::string moves = c.Moves;
        const std::size_t last = moves.rfind(' ') + 1;
        Play(moves.substr(0, last));
        events.Clear();
        Play(moves.substr(last));
        ASSERT_EQ(EndAnnouncements(events), c.Announced) << "as played";
        ASSERT_EQ(Board.GameOver(), c.GameOver) << "as played";
        const TChessGame played = Board.Game();
        const std::size_t legalAfterPlay = Board.Game().LegalMovesByRules().size();

        Board.NewGame();
        events.Clear();
        Board.LoadGame(played);
        EXPECT_EQ(EndAnnouncements(events), c.Announced);
        EXPECT_EQ(events.Names.back(), "Paint") << events.Joined();
        EXPECT_EQ(Board.GameOver(), c.GameOver);
        EXPECT_EQ(Board.Game().LegalMovesByRules().size(), legalAfterPlay);
    }
}

} // namespace
