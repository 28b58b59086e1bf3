#pragma once

// The two panels below the board: the message panel for what the board announces and for the
// engine's failures, and the play panel for the side to move or, at the last position of a game
// that has ended, its outcome. They also say whether the game can still be played on.

#include <QString>

class QColor;
class QLabel;
class QWidget;
class TGameArbiter;

class TStatusPanels {
public:
    TStatusPanels(const QWidget& window, QLabel& messages, QLabel& play,
                  const TGameArbiter& arbiter);

    // ---- What the board announces of a move ----
    void MoveMade();
    void Check();
    void Mate();
    void StaleMate();
    void IllegalMove();
    void NoMatingMaterial();
    void ThreefoldPosition();
    void CalculationFailed();

    // ---- What the window's commands show ----
    void ClearMessage();
    // The side to move, or at the last position of a game that has ended, its outcome.
    void ShowSideToMove();
    // No message, the side to move in the play panel, and the game running.
    void ShowGameGoingOn(bool whiteToMove);
    // Why the built-in engine plays: shown again after its moves until the user moves.
    void ShowEngineFailure(const QString& name, const QString& problem);
    // A trouble of the window's own in the message panel, and its end while it still shows.
    void ShowNotice(const QString& notice) { ShowAlarm(notice); }
    void WithdrawNotice(const QString& notice);

    // False once the host's engine failed to calculate a move, until another game begins.
    bool GameRunning() const { return Running; }

private:
    void ShowMessage(const QColor& color, const QColor& textColor, const QString& caption);
    void ShowAlarm(const QString& caption);
    void ShowSideToMove(bool whiteToMove);
    void ShowOutcome(const QString& outcome);
    bool ComputerJustMoved() const;
    bool LastPositionShown() const;

    const QWidget& Window;
    QLabel& Messages;
    QLabel& Play;
    const TGameArbiter& Arbiter;
    // How the last move of the record ended the game ("White wins", "Draw"), empty while it
    // goes on.
    QString Outcome;
    bool Running = false;
    QString EngineNote;
};
