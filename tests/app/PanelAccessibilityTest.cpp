/*
 * Plays a short game in the main window and compares what Qt's accessibility interface reports for
 * two status labels with their visible text.
 */
#include "AppFixture.h"

#include <QAccessible>

namespace {

using PanelAccessibilityTest = MainWindowFixture;

// Qt caches and owns the interface it returns, so nothing is deleted here.
std::string AccessibleText(QLabel& panel, QAccessible::Text text) {
    return QAccessible::queryAccessibleInterface(&panel)->text(text).toStdString();
}

// A screen reader reads each status panel as the text it shows, described by what it is for.
TEST_F(PanelAccessibilityTest, EachPanelReadsAsItsText) {
    SetUpPosition("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    // Three half-moves leave Black to move, one move short of mate.
    Play({"f2f3", "e7e5", "g2g4"});
    const struct {
        const char* panel;
        const char* description;
    } panels[] = {{"MsgBox", "Message"}, {"PlayBox", "Turn"}};
    for (const auto& [name, description] : panels) {
        QLabel& panel = Panel(name);
        EXPECT_EQ(AccessibleText(panel, QAccessible::Description), description) << name;
        EXPECT_EQ(AccessibleText(panel, QAccessible::Name), panel.text().toStdString()) << name;
    }
    // A literal is needed too, since the comparison in the loop would also pass if both texts were
    // empty.
    EXPECT_EQ(AccessibleText(Panel("PlayBox"), QAccessible::Name), "Black plays");
    // The queen on h4 mates, so the name must follow text that changed after the first query.
    Play({"d8h4"});
    EXPECT_EQ(AccessibleText(Panel("MsgBox"), QAccessible::Name), "Mate!");
}

} // namespace
