/*
 * Tests how a piece slides when a move is made by a call, and the tick arithmetic that times it.
 * Each position of the drag image is appended to Trace, and MakeMove returns only when the slide
 * is over, so a test clears Trace, makes one move and compares at once. With squares of 40 pixels
 * and both ends counted, a straight slide over n squares leaves 40n + 1 points.
 */
#include "HostedBoard.h"
#include "platform/TickCount.h"

#include <chrono>
#include <thread>
#include <utility>

namespace {

TEST(TickCount, ElapsedMillisecondsSpanTheWrapOfTheCounter) {
    // From 0xFFFFFFF0 there are 16 ticks to the wrap and 16 more to 0x10, which unsigned 32-bit
    // subtraction gives as 0x20.
    EXPECT_EQ(TicksBetween(0xFFFFFFF0u, 0x10u), 0x20u);
    EXPECT_EQ(TicksBetween(7, 7), 0u);
    const std::uint32_t start = GetTickCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const std::uint32_t elapsed = TicksBetween(start, GetTickCount());
    EXPECT_GE(elapsed, 20u);
    EXPECT_LT(elapsed, 5000u);
}

// Every pixel from one point to another along a row, a column or a diagonal, both included.
std::vector<QPoint> Walk(QPoint from, QPoint to) {
    // Each coordinate steps by -1, 0 or 1. Two points that share no row, column or diagonal would
    // make the loop miss `to` and never end.
    const QPoint step((to.x() > from.x()) - (to.x() < from.x()),
                      (to.y() > from.y()) - (to.y() < from.y()));
    std::vector<QPoint> path{from};
    while (path.back() != to)
        path.push_back(path.back() + step);
    return path;
}

std::vector<QPoint> Joined(std::vector<QPoint> first, const std::vector<QPoint>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

class AnimationTest : public HostedBoard {
protected:
    // The top-left corner of a square's cell in the window that holds the board.
    static QPoint Corner(Square square) { return InHost(CellTopLeft(square)); }
};

TEST_F(AnimationTest, PieceSlidesPixelByPixelAlongItsPath) {
    struct Case {
        const char* what;
        std::vector<std::pair<Square, Square>> before;
        Square from, to;
        std::vector<QPoint> path;
    };
    // The knight's path bends here, 40 pixels across and then 80 up. Both walks include this
    // point, so the expected trace holds it twice: 41 + 81 = 122 points.
    const QPoint knightTurn(Corner(F3).x(), Corner(G1).y());
    const Case cases[] = {
        {"one square up", {}, E2, E3, Walk(Corner(E2), Corner(E3))},
        {"knight, across first",
         {},
         G1,
         F3,
         Joined(Walk(Corner(G1), knightTurn), Walk(knightTurn, Corner(F3)))},
        {"bishop on the diagonal", {{D2, D3}, {A7, A6}}, C1, H6, Walk(Corner(C1), Corner(H6))},
    };
    ASSERT_EQ(cases[0].path.size(), 41u);
    std::vector<QPoint> shownAt;
    // A missing or hidden image is noted as (-1, -1), so a step that was reported but not shown
    // fails the comparison with the path.
    TDragImage::MoveTrace = [&](QPoint at) {
        Trace.push_back(at);
        const QWidget* image = DragImageWidget();
        shownAt.push_back(image && image->isVisible() ? image->pos() : QPoint(-1, -1));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Board->NewGame();
        for (const auto& [from, to] : c.before)
            ASSERT_TRUE(Board->MakeMove(from, to));
        // The preparing moves slide too, so their points are dropped first. Here d2d3 opens the
        // bishop's diagonal and a7a6 gives the turn back to White.
        Trace.clear();
        shownAt.clear();

        ASSERT_TRUE(Board->MakeMove(c.from, c.to));

        EXPECT_EQ(Trace, c.path);
        EXPECT_EQ(shownAt, c.path);
        EXPECT_EQ(DragImageWidget(), nullptr);
    }
}

TEST_F(AnimationTest, EveryStepLastsLongerThanTheDelay) {
    const int delay = 10;
    Board->SetAnimationDelay(delay);
    const std::uint32_t start = GetTickCount();
    ASSERT_TRUE(Board->MakeMove(E2, E3));
    const std::uint32_t elapsed = TicksBetween(start, GetTickCount());
    ASSERT_EQ(Trace.size(), 41u);
    // 41 steps of at least 11 ms each make 451 ms.
    EXPECT_GE(elapsed, 41u * (delay + 1));
}

TEST_F(AnimationTest, OnlyTheMoveJustDroppedGoesUnanimated) {
    // Three pixels off the centre is still inside e4. Had the dropped pawn slid as well, its
    // points would follow those of the drag.
    Drag(CellCentre(E2), CellCentre(E4) + QPoint(3, 3));
    ASSERT_EQ(Board->BoardSlots()[E4], 'P');
    EXPECT_EQ(Trace.size(), 3u); // the drag's two moves and its release

    Trace.clear();
    ASSERT_TRUE(Board->MakeMove(E7, E5));
    EXPECT_EQ(Trace.size(), 81u);

    Trace.clear();
    Board->SetAnimateMoves(false);
    ASSERT_TRUE(Board->MakeMove(G1, F3));
    EXPECT_TRUE(Trace.empty());
}

TEST_F(AnimationTest, MoveArrivingDuringADragEndsItsImageWithoutSliding) {
    Press(CellCentre(G1));
    MoveHeld(CellCentre(G1) - QPoint(0, 30));
    ASSERT_NE(DragImageWidget(), nullptr);
    ASSERT_EQ(Trace.size(), 1u);

    ASSERT_TRUE(Board->MakeMove(E2, E4));
    EXPECT_EQ(Trace.size(), 1u);
    EXPECT_EQ(DragImageWidget(), nullptr);

    // The button is still held, so moving on brings an image back; the drop then leaves the knight
    // on g1, with Black to move.
    MoveHeld(CellCentre(F3));
    EXPECT_NE(DragImageWidget(), nullptr);
    EXPECT_EQ(Trace.size(), 2u);
    Release(CellCentre(F3));
    EXPECT_EQ(Board->BoardSlots()[G1], 'N');
    EXPECT_EQ(DragImageWidget(), nullptr);
}

} // namespace
