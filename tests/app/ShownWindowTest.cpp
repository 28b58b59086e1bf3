#include "AppFixture.h"
#include "ModalCloser.h"
#include "support/Pump.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <functional>

namespace {

const char* const Start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

class ShownWindowTest : public MainWindowFixture {
protected:
    void ShowAndSettle() {
        Window.show();
        Window.activateWindow();
        Settle();
    }
    // Lets pending dialogs open and close and the focus come back to the window.
    void Settle() {
        QTest::qWait(50);
        ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 2000));
        Window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(&Window, key, modifiers);
        Settle();
    }
    // The centre of a square of the board with White at the bottom, in the board's pixels.
    static QPoint CellCentre(Square square) {
        return QPoint(44 + (square - 1) % 8 * 40, 44 + (square - 1) / 8 * 40);
    }
    QWidget* DragImage() { return Window.findChild<QWidget*>("DragImage"); }

    ModalCloser Closer;
};

} // namespace

TEST_F(ShownWindowTest, AboutOpensOnceAtStartAndNotWhenADialogHandsTheFocusBack) {
    ShowAndSettle();
    EXPECT_EQ(Closer.Seen, QStringList{"TFAbout"});
    Press(Qt::Key_F1);
    EXPECT_EQ(Closer.Seen, (QStringList{"TFAbout", "TFHelp"}));
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_F1);
    EXPECT_EQ(Closer.Seen, (QStringList{"TFAbout", "TFHelp", "TFAbout", "TFHelp"}));
}

// The take-back shortcut must not trust an enabling that the menu left behind when it last
// opened: it acts exactly when the menu, opened now, would offer the command, as after a mate
// and not after the host's engine failed.
TEST_F(ShownWindowTest, CtrlBActsExactlyWhenMoveBackwardWouldBeOffered) {
    SetUpPosition(Start);
    ShowAndSettle();
    ASSERT_FALSE(MoveBackwardOffered());
    Play({"e2e4", "e7e5"});
    Press(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(Board().Position(), StartPlacement);

    Play({"e2e4", "e7e5", "f1c4", "b8c6", "d1h5", "g8f6"});
    const std::string beforeMate = Board().Position();
    Play({"h5f7"});
    ASSERT_EQ(Panel("MsgBox").text(), "Mate!");
    Press(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(Board().Position(), beforeMate);
    EXPECT_EQ(Panel("MsgBox").text(), "");

    ASSERT_TRUE(MoveBackwardOffered());
    Board().OnCalculationFailed(&Board(), None, None);
    Press(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(Board().Position(), beforeMate);
}

// A command that changes the position ends a drag begun before it quietly: the piece is not
// carried into the new position, and its drop there plays and reports nothing.
TEST_F(ShownWindowTest, ACommandDuringADragEndsItQuietly) {
    QTemporaryDir folder;
    const QString game = folder.filePath("game.pgn");
    QFile file(game);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1. e4 e5 *\n");
    file.close();
    const struct {
        const char* What;
        std::function<void()> Command;
        bool WhiteToMoveAfter;
    } commands[] = {
        {"New Game", [&] { Press(Qt::Key_N, Qt::ControlModifier); }, true},
        {"New Game as Black", [&] { Press(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier); },
         false},
        {"Move Backward", [&] { Press(Qt::Key_B, Qt::ControlModifier); }, true},
        {"Open Game", [&] { ASSERT_TRUE(Window.OpenGameFile(game)); }, true},
    };
    ShowAndSettle();
    Item("VeryEasy1").trigger();
    for (const auto& c : commands) {
        SCOPED_TRACE(c.What);
        Item("NewGame1").trigger();
        SetUpPosition(Start);
        Play({"e2e4", "e7e5", "e1e2", "e8e7"});
        ASSERT_TRUE(MoveBackwardOffered());
        QTest::mousePress(&Board(), Qt::LeftButton, {}, CellCentre(E2));
        QTest::mouseMove(&Board(), CellCentre(E3));
        ASSERT_NE(DragImage(), nullptr);

        c.Command();
        EXPECT_EQ(DragImage(), nullptr);
        ASSERT_TRUE(PumpUntil(
            [&] { return Board().WhiteToMove() == c.WhiteToMoveAfter && !Board().Thinking(); }));
        const std::string position = Board().Position();
        QTest::mouseMove(&Board(), CellCentre(E4));
        QTest::mouseRelease(&Board(), Qt::LeftButton, {}, CellCentre(E4));
        PumpFor(100);
        EXPECT_EQ(Board().Position(), position);
        EXPECT_TRUE(Panel("MsgBox").text().isEmpty()) << Panel("MsgBox").text().toStdString();
    }
}
