#include "BoardReader.h"
#include "E2eSettings.h"
#include "X11Session.h"

#include <QThread>
#include <gtest/gtest.h>

namespace {

const std::string Start = "rnbqkbnrpppppppp                                PPPPPPPPRNBQKBNR";
const QString MainTitle = "^Kortalo 1\\.1$";
const QString AboutTitle = "^Kortalo - ";

QStringList PointerTo(QPoint at) {
    return {"mousemove", QString::number(at.x()), QString::number(at.y()), "sleep", "0.1"};
}

class DragTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Reader.IsUsable()) << Settings().PieceSet.toStdString();
        ASSERT_TRUE(X.IsRunning()) << "Xvfb did not start";
        ASSERT_TRUE(X.StartGame(Game, Settings().Game)) << Settings().Game.toStdString();
        ASSERT_TRUE(CloseWithKey(AboutTitle, "Return", 15000)) << "no About dialog at start";
        const auto main = X.WaitForWindow(MainTitle, 5000);
        ASSERT_TRUE(main);
        MainWindow = *main;
        QThread::msleep(300);
        const auto board = BoardReader::FindBoard(Shot("start"));
        ASSERT_TRUE(board) << "no board border on the screen";
        Board = *board;
    }
    void TearDown() override {
        Game.kill();
        Game.waitForFinished(3000);
    }

    bool Xdotool(const QStringList& arguments) { return X.Run("xdotool", arguments).has_value(); }
    // Focuses the window once it shows and presses the key there; true when the window has
    // gone soon after.
    bool CloseWithKey(const QString& title, const QString& key, int showTimeoutMs = 5000) {
        const auto window = X.WaitForWindow(title, showTimeoutMs);
        return window && Xdotool({"windowfocus", "--sync", *window}) && Xdotool({"key", key}) &&
               X.WaitForNoWindow(title, 2000);
    }
    QImage Shot(const QString& name) {
        return X.Screenshot(QString("%1/drag-%2.png").arg(Settings().Artifacts, name));
    }
    QPoint Centre(const char* square) const { return SquareCentre(Board, square); }

    X11Session X;
    QProcess Game;
    BoardReader Reader{Settings().PieceSet};
    QString MainWindow;
    QPoint Board;
};

} // namespace

// A dialog opened from the keyboard in the middle of a drag takes the mouse from the board: the
// button let go over the dialog ends the drag there, the dialog's first key closes it, and
// afterwards the knight stands on g1 and no longer follows the pointer or waits for a click.
TEST_F(DragTest, DialogOpenedDuringADragEndsIt) {
    const struct {
        const char* key;
        QString title;
        const char* closingKey;
    } dialogs[] = {{"F1", "^Quick Help$", "Return"},
                   {"F1", "^Quick Help$", "Escape"},
                   {"ctrl+a", AboutTitle, "Return"},
                   {"ctrl+a", AboutTitle, "Escape"}};
    for (const auto& dialog : dialogs) {
        const QString round = QString("%1-%2").arg(dialog.key, dialog.closingKey);
        SCOPED_TRACE(round.toStdString());
        ASSERT_TRUE(Xdotool({"windowfocus", "--sync", MainWindow}));
        ASSERT_TRUE(Xdotool({"key", "ctrl+n", "sleep", "0.3"})); // each round from the start
        const QPoint g1 = Centre("g1");
        ASSERT_TRUE(Xdotool(PointerTo(g1) + QStringList{"mousedown", "1"} +
                            PointerTo(g1 + QPoint(10, -10)) + PointerTo(g1 + QPoint(20, -40))));
        const QImage lifted = Shot("lifted-" + round);
        ASSERT_EQ(Reader.ReadPosition(lifted, Board)[SquareIndex("g1")], ' ') << "no drag began";
        ASSERT_TRUE(Xdotool({"key", dialog.key}));
        ASSERT_TRUE(X.WaitForWindow(dialog.title, 5000)) << "no dialog opened";
        ASSERT_TRUE(Xdotool({"mouseup", "1"}));
        const bool closedAtOnce = CloseWithKey(dialog.title, dialog.closingKey);
        EXPECT_TRUE(closedAtOnce) << "the dialog's first key did not close it";
        if (!closedAtOnce) {
            ASSERT_TRUE(CloseWithKey(dialog.title, dialog.closingKey));
        }

        ASSERT_TRUE(Xdotool(PointerTo(Centre("e4")) + PointerTo(Centre("e3"))));
        EXPECT_EQ(Reader.ReadPosition(Shot("pointer-moved-" + round), Board), Start);
        ASSERT_TRUE(Xdotool(PointerTo(Centre("f3")) + QStringList{"click", "1"}));
        QThread::msleep(500);
        EXPECT_EQ(Reader.ReadPosition(Shot("clicked-" + round), Board), Start);
    }
}

// The right button pressed over another piece while the knight is lifted puts the knight back
// and lifts nothing: moving on and letting both buttons go plays nothing, and g1 shows the
// knight.
TEST_F(DragTest, SecondButtonDuringADragPlaysNothing) {
    const QPoint g1 = Centre("g1");
    ASSERT_TRUE(Xdotool(PointerTo(g1) + QStringList{"mousedown", "1"} +
                        PointerTo(g1 + QPoint(-10, 0)) + PointerTo(g1 + QPoint(-30, 0))));
    ASSERT_EQ(Reader.ReadPosition(Shot("chord-lifted"), Board)[SquareIndex("g1")], ' ')
        << "no drag began";
    ASSERT_TRUE(Xdotool(PointerTo(Centre("f2")) + QStringList{"mousedown", "3"} +
                        PointerTo(Centre("f3")) + PointerTo(Centre("f4")) +
                        QStringList{"mouseup", "1", "sleep", "0.1", "mouseup", "3"}));
    QThread::msleep(500);
    EXPECT_EQ(Reader.ReadPosition(Shot("chord-released"), Board), Start);
}
