#include "AppFixture.h"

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

} // namespace
