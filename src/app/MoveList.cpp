#include "MoveList.h"

#include "ChessBrd/ChessBrd.h"

#include <QKeyEvent>
#include <algorithm>
#include <utility>

TMoveList::TMoveList(const TChessBrd& board, QWidget* parent) : QListView(parent), Board(board) {
    setObjectName("MoveList");
    setAccessibleName("Moves");
    setModel(&Model);
    // The selection follows the board alone: a click or a key asks the board for a position.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    setFocusPolicy(Qt::StrongFocus);
    connect(&Board, &TChessBrd::GameChanged, this, &TMoveList::FollowGameSoon);
    connect(this, &QAbstractItemView::clicked, this, &TMoveList::ChooseRow);
    FollowGameSoon();
    CatchUp();
}

// A move's redraw waits for nothing of the list: the list catches up once the window thread
// is idle, with every change of the game since in one go.
void TMoveList::FollowGameSoon() {
    if (!std::exchange(FollowPending, true))
        QMetaObject::invokeMethod(this, &TMoveList::CatchUp, Qt::QueuedConnection);
}

void TMoveList::CatchUp() {
    if (!std::exchange(FollowPending, false))
        return;
    Model.Follow(Board.Game());
    SelectShownMove();
}

Ply TMoveList::ShownPly() const {
    return PlyOf(Board.ShownMove(), Board.ShownWhite());
}

// At the first position no move is selected.
void TMoveList::SelectShownMove() {
    if (const std::optional<int> row = Model.RowLeadingTo(ShownPly())) {
        const QModelIndex index = Model.index(*row);
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        scrollTo(index);
    } else {
        selectionModel()->clear();
        scrollToTop();
    }
}

// The result's row is no position.
void TMoveList::ChooseRow(const QModelIndex& clicked) {
    CatchUp();
    if (const std::optional<Ply> position = Model.PositionAfterRow(clicked.row()))
        Choose(*position);
}

// Whatever the board made of the choice, the selection shows the position on show.
void TMoveList::Choose(Ply position) {
    position = std::clamp(position, Model.FirstPly(), Model.LastPly());
    if (position != ShownPly())
        emit PositionChosen(MoveOfPly(position), WhiteOfPly(position));
    SelectShownMove();
}

void TMoveList::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() & ~Qt::KeypadModifier)
        return QListView::keyPressEvent(event);
    CatchUp();
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        return Choose(ShownPly() - 1);
    case Qt::Key_Right:
    case Qt::Key_Down:
        return Choose(ShownPly() + 1);
    case Qt::Key_Home:
        return Choose(Model.FirstPly());
    case Qt::Key_End:
        return Choose(Model.LastPly());
    default:
        return QListView::keyPressEvent(event);
    }
}
