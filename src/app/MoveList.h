#pragma once

// The list of the game's moves beside the board: it follows the board's game, selects the move
// that led to the position on show, and asks for another position when the user picks a move
// or steps with Left, Right (Up, Down), Home and End. Each move is an item of its own, so that
// assistive technology reads the list move by move.

#include "ChessBrd/model/Ply.h"
#include "MoveListModel.h"

#include <QListView>

class TChessBrd;

class TMoveList : public QListView {
    Q_OBJECT

public:
    explicit TMoveList(const TChessBrd& board, QWidget* parent = nullptr);

    // The rows as the game stands now, without waiting for the window thread to be idle.
    void CatchUp();

signals:
    // The user asks to see the position (move, white) of the game.
    void PositionChosen(int move, bool white);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FollowGameSoon();
    void SelectShownMove();
    void ChooseRow(const QModelIndex& clicked);
    void Choose(Ply position);
    Ply ShownPly() const;

    const TChessBrd& Board;
    TMoveListModel Model;
    bool FollowPending = false;
};
