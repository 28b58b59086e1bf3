#pragma once

// A board shown inside a window, as the main window holds it, driven by simulated mouse
// events, with the path of the drag image recorded.

#include "ChessBrd/ChessBrd.h"
#include "platform/DragImage.h"

#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

class HostedBoard : public testing::Test {
protected:
    static constexpr QPoint BoardPlace{30, 20};
    static constexpr int Origin = 24;
    static constexpr int Cell = 40;

    HostedBoard() {
        Host.resize(560, 460);
        Board = new TChessBrd(&Host);
        Board->move(BoardPlace);
        Host.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Host));
        QCoreApplication::processEvents();
        TDragImage::MoveTrace = [this](QPoint at) { Trace.push_back(at); };
    }
    ~HostedBoard() override { TDragImage::MoveTrace = nullptr; }

    // Board pixels of a square of the board as it stands at first, White at the bottom.
    static QPoint CellTopLeft(Square square) {
        return QPoint(Origin + (square - 1) % 8 * Cell, Origin + (square - 1) / 8 * Cell);
    }
    static QPoint CellCentre(Square square) {
        return CellTopLeft(square) + QPoint(Cell / 2, Cell / 2);
    }
    // A board point in the window that holds the board.
    static QPoint InHost(QPoint boardPoint) { return boardPoint + BoardPlace; }
    // A point of the window right of the board.
    static QPoint BesideTheBoard() { return QPoint(500, 200) - BoardPlace; }

    void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(Board, button, {}, at);
    }
    void MoveHeld(QPoint at) { QTest::mouseMove(Board, at); }
    void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseRelease(Board, button, {}, at);
    }
    // A move with no button held, which the test library cannot send to a widget directly.
    void Hover(QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, Board->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(Board, &move);
    }
    // Press, two moves and a release, as a hand drags.
    void Drag(QPoint from, QPoint to) {
        Press(from);
        MoveHeld((from + to) / 2);
        MoveHeld(to);
        Release(to);
    }

    QWidget* DragImageWidget() const { return Host.findChild<QWidget*>("DragImage"); }
    std::string Placement() const {
        return std::string(Board->BoardSlots().begin() + 1, Board->BoardSlots().begin() + 65);
    }

    QWidget Host;
    TChessBrd* Board = nullptr;
    std::vector<QPoint> Trace;
};
