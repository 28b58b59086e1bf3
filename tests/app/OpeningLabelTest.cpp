#include "OpeningLabel.h"

#include "AppFixture.h"

#include <QAccessible>
#include <QCoreApplication>

namespace {

// The name of the opening under the move list follows the position on show, and a screen
// reader reads it.
class OpeningLabelTest : public MainWindowFixture {
protected:
    TOpeningLabel& Label() { return Find<TOpeningLabel>("OpeningLabel"); }
    // The label catches up with the game once the window thread is idle.
    QString Shown() {
        QCoreApplication::processEvents();
        return Label().text();
    }
    QString Described() {
        QCoreApplication::processEvents();
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&Label());
        return read->text(QAccessible::Name) + " | " + read->text(QAccessible::Description);
    }
};

TEST_F(OpeningLabelTest, NamesTheOpeningOfThePositionOnShow) {
    SetUpPosition("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -");
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(Described(), "Opening | No named opening");
    Play({"e2e4", "c7c5", "g1f3", "d7d6", "d2d4", "c5d4", "f3d4", "g8f6", "b1c3", "a7a6", "c1e3"});
    EXPECT_EQ(Shown(), "B90 Sicilian Defense: Najdorf Variation, English Attack");
    EXPECT_EQ(Described(), "Opening | B90 Sicilian Defense: Najdorf Variation, English Attack");
    // Moves out of the book keep the name; an earlier position shows its own.
    Play({"h7h6"});
    EXPECT_EQ(Shown(), "B90 Sicilian Defense: Najdorf Variation, English Attack");
    ASSERT_TRUE(Board().GoToPosition(2, true));
    EXPECT_EQ(Shown(), "B20 Sicilian Defense");
    EXPECT_TRUE(Label().isVisibleTo(&Window));
}

} // namespace
