/*
 * Plays games on the main window's board and checks what the message panel, the side panel and the
 * Move Backward offer show afterwards. The table of GameCase rows drives two parameterized tests,
 * one reading the panels right after play and one after saving and reopening the game; both share
 * the same expectations. The remaining tests use the plain fixture for single events: a move in
 * progress, an illegal move, a failed calculation, a new game and take-backs. The last two check
 * that texts fit their labels.
 */
#include "AppFixture.h"
#include "TextFit.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest/QTest>

namespace {

const QColor Red(255, 0, 0);
const QColor Green(0, 128, 0);
const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);
const char* const Start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// One game and what the panels must show after its last move. Moves are played from Fen in order,
// and Side is the whole text of PlayBox, which names the outcome once the game is over.
struct GameCase {
    const char* Name;
    const char* Fen;
    std::vector<std::string> Moves;
    const char* Message;
    QColor Color; // invalid: the button face
    const char* Side;
    bool TakeBackOffered;
};

// GoogleTest finds this overload by argument type and prints the name in failure messages; without
// it the struct would appear as raw bytes.
void PrintTo(const GameCase& game, std::ostream* out) {
    *out << game.Name;
}

class StatusPanelTest : public MainWindowFixture, public testing::WithParamInterface<GameCase> {
protected:
    QColor MsgBoxColor() { return Panel("MsgBox").palette().color(QPalette::Window); }
    QColor MsgBoxTextColor() { return Panel("MsgBox").palette().color(QPalette::WindowText); }
    QColor ButtonFace() { return QApplication::palette().color(QPalette::Button); }
    void ExpectPanelsShow(const GameCase& game) {
        EXPECT_EQ(Panel("MsgBox").text(), game.Message);
        // A case without a colour expects the button face with black text; a coloured message
        // expects white text on its colour.
        const bool plain = !game.Color.isValid();
        EXPECT_EQ(MsgBoxColor(), plain ? ButtonFace() : game.Color);
        EXPECT_EQ(MsgBoxTextColor(), plain ? Black : White);
        EXPECT_EQ(Panel("PlayBox").text(), game.Side);
        EXPECT_EQ(MoveBackwardOffered(), game.TakeBackOffered);
    }
    // A step back in the move list shows whose move it was there; the last position shows the
    // outcome again.
    void ExpectReviewShowsTheSideToMoveThenTheOutcome(const GameCase& game) {
        auto& list = Find<QWidget>("MoveList");
        // One step back lands before the last move. In CheckClearedByTheNextMove that is the
        // position after d1h5, a check, yet the message is expected to be empty: review does not
        // announce it again.
        QTest::keyClick(&list, Qt::Key_Left);
        EXPECT_EQ(Panel("PlayBox").text(), Board().WhiteToMove() ? "White plays" : "Black plays");
        EXPECT_EQ(Panel("MsgBox").text(), "");
        QTest::keyClick(&list, Qt::Key_End);
        EXPECT_EQ(Panel("PlayBox").text(), game.Side);
    }
};

} // namespace

// Each game ends on the second half-move or later, so that the take-back offer shows; it
// stays after the end of the game.
TEST_P(StatusPanelTest, MovesOnTheBoardShowInThePanels) {
    const GameCase& game = GetParam();
    SetUpPosition(game.Fen);
    Play(game.Moves);
    ExpectPanelsShow(game);
    ExpectReviewShowsTheSideToMoveThenTheOutcome(game);
}

// The same game saved and opened again shows what its last move showed when it was played.
TEST_P(StatusPanelTest, TheGameOpenedFromItsFileShowsInThePanelsAsWhenPlayed) {
    const GameCase& game = GetParam();
    SetUpPosition(game.Fen);
    Play(game.Moves);
    QTemporaryDir folder;
    const QString path = folder.filePath("game.pgn");
    ASSERT_TRUE(Window.SaveGameFile(path));
    // Starting a new game in between clears the panels, so what they show after opening comes from
    // the file and not from the moves just played.
    Item("NewGame1").trigger();

    ASSERT_TRUE(Window.OpenGameFile(path));
    ExpectPanelsShow(game);
    ExpectReviewShowsTheSideToMoveThenTheOutcome(game);
}

// The lambda at the end turns Name into the test's suffix, so names must be unique and made of
// letters, digits or underscores. In ThreefoldPosition the knights go out and back twice, so the
// start position stands after 0, 4 and 8 half-moves.
INSTANTIATE_TEST_SUITE_P(
    Games, StatusPanelTest,
    testing::Values(
        GameCase{"LegalMoves", Start, {"e2e4", "e7e5"}, "", {}, "White plays", true},
        GameCase{"Check", Start, {"e2e4", "f7f6", "d1h5"}, "Check!", Red, "Black plays", true},
        GameCase{"CheckClearedByTheNextMove",
                 Start,
                 {"e2e4", "f7f6", "d1h5", "g7g6"},
                 "",
                 {},
                 "White plays",
                 true},
        GameCase{"Mate", Start, {"f2f3", "e7e5", "g2g4", "d8h4"}, "Mate!", Red, "Black wins", true},
        GameCase{"WhiteMates",
                 Start,
                 {"e2e4", "e7e5", "d1h5", "b8c6", "f1c4", "g8f6", "h5f7"},
                 "Mate!",
                 Red,
                 "White wins",
                 true},
        // A mate with two knights' worth of material on the board is still won.
        GameCase{"MateWithoutMatingMaterial",
                 "k7/8/1Kn1N3/8/8/8/8/8 b - - 0 1",
                 {"c6b8", "e6c7"},
                 "No Mating Material!",
                 Red,
                 "White wins",
                 true},
        // Announced, but play goes on, and so may a take-back.
        GameCase{"NoMatingMaterial",
                 "4k3/8/8/8/7p/8/8/4K1N1 b - - 0 1",
                 {"h4h3", "g1h3"},
                 "No Mating Material!",
                 Red,
                 "Draw",
                 true},
        GameCase{"ThreefoldPosition",
                 Start,
                 {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1", "f6g8"},
                 "Threefold Position",
                 Green,
                 "Draw",
                 true},
        // Nothing is announced of a stalemate, but the outcome is named.
        GameCase{
            "StaleMate", "8/5K1k/8/8/6Q1/8/8/8 b - - 0 1", {"h7h8", "g4g6"}, "", {}, "Draw", true}),
    [](const testing::TestParamInfo<GameCase>& info) { return info.param.Name; });

// A host's handler of a step inside the move (here the capture, which the window leaves to
// hosts) sees the panels as before the move: the window shows the move once it is complete.
TEST_F(MainWindowFixture, ThePanelsShowAMoveOnceItIsComplete) {
    SetUpPosition(Start);
    Play({"e2e4", "e7e5", "g1f3", "d7d6", "f1c4", "h7h6"});
    std::string sideDuringMove, messageDuringMove;
    // The handler writes to this test's local strings, so no capture may be played once they are
    // out of scope.
    Board().OnCapture = [&](TObject*, Square, Square, char) {
        sideDuringMove = Panel("PlayBox").text().toStdString();
        messageDuringMove = Panel("MsgBox").text().toStdString();
    };
    // The bishop takes on f7 with check, so both panels have to change: from White to Black, and
    // from empty to "Check!". A window that updated too early would show in the strings taken
    // during the capture.
    Play({"c4f7"});
    EXPECT_EQ(sideDuringMove, "White plays");
    EXPECT_EQ(messageDuringMove, "");
    EXPECT_EQ(Panel("PlayBox").text(), "Black plays");
    EXPECT_EQ(Panel("MsgBox").text(), "Check!");
}

TEST_F(MainWindowFixture, StartsWithAnEmptyMessageAndWhiteToPlay) {
    EXPECT_EQ(Panel("MsgBox").text(), "");
    EXPECT_EQ(Panel("PlayBox").text(), "White plays");
    EXPECT_FALSE(MoveBackwardOffered());
}

TEST_F(MainWindowFixture, IllegalMoveTurnsTheMessageRedAndKeepsTheSideToMove) {
    // Calling the handler directly reports an illegal move without playing one, so the position
    // and the side to move stay as they were.
    Board().OnIllegalMove(&Board(), E2);
    EXPECT_EQ(Panel("MsgBox").text(), "Illegal Move!");
    EXPECT_EQ(Panel("MsgBox").palette().color(QPalette::Window), Red);
    EXPECT_EQ(Panel("PlayBox").text(), "White plays");
}

TEST_F(MainWindowFixture, FailedCalculationEndsTheGame) {
    SetUpPosition(Start);
    Play({"e2e4", "e7e5"});
    Board().OnCalculationFailed(&Board(), None, None);
    EXPECT_EQ(Panel("MsgBox").text(), "Error: calculation next move failed!");
    EXPECT_EQ(Panel("MsgBox").palette().color(QPalette::Window), Red);
    // Two half-moves have been played, which would otherwise be enough for the offer; the failure
    // withdraws it.
    EXPECT_FALSE(MoveBackwardOffered());
}

TEST_F(MainWindowFixture, NewGameAfterMateStartsOverAndOffersTakeBackOnceBothHaveMoved) {
    SetUpPosition(Start);
    Play({"e2e4", "e7e5", "d1h5", "b8c6", "f1c4", "g8f6", "h5f7"});
    ASSERT_EQ(Panel("MsgBox").text(), "Mate!");

    Item("NewGame1").trigger();
    EXPECT_EQ(Panel("MsgBox").text(), "");
    EXPECT_EQ(Panel("PlayBox").text(), "White plays");
    EXPECT_EQ(Board().Position(), StartPlacement);
    EXPECT_FALSE(MoveBackwardOffered());
    // The offer needs a move from both sides: after d2d4 alone there is none, after d7d5 there is.
    Play({"d2d4"});
    EXPECT_FALSE(MoveBackwardOffered());
    Play({"d7d5"});
    EXPECT_TRUE(MoveBackwardOffered());
}

TEST_F(MainWindowFixture, MoveBackwardTakesBackTheAnswerAndTheMoveBeforeIt) {
    SetUpPosition(Start);
    Play({"e2e4", "e7e5"});
    const std::string afterFirstPair = Board().Position();
    Play({"g1f3", "b8c6"});
    // Leaves a red message on the panel, so that the checks below prove the take-back clears both
    // its text and its colour.
    Board().OnIllegalMove(&Board(), E2);

    Item("MoveBack1").trigger();
    EXPECT_EQ(Board().Position(), afterFirstPair);
    // Four half-moves were played and two are taken back, which leaves 2.
    EXPECT_EQ(Board().ShownMove(), 2);
    EXPECT_EQ(Panel("MsgBox").text(), "");
    EXPECT_EQ(Panel("MsgBox").palette().color(QPalette::Window),
              QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(Panel("PlayBox").text(), "White plays");

    // The second take-back removes e2e4 and e7e5, the last pair, so nothing is left to offer.
    Item("MoveBack1").trigger();
    EXPECT_EQ(Board().Position(), StartPlacement);
    EXPECT_FALSE(MoveBackwardOffered());
}

// The status texts must fit their 20-pixel panels in the font the machine gives them.
TEST_F(MainWindowFixture, StatusTextsFitTheirPanels) {
    // The captions are listed by hand: a new or longer status text is measured only once it is
    // added here.
    const std::vector<std::pair<const char*, std::vector<const char*>>> texts{
        {"MsgBox",
         {"Check!", "Mate!", "Illegal Move!", "No Mating Material!", "Threefold Position",
          "Error: calculation next move failed!", "Engine failed: stockfish \u2014 Kortalo plays"}},
        {"PlayBox", {"White plays", "Black plays", "White wins", "Black wins", "Draw"}},
    };
    for (const auto& [name, captions] : texts) {
        QLabel& panel = Panel(name);
        // Measured in the panel's own font, and against contentsRect, which leaves out the frame
        // and margins. The font is also required to be bold, as weight affects the width.
        const QFontMetrics metrics(panel.font());
        EXPECT_TRUE(panel.font().bold()) << name;
        EXPECT_LE(metrics.height(), panel.contentsRect().height()) << name;
        for (const char* caption : captions)
            EXPECT_LE(metrics.horizontalAdvance(caption), panel.contentsRect().width()) << caption;
    }
}

TEST_F(MainWindowFixture, BannerTextsFitTheirLabels) {
    // No captions are passed here, unlike above: the check gets just the label itself.
    for (const char* name : {"Label1", "Label3"})
        ExpectTextFits(Panel(name));
}
