/*
 * Drives the game through xdotool and turns screenshots into strings of 64 characters, one for
 * each square from a8 to h1, with a space for an empty square. Launch starts the process and
 * FindBoard stores the window and the board's corner, which key presses, drags and readings then
 * rely on, so it has to run again after each new start. Moves are checked by comparing two such
 * strings: Moved builds the expected one, WaitForBoard polls until the screen satisfies a test,
 * and IsOneMoveOf recognises a reply that isn't known beforehand.
 */
#include "GameWindow.h"

#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <cctype>

namespace {

const QString MainTitle = "^Kortalo 1\\.1$";
const QString AboutTitle = "^Kortalo - ";

// A space is neither upper nor lower case, so an empty square belongs to neither side.
bool IsOfSide(bool white, char piece) {
    return white ? std::isupper(piece) : std::islower(piece);
}

} // namespace

void GameWindowTest::SetUp() {
    ASSERT_TRUE(Reader.IsUsable()) << Settings().PieceSet.toStdString();
    ASSERT_TRUE(X.IsRunning()) << "Xvfb did not start";
    ASSERT_EQ(Launch({}, true), Start);
}

std::string GameWindowTest::Launch(const QStringList& arguments, bool greeted) {
    // GoogleTest's ASSERT macros need a function returning void, so failures here are recorded
    // with EXPECT, and a missing window also gives an empty string.
    EXPECT_TRUE(X.StartGame(Game, Settings().Game, GameEnvironment, arguments))
        << Settings().Game.toStdString();
    if (greeted) {
        const auto about = X.WaitForWindow(AboutTitle, 15000);
        EXPECT_TRUE(about) << "no About dialog at start";
        if (!about)
            return {};
        Xdotool({"windowfocus", "--sync", *about});
        Xdotool({"key", "Return"});
        EXPECT_TRUE(X.WaitForNoWindow(AboutTitle, 5000));
    }
    return FindBoard();
}

std::string GameWindowTest::FindBoard() {
    const auto main = X.WaitForWindow(MainTitle, 15000);
    EXPECT_TRUE(main) << "no main window";
    if (!main)
        return {};
    MainWindow = *main;
    // A window can be found before it has painted its contents.
    QThread::msleep(300);
    const QImage opening = Shot("start");
    const auto board = BoardReader::FindBoard(opening);
    EXPECT_TRUE(board) << "no board border on the screen";
    if (!board)
        return {};
    // ReadBoard takes the corner from this member, so it must be set before the reading below.
    Board = *board;
    return ReadBoard(opening);
}

bool GameWindowTest::AboutIsShown() const {
    return X.HasWindow(AboutTitle);
}

void GameWindowTest::TearDown() {
    if (Game.state() != QProcess::NotRunning) {
        Game.kill();
        Game.waitForFinished(3000);
    }
}

std::string GameWindowTest::PlayAndAwaitTheAnswer(const std::string& before, const char* from,
                                                  const char* to) {
    Drag(from, to);
    const std::string moved = Moved(before, from, to);
    // The position with only White's move on it fails this test, so the wait goes on until Black
    // has moved too.
    const std::string answered = WaitForBoard(
        [&](const std::string& now) { return IsOneMoveOf(false, moved, now); }, 20000, "answered");
    // WaitForBoard also returns a reading when time runs out, so the answer is tested again.
    EXPECT_TRUE(IsOneMoveOf(false, moved, answered)) << "[" << answered << "]";
    return IsOneMoveOf(false, moved, answered) ? answered : std::string();
}

// A failed assertion leaves only this function; the calling test runs on.
void GameWindowTest::Keys(const QString& keys) {
    ASSERT_TRUE(Xdotool({"windowfocus", "--sync", MainWindow}));
    ASSERT_TRUE(Xdotool(QStringList{"key", "--delay", "80"} + keys.split(' ')));
}

// A turned board shows h1 where a8 would be: each square's screen place is its mirror's.
QPoint GameWindowTest::Centre(const char* square) const {
    if (!Turned)
        return SquareCentre(Board, square);
    // For example e2 becomes d7: 'a' + 'h' - 'e' is 'd', and '1' + '8' - '2' is '7'.
    const char mirrored[] = {char('a' + 'h' - square[0]), char('1' + '8' - square[1]), '\0'};
    return SquareCentre(Board, mirrored);
}

void GameWindowTest::Drag(const char* from, const char* to) {
    const QPoint start = Centre(from);
    const QPoint end = Centre(to);
    QStringList steps{"mousemove",
                      QString::number(start.x()),
                      QString::number(start.y()),
                      "sleep",
                      "0.1",
                      "mousedown",
                      "1"};
    constexpr int StepCount = 6;
    for (int step = 1; step <= StepCount; ++step) {
        // At the last step the fraction is 6/6, so the pointer ends exactly on the target's centre
        // before the button is released.
        const QPoint at = start + (end - start) * step / StepCount;
        steps << "sleep"
              << "0.05"
              << "mousemove" << QString::number(at.x()) << QString::number(at.y());
    }
    steps << "sleep"
          << "0.1"
          << "mouseup"
          << "1";
    ASSERT_TRUE(Xdotool(steps));
}

void GameWindowTest::ClickAt(QPoint at) {
    ASSERT_TRUE(Xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "sleep",
                         "0.1", "click", "1"}));
}

QImage GameWindowTest::Shot(const QString& name) {
    return X.Screenshot(QString("%1/%2-%3-%4.png")
                            .arg(Settings().Artifacts)
                            .arg(testing::UnitTest::GetInstance()->current_test_info()->name())
                            .arg(++Shots, 2, 10, QChar('0'))
                            .arg(name));
}

// Reversing the string swaps a8 (index 0) with h1 (index 63), which turns both files and ranks at
// once.
std::string GameWindowTest::ReadBoard(const QImage& screen) const {
    std::string position = Reader.ReadPosition(screen, Board);
    if (Turned)
        std::reverse(position.begin(), position.end());
    return position;
}

std::string GameWindowTest::WaitForBoard(const std::function<bool(const std::string&)>& wanted,
                                         int timeoutMs, const QString& name) {
    QElapsedTimer clock;
    clock.start();
    std::string previous;
    while (clock.elapsed() < timeoutMs) {
        const std::string now = ReadBoard(X.Screenshot(Settings().Artifacts + "/polling.png"));
        // The same position must be read twice in a row, so one caught in the middle of a slide
        // isn't accepted on a single reading.
        if (now == previous && wanted(now))
            break;
        previous = now;
        QThread::msleep(150);
    }
    // This is a fresh reading, taken after a timeout as well, so callers have to compare the
    // result themselves.
    return ReadBoard(Shot(name));
}

// Whatever stood on the target square is overwritten, which covers captures; castling, en passant
// and promotion change more than this.
std::string Moved(std::string position, const char* from, const char* to) {
    position[SquareIndex(to)] = position[SquareIndex(from)];
    position[SquareIndex(from)] = ' ';
    return position;
}

bool IsOneMoveOf(bool white, const std::string& before, const std::string& after) {
    std::vector<int> changed;
    for (int i = 0; i < 64; ++i)
        if (before[i] != after[i])
            changed.push_back(i);
    // Castling changes four squares and en passant three, so neither counts as one move here.
    if (changed.size() != 2)
        return false;
    // The changed squares come in board order, not move order, so both directions are tried: e2 to
    // e4 gives 36 and 52, and only the second try starts from the pawn.
    for (int k = 0; k < 2; ++k) {
        const int from = changed[k];
        const int to = changed[1 - k];
        if (IsOfSide(white, before[from]) && after[from] == ' ' && after[to] == before[from] &&
            !IsOfSide(white, before[to]))
            return true;
    }
    return false;
}

QString ArrivalOf(const std::string& before, const std::string& after) {
    // The square left behind is now empty, so the changed square that holds a piece is the
    // arrival. Index 28 gives file 'a' + 4 and rank 8 - 3, which is e5.
    for (int to = 0; to < 64; ++to)
        if (after[to] != ' ' && after[to] != before[to])
            return QString("%1%2").arg(QChar('a' + to % 8)).arg(8 - to / 8);
    return {};
}

QString FirstAnswerInSan(const std::string& before, const std::string& after) {
    const QString square = ArrivalOf(before, after);
    if (square.isEmpty())
        return {};
    // SAN writes no letter for a pawn: a knight arriving on f6 gives "Nf6", a pawn on e5 just
    // "e5".
    const char piece = char(std::toupper(after[SquareIndex(square.toLatin1().constData())]));
    return piece == 'P' ? square : QChar(piece) + square;
}
