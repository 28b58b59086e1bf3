#include "ViewMenu.h"

#include "ChessBrd/ChessBrd.h"
#include "MoveList.h"
#include "Settings.h"

#include <QVBoxLayout>
#include <utility>

// The list holds the keyboard's focus from the start: the board takes none, so the list's keys
// work while the user plays on the board.
TViewMenu::TViewMenu(TChessBrd& board, QWidget& moveListArea, TSettings& choices,
                     std::function<void()> keepChoices)
    : Board(board), MoveListArea(moveListArea), Moves(new TMoveList(board, &moveListArea)),
      Choices(choices), KeepChoices(std::move(keepChoices)) {
    auto* column = new QVBoxLayout(&MoveListArea);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(Moves);
    Moves->setFocus();
}

void TViewMenu::ShowLegalMoves(bool shown) {
    Board.SetShowLegalMoves(shown);
    Choices.ShowLegalMoves = shown;
    KeepChoices();
}

void TViewMenu::ShowMoveList(bool shown) {
    MoveListArea.setVisible(shown);
    Choices.MoveListShown = shown;
    KeepChoices();
}

void TViewMenu::FlipBoard() {
    Board.SetWhiteOnTop(!Board.WhiteOnTop());
}
