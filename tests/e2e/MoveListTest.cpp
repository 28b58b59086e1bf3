#include "AccessibleGameWindow.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>

namespace {

const QString List = "Moves";

QString Exactly(const QString& name) {
    return QRegularExpression::escape(name);
}

// A move of the computer's answer by its number: its SAN ends on the square it went to, with
// a check's sign if any.
QString AnswerPattern(int number, const std::string& before, const std::string& after) {
    return QString("%1\\.\\.\\. \\S*%2[+#]?").arg(number).arg(ArrivalOf(before, after));
}

// The items read as the patterns, one each in their order, and the item at `selected` alone is
// selected.
bool ReadsAs(const std::vector<AccessibleNode>& items, const QStringList& patterns, int selected) {
    if (int(items.size()) != patterns.size())
        return false;
    for (int row = 0; row < patterns.size(); ++row) {
        const QRegularExpression pattern(QRegularExpression::anchoredPattern(patterns[row]));
        if (items[row].Role != "list item" || !pattern.match(items[row].Name).hasMatch() ||
            items[row].States.contains("selected") != (row == selected))
            return false;
    }
    return true;
}

// The move list read as a screen reader reads it, while the real mouse and keys play and pick
// moves.
class MoveListTest : public AccessibleGameWindowTest {
protected:
    // 1. e4 and 2. d4, each answered by the computer: no first answer of Black stands in the
    // way of d4 or gives check.
    void PlayTwoMoves() {
        AfterFirst = PlayAndAwaitTheAnswer(Start, "e2", "e4");
        ASSERT_FALSE(AfterFirst.empty());
        AfterSecond = PlayAndAwaitTheAnswer(AfterFirst, "d2", "d4");
        ASSERT_FALSE(AfterSecond.empty());
        TwoMoves = {Exactly("1. e4"),
                    Exactly("1... " + FirstAnswerInSan(Moved(Start, "e2", "e4"), AfterFirst)),
                    Exactly("2. d4"), AnswerPattern(2, Moved(AfterFirst, "d2", "d4"), AfterSecond)};
    }

    std::vector<AccessibleNode> WaitForMoves(const QStringList& patterns, int selected) {
        return WaitForList(List,
                           QString("move list [%1] with row %2 selected")
                               .arg(patterns.join(", "))
                               .arg(selected)
                               .toStdString(),
                           [&](const auto& items) { return ReadsAs(items, patterns, selected); });
    }

    std::string WaitToShow(const std::string& position, const QString& name) {
        return WaitForBoard([&](const std::string& now) { return now == position; }, 10000, name);
    }

    // The board shows the position all the time it is read, for that long.
    bool KeepsShowing(const std::string& position, int timeMs) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeMs) {
            if (ReadBoard(X.Screenshot(Settings().Artifacts + "/polling.png")) != position)
                return false;
            QThread::msleep(150);
        }
        return true;
    }

    std::string AfterFirst;
    std::string AfterSecond;
    QStringList TwoMoves;
};

// After moves made with the mouse, the list reads them in SAN in their order, the last one
// selected. Move Backward shows the position before the last pair, selected in the list, Move
// Forward brings the last one back, and the list's Home and End show the first and the last.
TEST_F(MoveListTest, ReadsTheMovesAndFollowsMoveBackwardAndForward) {
    PlayTwoMoves();
    WaitForMoves(TwoMoves, 3);

    Keys("ctrl+b");
    EXPECT_EQ(WaitToShow(AfterFirst, "moved-backward"), AfterFirst);
    WaitForMoves(TwoMoves, 1);

    Keys("ctrl+f");
    EXPECT_EQ(WaitToShow(AfterSecond, "moved-forward"), AfterSecond);
    WaitForMoves(TwoMoves, 3);

    Keys("Home");
    EXPECT_EQ(WaitToShow(Start, "home"), Start);
    Keys("End");
    EXPECT_EQ(WaitToShow(AfterSecond, "end"), AfterSecond);
}

// A click on an earlier move shows the position after it, and the computer, although it is to
// move there, waits. A move made at an earlier position replaces the rest of the record, and
// the computer answers it.
TEST_F(MoveListTest, PlayingFromAnEarlierMoveReplacesTheRest) {
    PlayTwoMoves();
    const std::vector<AccessibleNode> items = WaitForMoves(TwoMoves, 3);
    ASSERT_EQ(items.size(), 4u);

    ClickAt(items[2].Extents.center());
    const std::string afterD4 = Moved(AfterFirst, "d2", "d4");
    ASSERT_EQ(WaitToShow(afterD4, "d4-chosen"), afterD4);
    EXPECT_TRUE(KeepsShowing(afterD4, 2500)) << "the computer moved at an earlier position";
    WaitForMoves(TwoMoves, 2);

    ClickAt(items[1].Extents.center());
    ASSERT_EQ(WaitToShow(AfterFirst, "answer-chosen"), AfterFirst);
    const std::string answered = PlayAndAwaitTheAnswer(AfterFirst, "g1", "f3");
    ASSERT_FALSE(answered.empty());
    WaitForMoves({TwoMoves[0], TwoMoves[1], Exactly("2. Nf3"),
                  AnswerPattern(2, Moved(AfterFirst, "g1", "f3"), answered)},
                 3);
}

} // namespace
