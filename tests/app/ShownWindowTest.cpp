#include "AppFixture.h"
#include "ModalCloser.h"

#include <QApplication>
#include <QtTest/QTest>

namespace {

const char* const Start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

class ShownWindowTest : public MainWindowFixture {
protected:
    void ShowAndSettle() {
        Window.show();
        Window.activateWindow();
        Settle();
    }
    // Lets pending dialogs open and close and the focus come back to the window.
    void Settle() {
        QTest::qWait(50);
        ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 2000));
        Window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(&Window, key, modifiers);
        Settle();
    }

    ModalCloser Closer;
};

} // namespace

TEST_F(ShownWindowTest, AboutOpensOnceAtStartAndNotWhenADialogHandsTheFocusBack) {
    ShowAndSettle();
    EXPECT_EQ(Closer.Seen, QStringList{"TFAbout"});
    Press(Qt::Key_F1);
    EXPECT_EQ(Closer.Seen, (QStringList{"TFAbout", "TFHelp"}));
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_F1);
    EXPECT_EQ(Closer.Seen, (QStringList{"TFAbout", "TFHelp", "TFAbout", "TFHelp"}));
}

// The take-back shortcut must not trust an enabling that the menu left behind when it last
// opened: it acts exactly when the menu, opened now, would offer the command.
TEST_F(ShownWindowTest, CtrlBActsExactlyWhenMoveBackwardWouldBeOffered) {
    SetUpPosition(Start);
    ShowAndSettle();
    ASSERT_FALSE(MoveBackwardOffered());
    Play({"e2e4", "e7e5"});
    Press(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(Board().Position(), StartPlacement);

    Play({"e2e4", "e7e5"});
    ASSERT_TRUE(MoveBackwardOffered());
    Play({"f1c4", "b8c6", "d1h5", "g8f6", "h5f7"});
    const std::string mate = Board().Position();
    Press(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(Board().Position(), mate);
    EXPECT_EQ(Panel("MsgBox").text(), "Mate!");
}
