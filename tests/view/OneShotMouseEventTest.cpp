/*
 * Checks that a handler which empties its own event slot while it runs is called once and no more.
 * A table pairs each mouse event with an installer and a gesture; the test walks it, installs the
 * handler, performs the gesture and compares the names recorded. Every gesture has two rounds, so
 * a handler left in its slot would be recorded twice.
 */
#include "HostedBoard.h"
#include "support/OneShotHandler.h"

#include <string>
#include <vector>

namespace {

enum class Gesture { Clicks, DoubleClicks, Hovers, LegalDrags, DragsOffTheBoard };

struct OneShot {
    const char* Event;
    OneShotInstaller Install;
    Gesture Made; // fires the event more than once
};

// clang-format off
const OneShot OneShots[] = {
    {"OnMouseDown", InstallOneShot<&TChessBrd::OnMouseDown>, Gesture::Clicks},
    {"OnMouseUp", InstallOneShot<&TChessBrd::OnMouseUp>, Gesture::Clicks},
    {"OnClick", InstallOneShot<&TChessBrd::OnClick>, Gesture::Clicks},
    {"OnDblClick", InstallOneShot<&TChessBrd::OnDblClick>, Gesture::DoubleClicks},
    {"OnMouseMove", InstallOneShot<&TChessBrd::OnMouseMove>, Gesture::Hovers},
    {"OnStartDrag", InstallOneShot<&TChessBrd::OnStartDrag>, Gesture::LegalDrags},
    {"OnDragOver", InstallOneShot<&TChessBrd::OnDragOver>, Gesture::LegalDrags},
    {"OnDragDrop", InstallOneShot<&TChessBrd::OnDragDrop>, Gesture::LegalDrags},
    {"OnEndDrag", InstallOneShot<&TChessBrd::OnEndDrag>, Gesture::LegalDrags},
    {"OnIllegalMove", InstallOneShot<&TChessBrd::OnIllegalMove>, Gesture::DragsOffTheBoard},
};
// clang-format on

class OneShotMouseEventTest : public HostedBoard {
protected:
    void Perform(Gesture gesture) {
        switch (gesture) {
        case Gesture::Clicks:
            for (int i = 0; i < 2; ++i) {
                Press(CellCentre(E4));
                Release(CellCentre(E4));
            }
            break;
        case Gesture::DoubleClicks:
            for (int i = 0; i < 2; ++i)
                QTest::mouseDClick(Board, Qt::LeftButton, {}, CellCentre(E4));
            break;
        case Gesture::Hovers:
            Hover(CellCentre(E4));
            Hover(CellCentre(E5));
            break;
        case Gesture::LegalDrags:
            // The moves alternate: White's e2-e4 makes it Black's turn, which the drag from e7 to
            // e5 needs to be legal.
            Drag(CellCentre(E2), CellCentre(E4));
            Drag(CellCentre(E7), CellCentre(E5));
            break;
        case Gesture::DragsOffTheBoard:
            // Nothing is played beside the board, so it stays White's turn for the second pawn.
            Drag(CellCentre(E2), BesideTheBoard());
            Drag(CellCentre(D2), BesideTheBoard());
            break;
        }
    }
};

TEST_F(OneShotMouseEventTest, EveryMouseEventMayEmptyItsOwnSlot) {
    for (const OneShot& oneShot : OneShots) {
        SCOPED_TRACE(oneShot.Event);
        // Legal drags leave pawns on e4 and e5; without a new game the next row's drag from e2
        // would find no pawn.
        Board->NewGame();
        std::vector<std::string> fired;
        oneShot.Install(*Board, fired, oneShot.Event);
        Perform(oneShot.Made);
        EXPECT_EQ(fired, std::vector<std::string>{oneShot.Event});
    }
}

} // namespace
