#include "AppFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>

using FlipBoardTest = MainWindowFixture;

// Flip Board turns the board either way; a new game, as either side, and an opened game put the
// user's side at the bottom again.
TEST_F(FlipBoardTest, TurnsTheBoardUntilANewGameSeatsTheUserAtTheBottom) {
    QTemporaryDir folder;
    QFile file(folder.filePath("game.pgn"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1. e4 e5 *\n");
    file.close();
    Item("VeryEasy1").trigger();
    // An empty command is Flip Board, which turns the same game.
    const std::function<void()> flip;
    const struct {
        const char* Name;
        std::function<void()> Act;
        bool WhiteOnTop;
    } steps[] = {
        {"flip", flip, true},
        {"flip back", flip, false},
        {"flip again", flip, true},
        {"new game", [&] { Item("NewGame1").trigger(); }, false},
        {"new game as Black", [&] { Item("NewGameAsBlack1").trigger(); }, true},
        {"flip as Black", flip, false},
        {"new game as Black again", [&] { Item("NewGameAsBlack1").trigger(); }, true},
        {"open a game with White to move",
         [&] { ASSERT_TRUE(Window.OpenGameFile(file.fileName())); }, false},
        {"flip the opened game", flip, true},
        {"open it again", [&] { ASSERT_TRUE(Window.OpenGameFile(file.fileName())); }, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Name);
        const std::string position = Board().Position();
        if (step.Act) {
            step.Act();
        } else {
            Item("FlipBoard1").trigger();
            EXPECT_EQ(Board().Position(), position);
        }
        EXPECT_EQ(Board().WhiteOnTop(), step.WhiteOnTop);
    }
}
