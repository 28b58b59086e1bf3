#include "MoveList.h"

#include "AppFixture.h"
#include "ChessBrd/model/Fen.h"
#include "GameKeeper.h"
#include "ModalCloser.h"
#include "support/Pump.h"

#include <QAccessible>
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <optional>

namespace {

class MoveListTest : public MainWindowFixture {
protected:
    TMoveList& List() { return Find<TMoveList>("MoveList"); }
    Ply Shown() { return PlyOf(Board().ShownMove(), Board().ShownWhite()); }
    Ply Last() { return PlyOf(Board().LastMove(), Board().LastWhite()); }
    // The list catches up with the game once the window thread is idle.
    void Idle() { QCoreApplication::processEvents(); }
    int RowCount() {
        Idle();
        return List().model()->rowCount();
    }
    QString Row(int row) {
        Idle();
        return List().model()->index(row, 0).data().toString();
    }
    std::optional<int> SelectedRow() {
        Idle();
        const QModelIndexList rows = List().selectionModel()->selectedRows();
        return rows.size() == 1 ? std::optional(rows[0].row()) : std::nullopt;
    }
    void Click(int row) {
        Idle();
        const QRect item = List().visualRect(List().model()->index(row, 0));
        ASSERT_TRUE(item.isValid()) << row;
        QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, item.center());
    }
    void Press(Qt::Key key) { QTest::keyClick(&List(), key); }
    void DropAndAwaitTheAnswer(const std::string& move) {
        ASSERT_TRUE(Board().MoveFromDrop(SquareFromName(move.substr(0, 2)),
                                         SquareFromName(move.substr(2, 2))))
            << move;
        ASSERT_TRUE(PumpUntil([&] { return Board().WhiteToMove() && !Board().Thinking(); }));
    }
    // The computer plays Black at the lowest level, as quickly as it can.
    void PlayTwoPairs() {
        Item("NewGame1").trigger();
        Item("VeryEasy1").trigger();
        DropAndAwaitTheAnswer("e2e4");
        DropAndAwaitTheAnswer("d2d4");
    }
    // The About dialog that greets the first start closes, and the window is active again.
    void ShowAndActivate(ModalCloser&) {
        Window.show();
        QTest::qWait(50);
        ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 3000));
        Window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    }
};

} // namespace

TEST_F(MoveListTest, StandsBesideTheBoardAndSelectsTheMoveThatLedToThePosition) {
    QWidget& area = Find<QWidget>("MoveListArea");
    EXPECT_EQ(List().parentWidget(), &area);
    EXPECT_GE(area.geometry().left(), Board().geometry().right());
    EXPECT_EQ(RowCount(), 0);
    EXPECT_EQ(SelectedRow(), std::nullopt);

    SetUpPosition(StartFen);
    Play({"f2f3", "e7e5", "g2g4", "d8h4"});
    EXPECT_EQ(Row(0), "1. f3");
    EXPECT_EQ(Row(3), "2... Qh4#");
    EXPECT_EQ(Row(4), "0-1");
    EXPECT_EQ(SelectedRow(), 3);
    ASSERT_TRUE(Board().GoToPosition(2, true));
    EXPECT_EQ(SelectedRow(), 1);
}

// A click and the keys show the positions of the record; the record stays as it was, and
// neither goes beyond its ends.
TEST_F(MoveListTest, AClickAndTheKeysShowThePositionsOfTheGame) {
    SetUpPosition(StartFen);
    Play({"e2e4", "e7e5", "g1f3", "b8c6"});
    const Ply first = PlyOf(1, true);
    const struct {
        const char* Name;
        std::function<void()> Act;
        Ply Shown;
        std::optional<int> Selected;
        const char* Side;
    } steps[] = {
        {"click 1... e5", [&] { Click(1); }, first + 2, 1, "White plays"},
        {"Left", [&] { Press(Qt::Key_Left); }, first + 1, 0, "Black plays"},
        {"Left to the first position", [&] { Press(Qt::Key_Left); }, first, std::nullopt,
         "White plays"},
        {"Left stays there", [&] { Press(Qt::Key_Left); }, first, std::nullopt, "White plays"},
        {"Right", [&] { Press(Qt::Key_Right); }, first + 1, 0, "Black plays"},
        {"End", [&] { Press(Qt::Key_End); }, first + 4, 3, "White plays"},
        {"Right stays there", [&] { Press(Qt::Key_Right); }, first + 4, 3, "White plays"},
        {"Home", [&] { Press(Qt::Key_Home); }, first, std::nullopt, "White plays"},
        {"Down", [&] { Press(Qt::Key_Down); }, first + 1, 0, "Black plays"},
        {"click 2. Nf3", [&] { Click(2); }, first + 3, 2, "Black plays"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Name);
        step.Act();
        EXPECT_EQ(Shown(), step.Shown);
        EXPECT_EQ(SelectedRow(), step.Selected);
        EXPECT_EQ(Panel("PlayBox").text(), step.Side);
        EXPECT_EQ(Last(), first + 4);
        EXPECT_EQ(RowCount(), 4);
    }
}

// While an earlier position is on show the computer waits, even where it is to move; a move
// made there replaces the rest of the record, and the computer answers it. Back at the last
// position the computer goes on.
TEST_F(MoveListTest, TheComputerWaitsWhileAnEarlierPositionIsShownAndAMoveThereGoesOn) {
    PlayTwoPairs();
    const Ply last = Last();
    const QString answer = Row(1);

    Click(0);
    ASSERT_FALSE(Board().WhiteToMove());
    PumpFor(300);
    EXPECT_FALSE(Board().Thinking());
    EXPECT_EQ(Shown(), PlyOf(1, false));
    EXPECT_EQ(Last(), last);

    Press(Qt::Key_Right);
    ASSERT_EQ(Shown(), PlyOf(2, true));
    DropAndAwaitTheAnswer("g1f3");
    EXPECT_EQ(Last(), PlyOf(3, true));
    EXPECT_EQ(Shown(), Last());
    ASSERT_EQ(RowCount(), 4);
    EXPECT_EQ(Row(0), "1. e4");
    EXPECT_EQ(Row(1), answer);
    EXPECT_EQ(Row(2), "2. Nf3");
    EXPECT_EQ(SelectedRow(), 3);

    // The computer's turn left while it thinks is taken up again at the last position.
    Item("VeryDifficult1").trigger();
    ASSERT_TRUE(Board().MoveFromDrop(D2, D4));
    ASSERT_TRUE(PumpUntil([&] { return Board().Thinking(); }));
    Press(Qt::Key_Left);
    EXPECT_FALSE(Board().Thinking());
    Item("VeryEasy1").trigger();
    Press(Qt::Key_End);
    EXPECT_TRUE(PumpUntil([&] { return Board().WhiteToMove() && !Board().Thinking(); }));
    EXPECT_EQ(Last(), PlyOf(4, true));
}

// The board takes no focus, so the list's keys work while the user plays on the board.
TEST_F(MoveListTest, TheKeysWorkAfterAClickOnTheBoard) {
    ModalCloser closer;
    ShowAndActivate(closer);
    SetUpPosition(StartFen);
    Play({"e2e4", "e7e5"});
    QTest::mouseClick(&Board(), Qt::LeftButton, {}, Board().rect().center());
    ASSERT_EQ(QApplication::focusWidget(), &List());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    EXPECT_EQ(Shown(), PlyOf(1, true));
}

TEST_F(MoveListTest, AssistiveTechnologyReadsTheMovesOneByOne) {
    SetUpPosition(StartFen);
    Play({"f2f3", "e7e5", "g2g4", "d8h4"});
    Idle();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&List());
    ASSERT_NE(list, nullptr);
    QAccessibleTableInterface* table = list->tableInterface();
    ASSERT_NE(table, nullptr);
    QStringList read;
    for (int row = 0; row < table->rowCount(); ++row)
        read << table->cellAt(row, 0)->text(QAccessible::Name);
    EXPECT_EQ(read, QStringList({"1. f3", "1... e5", "2. g4", "2... Qh4#", "0-1"}));
    EXPECT_FALSE(list->text(QAccessible::Name).isEmpty());
}

// Shown by default; the choice is kept for the next run.
TEST_F(MoveListTest, TheViewMenuShowsAndHidesTheListAndTheNextRunKeepsIt) {
    QTemporaryDir folder;
    const auto resume = [&](TFMain& window) {
        window.Resume(
            std::make_unique<QSettings>(folder.filePath("kortalo.conf"), QSettings::IniFormat),
            std::make_unique<TGameKeeper>(folder.filePath("unfinished-game.pgn")));
    };
    for (const bool shown : {false, true}) {
        TFMain before;
        resume(before);
        QAction& item = *before.findChild<QAction*>("MoveList1");
        EXPECT_TRUE(item.isChecked() != shown) << "as the last run left it";
        item.trigger();
        auto& area = *before.findChild<QWidget*>("MoveListArea");
        EXPECT_EQ(area.isHidden(), !shown);

        TFMain after;
        resume(after);
        EXPECT_EQ(after.findChild<QAction*>("MoveList1")->isChecked(), shown);
        EXPECT_EQ(after.findChild<QWidget*>("MoveListArea")->isHidden(), !shown);
    }
}
