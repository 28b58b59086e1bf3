#include "AccessibleEvents.h"
#include "AccessibleGameWindow.h"

namespace {

// The game read over AT-SPI, as a screen reader reads it, while the real mouse plays.
class ScreenReaderTest : public AccessibleGameWindowTest {
protected:
    AccessibleNode WaitForBoard(const QString& description) {
        return WaitFor("board saying \"" + description.toStdString() + "\"",
                       [&](const AccessibleNode& node) {
                           return node.Name == "Chess board" && node.Description == description;
                       });
    }
    // A status panel, known by its description, showing the text.
    AccessibleNode WaitForPanel(const QString& panel, const QString& text) {
        return WaitFor(panel.toStdString() + " panel showing \"" + text.toStdString() + "\"",
                       [&](const AccessibleNode& node) {
                           return node.Description == panel && node.Name == text;
                       });
    }
};

// A screen reader finds the board by its name and hears whose move it is; both status panels
// read as their texts; after a move with the real mouse and the computer's answer, the board
// announces its new description, which names that answer in SAN.
TEST_F(ScreenReaderTest, ReadsTheBoardItsLastMoveAndTheStatusPanels) {
    const AccessibleNode board = WaitForBoard("White to move");
    EXPECT_EQ(board.Role, "canvas");
    EXPECT_TRUE(board.States.contains("showing")) << board.States.join(' ').toStdString();
    WaitForPanel("Turn", "White plays");

    Drag("e2", "e5");
    WaitForPanel("Message", "Illegal Move!");

    AccessibleEvents events(Bus, Application);
    ASSERT_TRUE(events.IsListening()) << events.Why().toStdString();
    const std::string moved = Moved(Start, "e2", "e4");
    const std::string answered = PlayAndAwaitTheAnswer(Start, "e2", "e4");
    ASSERT_FALSE(answered.empty());
    const QString told = "White to move. Last move: 1... " + FirstAnswerInSan(moved, answered);
    QString heard;
    EXPECT_TRUE(events.WaitFor(
        [&](const AccessibleChange& change) {
            return change.Event.endsWith("accessible-description") &&
                   change.Object.Name == "Chess board" && change.Object.Description == told;
        },
        30000, heard))
        << "the board did not announce \"" << told.toStdString() << "\"; heard:\n"
        << heard.toStdString();
    WaitForBoard(told);
    WaitForPanel("Turn", "White plays");
    WaitForPanel("Message", "");
}

} // namespace
