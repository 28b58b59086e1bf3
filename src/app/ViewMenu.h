#pragma once

// The View menu: the marks of a piece's legal moves, the list of the game's moves beside the
// board, and which side is at the bottom. The first two are kept in the settings.

#include <functional>

class QWidget;
class TChessBrd;
class TMoveList;
class TSettings;

class TViewMenu {
public:
    // The move list takes its place in the area given.
    TViewMenu(TChessBrd& board, QWidget& moveListArea, TSettings& choices,
              std::function<void()> keepChoices);

    TMoveList& MoveList() { return *Moves; }
    void ShowLegalMoves(bool shown);
    void ShowMoveList(bool shown);
    void FlipBoard();

private:
    TChessBrd& Board;
    QWidget& MoveListArea;
    TMoveList* Moves;
    TSettings& Choices;
    std::function<void()> KeepChoices;
};
