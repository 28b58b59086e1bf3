#include "KeptGamePart.h"

#include "ChessBrd/ChessBrd.h"
#include "ChessBrd/pgn/PgnGame.h"

#include <QCoreApplication>
#include <QEvent>
#include <utility>

namespace {

const QEvent::Type KeepEvent = QEvent::Type(QEvent::registerEventType());

} // namespace

TKeptGamePart::TKeptGamePart(const TChessBrd& board, std::unique_ptr<TGameKeeper> keeper,
                             TWindow window, QObject* parent)
    : QObject(parent), Board(board), Keeper(std::move(keeper)), Window(std::move(window)) {
    connect(&Board, &TChessBrd::GameChanged, this, &TKeptGamePart::KeepSoon);
}

// Posted at a low priority, the request waits behind the events the window has queued, the
// redraw of the change among them, and many changes are kept in one go.
void TKeptGamePart::KeepSoon() {
    Pending = true;
    if (!std::exchange(Queued, true))
        QCoreApplication::postEvent(this, new QEvent(KeepEvent), Qt::LowEventPriority);
}

bool TKeptGamePart::event(QEvent* event) {
    if (event->type() != KeepEvent)
        return QObject::event(event);
    Queued = false;
    KeepNow();
    return true;
}

// A change that could not be kept waits for the next chance: another change, or the close.
void TKeptGamePart::KeepNow() {
    if (!std::exchange(Pending, false))
        return;
    if (NothingToResume()) {
        Keeper->Clear();
        Recovered();
        return;
    }
    std::string problem;
    if (Keep(problem))
        Recovered();
    else
        Failed(problem);
}

// A new game, or one that has ended at the position on show.
bool TKeptGamePart::NothingToResume() const {
    const TChessGame& game = Board.Arbiter().Game();
    const bool fresh = game.LastPly() == game.FirstPly() && game.Position() == StartPlacement;
    return fresh || PgnResult(game) != "*";
}

// The whole record, whatever position is on show.
bool TKeptGamePart::Keep(std::string& problem) const {
    const TChessGame& game = Board.Arbiter().Game();
    const Ply shown = game.ShownPly();
    if (shown == game.LastPly())
        return Keeper->Keep(Window.GameText(game), shown, Window.Origin(), problem);
    TChessGame whole = game;
    whole.GoToPly(whole.LastPly());
    return Keeper->Keep(Window.GameText(whole), shown, Window.Origin(), problem);
}

// Told once, at a moment the user looks at the board: while the computer is to move, its
// answer would sweep the notice away at once.
void TKeptGamePart::Failed(const std::string& problem) {
    Pending = true;
    if (!Notice.isEmpty() || Board.Arbiter().ComputerToMove())
        return;
    Notice = QString("Game not kept: %1").arg(QString::fromStdString(problem));
    Window.ShowNotice(Notice);
}

void TKeptGamePart::Recovered() {
    if (!Notice.isEmpty())
        Window.WithdrawNotice(std::exchange(Notice, QString()));
}
