#pragma once

#include "BoardReader.h"
#include "E2eSettings.h"
#include "X11Session.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <string>

// The real game on a private X display, its About dialog closed, driven with xdotool and read
// back from screenshots. With `Turned` set the board is read and dragged on as the user sees it
// when playing Black: positions and square names stay White's.
class GameWindowTest : public testing::Test {
protected:
    static inline const std::string Start =
        "rnbqkbnrpppppppp                                PPPPPPPPRNBQKBNR";

    void SetUp() override;
    void TearDown() override;

    // Starts the game with these arguments and finds its window and board; the About dialog
    // is closed when it greets. Gives the position on show.
    std::string Launch(const QStringList& arguments, bool greeted);
    // Finds the running game's window and board; gives the position on show.
    std::string FindBoard();
    bool AboutIsShown() const;

    bool Xdotool(const QStringList& arguments) { return X.Run("xdotool", arguments).has_value(); }
    // Presses keys one after another in the main window, such as "ctrl+b" or "alt+l Return".
    void Keys(const QString& keys);
    // Presses on a square, moves in steps past the drag threshold to the other one, releases.
    void Drag(const char* from, const char* to);
    void Click(const char* square) { ClickAt(Centre(square)); }
    void ClickAt(QPoint at);
    // The user, playing White, drags a piece; gives the position after the computer's answer,
    // or nothing when no answer came.
    std::string PlayAndAwaitTheAnswer(const std::string& before, const char* from, const char* to);
    QPoint Centre(const char* square) const;

    QImage Shot(const QString& name);
    std::string ReadBoard(const QImage& screen) const;
    // Polls the screen until the board shows a position that passes the test and holds still
    // (a sliding piece has landed); the last screen is kept under the given name.
    std::string WaitForBoard(const std::function<bool(const std::string&)>& wanted, int timeoutMs,
                             const QString& name);

    X11Session X;
    // Variables of the game's own besides the session's, set before SetUp starts it.
    QProcessEnvironment GameEnvironment;
    QProcess Game;
    BoardReader Reader{Settings().PieceSet};
    QString MainWindow;
    QPoint Board;
    bool Turned = false;

private:
    int Shots = 0;
};

// The position after a move from one square to another, as the board shows it.
std::string Moved(std::string position, const char* from, const char* to);
// Exactly one piece of the given side left one square for another, empty or the other side's.
bool IsOneMoveOf(bool white, const std::string& before, const std::string& after);
// The square where a move read off the board arrived, such as "e5".
QString ArrivalOf(const std::string& before, const std::string& after);
// The SAN of Black's first answer, read off the board: from the start position it captures
// nothing, checks nothing and needs no square of departure.
QString FirstAnswerInSan(const std::string& before, const std::string& after);
