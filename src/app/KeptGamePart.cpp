#include "KeptGamePart.h"

#include "ChessBrd/ChessBrd.h"
#include "ChessBrd/pgn/PgnGame.h"

#include <utility>

TKeptGamePart::TKeptGamePart(const TChessBrd& board, std::unique_ptr<TGameKeeper> keeper,
                             TWindow window, QObject* parent)
    : QObject(parent), Board(board), Keeper(std::move(keeper)), Window(std::move(window)) {
    Idle.setSingleShot(true);
    Idle.setInterval(0);
    connect(&Idle, &QTimer::timeout, this, &TKeptGamePart::KeepNow);
    connect(&Board, &TChessBrd::GameChanged, this, &TKeptGamePart::KeepSoon);
}

void TKeptGamePart::KeepSoon() {
    Pending = true;
    if (!Idle.isActive())
        Idle.start();
}

// A change that could not be kept waits for the next chance: another change, or the close.
void TKeptGamePart::KeepNow() {
    Idle.stop();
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
