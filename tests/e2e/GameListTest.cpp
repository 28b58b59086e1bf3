/*
 * Starts the game on a file of three games and checks that filtering the list by typing opens the
 * right one. The fixture's own start comes first, so that run is closed before the process is used
 * again.
 */
#include "GameWindow.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using GameListTest = GameWindowTest;

// A file of several games named at start offers their list; typing filters it and Return opens
// the game found, with the user on its side to move.
TEST_F(GameListTest, AFileOfThreeGamesOffersItsListAndOpensTheGameFound) {
    // SetUp has already started the game, and the same QProcess can't start a second run while the
    // first is alive.
    Keys("alt+F4");
    ASSERT_TRUE(Game.waitForFinished(10000));

    QTemporaryDir folder;
    QFile file(folder.filePath("openings.pgn"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Event \"Spanish\"]\n\n1. e4 e5 2. Nf3 Nc6 3. Bb5 *\n\n"
               "[Event \"Nimzo-Indian\"]\n\n1. d4 Nf6 2. c4 e6 3. Nc3 Bb4 *\n\n"
               "[Event \"Sicilian\"]\n\n1. e4 c5 *\n");
    file.close();
    // Launch isn't used here, since it goes straight on to the board while this start shows the
    // list first.
    ASSERT_TRUE(X.StartGame(Game, Settings().Game, {}, {file.fileName()}));
    const auto list = X.WaitForWindow("^Open Game$", 15000);
    ASSERT_TRUE(list) << "no list of the file's games";
    Shot("game-list");
    ASSERT_TRUE(Xdotool({"windowfocus", "--sync", *list}));
    ASSERT_TRUE(Xdotool({"type", "--delay", "80", "Nimzo"}));
    ASSERT_TRUE(Xdotool({"key", "Return"}));
    ASSERT_TRUE(X.WaitForNoWindow("^Open Game$", 5000));

    std::string nimzo = Start;
    for (auto [from, to] : {std::pair{"d2", "d4"},
                            {"g8", "f6"},
                            {"c2", "c4"},
                            {"e7", "e6"},
                            {"b1", "c3"},
                            {"f8", "b4"}})
        nimzo = Moved(nimzo, from, to);
    // The new process has a new window, so the window and board found in SetUp no longer hold.
    FindBoard();
    EXPECT_EQ(WaitForBoard([&](const std::string& now) { return now == nimzo; }, 5000, "opened"),
              nimzo);
}

} // namespace
