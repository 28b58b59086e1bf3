#include "BoardReader.h"
#include "E2eSettings.h"
#include "X11Session.h"

#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <cctype>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

const std::string Start = "rnbqkbnrpppppppp                                PPPPPPPPRNBQKBNR";
const QString MainTitle = "^Kortalo 1\\.1$";
const QString AboutTitle = "^Kortalo - ";
const QString HelpTitle = "^Quick Help$";
// The status panel lies below the board, 373 pixels under the border's corner.
const QPoint MessageSample(3, 383);
// A stretch of the banner above the board, where the Game menu drops down.
const QRect BannerUnderGameMenu(10, -90, 120, 60);
// The turn panel beside the message panel, which the open Game menu leaves uncovered: it reads
// "White plays" again only once the computer has answered.
const QRect TurnPanel(450, 376, 100, 14);
// White's moves at the hardest level, tried in this order; a piece already gone is skipped.
const QStringList WhiteMoves{"d2d4", "g1f3", "b1c3", "e2e3", "c1f4", "f1d3",
                             "c2c3", "h2h3", "a2a3", "g2g3", "b2b3"};

std::string Moved(std::string position, const char* from, const char* to) {
    position[SquareIndex(to)] = position[SquareIndex(from)];
    position[SquareIndex(from)] = ' ';
    return position;
}

// Exactly one Black piece left one square for another, empty or White.
bool IsOneBlackMove(const std::string& before, const std::string& after) {
    std::vector<int> changed;
    for (int i = 0; i < 64; ++i)
        if (before[i] != after[i])
            changed.push_back(i);
    if (changed.size() != 2)
        return false;
    for (int k = 0; k < 2; ++k) {
        const int from = changed[k];
        const int to = changed[1 - k];
        if (std::islower(before[from]) && after[from] == ' ' && after[to] == before[from] &&
            !std::islower(before[to]))
            return true;
    }
    return false;
}

int DifferingPixels(const QImage& a, const QImage& b, QRect area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (a.valid(x, y) && b.valid(x, y) && a.pixel(x, y) != b.pixel(x, y))
                ++count;
    return count;
}

class GameFlowTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Reader.IsUsable()) << Settings().PieceSet.toStdString();
        ASSERT_TRUE(X.IsRunning()) << "Xvfb did not start";
        ASSERT_TRUE(X.StartGame(Game, Settings().Game)) << Settings().Game.toStdString();
    }
    void TearDown() override {
        if (Game.state() != QProcess::NotRunning) {
            Game.kill();
            Game.waitForFinished(3000);
        }
    }

    QImage Shot(const QString& name) {
        return X.Screenshot(QString("%1/%2-%3.png")
                                .arg(Settings().Artifacts)
                                .arg(++Shots, 2, 10, QChar('0'))
                                .arg(name));
    }
    std::string ReadBoard(const QImage& screen) { return Reader.ReadPosition(screen, Board); }

    // Polls the screen until the board shows a position that passes the test and holds still
    // (a sliding piece has landed); the last screen is kept under the given name.
    std::string WaitForBoard(const std::function<bool(const std::string&)>& wanted, int timeoutMs,
                             const QString& name) {
        QElapsedTimer clock;
        clock.start();
        std::string previous;
        while (clock.elapsed() < timeoutMs) {
            const std::string now = ReadBoard(X.Screenshot(Settings().Artifacts + "/polling.png"));
            if (now == previous && wanted(now))
                break;
            previous = now;
            QThread::msleep(150);
        }
        return ReadBoard(Shot(name));
    }

    bool Xdotool(const QStringList& arguments) { return X.Run("xdotool", arguments).has_value(); }
    // Presses keys one after another, such as "ctrl+b" or "alt+l Down Return".
    void Keys(const QString& keys) {
        ASSERT_TRUE(Xdotool({"windowfocus", "--sync", MainWindow}));
        ASSERT_TRUE(Xdotool(QStringList{"key", "--delay", "80"} + keys.split(' ')));
    }
    // Presses on a square, moves in steps past the drag threshold to the other one, releases.
    void Drag(const char* from, const char* to, const QStringList& then = {}) {
        const QPoint start = SquareCentre(Board, from);
        const QPoint end = SquareCentre(Board, to);
        QStringList steps{"mousemove",
                          QString::number(start.x()),
                          QString::number(start.y()),
                          "sleep",
                          "0.1",
                          "mousedown",
                          "1"};
        constexpr int StepCount = 6;
        for (int step = 1; step <= StepCount; ++step) {
            const QPoint at = start + (end - start) * step / StepCount;
            steps << "sleep"
                  << "0.05"
                  << "mousemove" << QString::number(at.x()) << QString::number(at.y());
        }
        steps << "sleep"
              << "0.1"
              << "mouseup"
              << "1" << then;
        ASSERT_TRUE(Xdotool(steps));
    }
    bool MessageIsRed(const QImage& screen) {
        return (screen.pixel(Board + MessageSample) & RGB_MASK) == (qRgb(255, 0, 0) & RGB_MASK);
    }

    // Drags White's moves of the list in turn until the board takes one (its piece leaves its
    // square), doing the given xdotool actions right after each drop; the position that move
    // made and the screen shortly after, or nothing.
    std::optional<std::pair<std::string, QImage>>
    PlayWhite(const std::string& before, const QStringList& moves, const QStringList& then = {}) {
        for (const QString& move : moves) {
            const std::string from = move.left(2).toStdString();
            const std::string to = move.mid(2, 2).toStdString();
            const char piece = before[SquareIndex(from.c_str())];
            if (!std::isupper(piece))
                continue;
            Drag(from.c_str(), to.c_str(), then);
            QThread::msleep(then.isEmpty() ? 300 : 0);
            const QImage screen = X.Screenshot(Settings().Artifacts + "/polling.png");
            if (ReadBoard(screen)[SquareIndex(from.c_str())] != piece)
                return std::pair{Moved(before, from.c_str(), to.c_str()), screen};
            if (!then.isEmpty())
                Keys("Escape");
        }
        return std::nullopt;
    }
    std::string WaitForAnswer(const std::string& played, int timeoutMs, const QString& name) {
        return WaitForBoard([&](const std::string& now) { return now != played; }, timeoutMs, name);
    }

    X11Session X;
    QProcess Game;
    BoardReader Reader{Settings().PieceSet};
    QString MainWindow;
    QPoint Board;
    int Shots = 0;
};

} // namespace

TEST_F(GameFlowTest, PlayATakeBackHelpAnIllegalMoveTheHardestLevelAndQuit) {
    // The About dialog greets the user; Enter closes it.
    const auto about = X.WaitForWindow(AboutTitle, 15000);
    ASSERT_TRUE(about) << "no About dialog at start";
    Shot("about-at-start");
    ASSERT_TRUE(Xdotool({"windowfocus", "--sync", *about}));
    ASSERT_TRUE(Xdotool({"key", "Return"}));
    ASSERT_TRUE(X.WaitForNoWindow(AboutTitle, 5000));

    const auto main = X.WaitForWindow(MainTitle, 5000);
    ASSERT_TRUE(main);
    MainWindow = *main;
    const auto geometry = X.Run("xdotool", {"getwindowgeometry", MainWindow});
    ASSERT_TRUE(geometry);
    EXPECT_TRUE(geometry->contains("Geometry: 571x513")) << geometry->toStdString();
    QThread::msleep(300);
    const QImage opening = Shot("start");
    const auto board = BoardReader::FindBoard(opening);
    ASSERT_TRUE(board) << "no board border on the screen";
    Board = *board;
    ASSERT_EQ(ReadBoard(opening), Start);

    // The user's first move and the engine's answer.
    Drag("e2", "e4");
    const std::string afterE4 = Moved(Start, "e2", "e4");
    const std::string answered =
        WaitForBoard([&](const std::string& now) { return now != afterE4 && now != Start; }, 20000,
                     "black-answers-e4");
    EXPECT_TRUE(IsOneBlackMove(afterE4, answered)) << "after e4: [" << answered << "]";

    // Move Backward takes both half-moves back.
    Keys("ctrl+b");
    EXPECT_EQ(
        WaitForBoard([](const std::string& now) { return now == Start; }, 5000, "after-take-back"),
        Start);

    // Quick Help opens with F1 and closes with Enter.
    Keys("F1");
    const auto help = X.WaitForWindow(HelpTitle, 5000);
    ASSERT_TRUE(help) << "F1 opened no Quick Help";
    Shot("quick-help");
    ASSERT_TRUE(Xdotool({"windowfocus", "--sync", *help}));
    ASSERT_TRUE(Xdotool({"key", "Return"}));
    ASSERT_TRUE(X.WaitForNoWindow(HelpTitle, 5000));
    EXPECT_FALSE(X.HasWindow(AboutTitle)) << "About came back after a dialog closed";

    // A rook cannot jump over its pawn: the piece goes back and the message turns red.
    Drag("a1", "a5");
    QThread::msleep(300);
    const QImage refused = Shot("illegal-move");
    EXPECT_TRUE(MessageIsRed(refused));
    EXPECT_EQ(ReadBoard(refused), Start);

    // The hardest level: the last item of the Level menu.
    Keys("alt+l Down Down Down Down Down Return");
    Keys("alt+l");
    QThread::msleep(300);
    Shot("level-menu-very-difficult");
    Keys("Escape");
    QThread::msleep(200);

    // At the hardest level the window still opens its Game menu right after each move, and
    // at least once while the turn panel shows that the engine has not answered yet (the engine
    // may answer the first moves faster than a screenshot is taken). The menu covers the
    // board's upper half, where Black's answer would show.
    std::string position = Start;
    bool openedWhileThinking = false;
    for (int turn = 1; turn <= 5 && !(turn > 3 && openedWhileThinking); ++turn) {
        const QImage beforeMove = X.Screenshot(Settings().Artifacts + "/polling.png");
        const auto played = PlayWhite(position, WhiteMoves, {"key", "alt+g", "sleep", "0.1"});
        ASSERT_TRUE(played) << "no White move was taken on turn " << turn;
        const auto& [afterWhite, menuOpen] = *played;
        menuOpen.save(QString("%1/%2-game-menu-after-move-%3.png")
                          .arg(Settings().Artifacts)
                          .arg(++Shots, 2, 10, QChar('0'))
                          .arg(turn));
        EXPECT_GT(DifferingPixels(beforeMove, menuOpen, BannerUnderGameMenu.translated(Board)), 500)
            << "the Game menu did not open on turn " << turn;
        openedWhileThinking =
            openedWhileThinking ||
            DifferingPixels(beforeMove, menuOpen, TurnPanel.translated(Board)) > 50;
        Keys("Escape");
        position = WaitForAnswer(afterWhite, 120000, QString("black-answers-move-%1").arg(turn));
        EXPECT_TRUE(IsOneBlackMove(afterWhite, position) || turn > 2)
            << "turn " << turn << ": [" << position << "]";
        ASSERT_EQ(std::count(position.begin(), position.end(), '?'), 0) << "[" << position << "]";
    }
    EXPECT_TRUE(openedWhileThinking) << "the engine always answered before the menu opened";

    // Alt+F4 while the engine thinks: the program ends at once with exit code 0.
    EXPECT_TRUE(PlayWhite(position, WhiteMoves));
    Keys("alt+F4");
    ASSERT_TRUE(Game.waitForFinished(10000)) << "the window did not close";
    EXPECT_EQ(Game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(Game.exitCode(), 0);
}
