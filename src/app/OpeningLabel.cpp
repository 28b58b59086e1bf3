#include "OpeningLabel.h"

#include "ChessBrd/ChessBrd.h"
#include "ChessBrd/openings/OpeningBook.h"

#include <utility>

namespace {

const char NoOpening[] = "No named opening";

} // namespace

TOpeningLabel::TOpeningLabel(const TChessBrd& board, const TOpeningBook& book, QWidget* parent)
    : QLabel(parent), Board(board), Book(book) {
    setObjectName("OpeningLabel");
    setAccessibleName("Opening");
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    // Two lines are kept for the name, so that the list above does not jump for most names.
    setMinimumHeight(2 * fontMetrics().lineSpacing());
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(&Board, &TChessBrd::GameChanged, this, &TOpeningLabel::FollowGameSoon);
    FollowGameSoon();
    CatchUp();
}

// As the move list, the name follows the game once the window thread is idle, so that a move
// waits for no lookup.
void TOpeningLabel::FollowGameSoon() {
    if (!std::exchange(FollowPending, true))
        QMetaObject::invokeMethod(this, &TOpeningLabel::CatchUp, Qt::QueuedConnection);
}

void TOpeningLabel::CatchUp() {
    if (!std::exchange(FollowPending, false))
        return;
    const auto opening = Book.OpeningOf(Board.Game());
    const QString title = opening ? QString::fromStdString(opening->Title()) : QString();
    setText(title);
    setAccessibleDescription(opening ? title : QString(NoOpening));
}
