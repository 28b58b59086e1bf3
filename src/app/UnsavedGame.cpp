/*
 * Decides whether the game on show may be given up, by comparing two snapshots of its record.
 * Settled stores one when the game matches what was saved or read; MayLeave takes a fresh one and
 * asks the user only if they differ and a move is the user's.
 */
#include "UnsavedGame.h"

#include "ChessBrd/arbiter/GameArbiter.h"
#include "GameDocument.h"

#include <QAbstractButton>
#include <QMessageBox>

TUnsavedGame::TUnsavedGame(QWidget& window, const TGameArbiter& arbiter, TGameDocument& document)
    : Window(window), Arbiter(arbiter), Document(document) {}

void TUnsavedGame::Settled() {
    Saved = RecordNow();
}

bool TUnsavedGame::MayLeave() {
    const TRecord now = RecordNow();
    if (!HoldsUsersMove(now) || now == Saved)
        return true;
    QMessageBox question(QMessageBox::Question, "Unsaved Game",
                         "The game has moves that were not saved. Save it first?",
                         QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &Window);
    question.setObjectName(QuestionName);
    question.setDefaultButton(QMessageBox::Save);
    // Each answer has its key, as editors give them.
    question.button(QMessageBox::Save)->setText("&Save");
    question.button(QMessageBox::Discard)->setText("&Discard");
    question.button(QMessageBox::Cancel)->setText("&Cancel");
    switch (question.exec()) {
    case QMessageBox::Save:
        // The game gives way only if saving reports success; otherwise it stays on show.
        return Document.Save();
    case QMessageBox::Discard:
        return true;
    // Escape and closing the box count as Cancel and end here.
    default:
        return false;
    }
}

TUnsavedGame::TRecord TUnsavedGame::RecordNow() const {
    const TChessGame& game = Arbiter.Game();
    TRecord record{game.RecordEntry(game.FirstPly()).Placement, game.FirstPly(), {}};
    // The last ply is the position after the final move, so it is left out: first ply 0 and last
    // ply 3 give the moves of plies 0, 1 and 2.
    for (Ply ply = game.FirstPly(); ply < game.LastPly(); ++ply)
        record.Moves.push_back(game.RecordEntry(ply).Move);
    return record;
}

// Whose move it was is judged by the side the user has now, not by the side held when it was made.
bool TUnsavedGame::HoldsUsersMove(const TRecord& record) const {
    const Ply end = record.First + Ply(record.Moves.size());
    for (Ply ply = record.First; ply < end; ++ply)
        if (WhiteOfPly(ply) == Arbiter.UserPlaysWhite())
            return true;
    return false;
}
