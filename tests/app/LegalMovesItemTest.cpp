/*
 * Ties the menu item for legal moves to the board's setting, first within one window, then across
 * two windows that share a settings file in a temporary folder.
 */
#include "AppFixture.h"
#include "GameKeeper.h"

#include <QSettings>
#include <QTemporaryDir>

namespace {

using LegalMovesItemTest = MainWindowFixture;

// The View menu's item turns the board's target marks off and on, its check mark following.
TEST_F(LegalMovesItemTest, ShowLegalMovesFollowsTheViewMenuItem) {
    QAction& item = Item("ShowLegalMoves1");
    EXPECT_TRUE(item.isChecked());
    EXPECT_TRUE(Board().ShowLegalMoves());
    for (const bool expected : {false, true}) {
        item.trigger();
        EXPECT_EQ(item.isChecked(), expected);
        EXPECT_EQ(Board().ShowLegalMoves(), expected);
    }
}

TEST_F(LegalMovesItemTest, TheChoiceIsKeptForTheNextRun) {
    QTemporaryDir folder;
    const auto resume = [&](TFMain& window) {
        window.Resume(
            std::make_unique<QSettings>(folder.filePath("kortalo.conf"), QSettings::IniFormat),
            std::make_unique<TGameKeeper>(folder.filePath("unfinished-game.pgn")));
    };
    // False comes first: the item starts out checked, so only a stored false shows that the choice
    // was read back. True must then replace the false left in the same file.
    for (const bool chosen : {false, true}) {
        {
            // This window is gone before the next one resumes, as between two runs.
            TFMain before;
            resume(before);
            before.findChild<QAction*>("ShowLegalMoves1")->setChecked(chosen);
        }
        TFMain after;
        resume(after);
        EXPECT_EQ(after.findChild<QAction*>("ShowLegalMoves1")->isChecked(), chosen);
        EXPECT_EQ(after.findChild<TChessBrd*>("ChessBrd1")->ShowLegalMoves(), chosen);
    }
}

} // namespace
