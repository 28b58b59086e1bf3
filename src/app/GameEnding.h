#pragma once

// How a game ends by what its players do rather than by its position: the user resigns, offers
// a draw that the computer takes or declines, or claims one once fifty moves of each side have
// passed without a capture or a pawn move; and seventy-five such moves end the game by
// themselves. The Game menu offers each while it can act, the panels say how the game ended,
// and the game's text records its result and termination. A take-back or another game lets play
// go on, as after a mate.

#include "ChessBrd/pgn/PgnGame.h"

#include <QString>
#include <functional>
#include <optional>

class QAction;
class QWidget;
class TGameArbiter;
class TStatusPanels;

class TGameEnding {
public:
    struct TItems {
        QAction* Resign;
        QAction* OfferDraw;
        QAction* ClaimDraw;
    };

    // Half-moves without a capture or a pawn move after which a draw may be claimed, and after
    // which the game is drawn.
    static constexpr int ClaimableHalfMoves = 100;
    static constexpr int DrawnHalfMoves = 150;
    // The name of the question before a resignation, by which it can be told from others.
    static constexpr const char* ResignQuestionName = "ResignQuestion";

    // ownEngineJudges: Kortalo's own engine plays for the computer, so that its search may
    // judge a draw offer.
    TGameEnding(QWidget& window, const TItems& items, TGameArbiter& arbiter, TStatusPanels& panels,
                std::function<bool()> ownEngineJudges);

    // Each acts on the position on show: after a take-back, the game goes on from there.
    void OfferItems();
    // Asks first.
    void Resign();
    void OfferDraw();
    void ClaimDraw();
    // After every change of the game.
    void GameChanged();

    // How the game on show ended, while it ended so.
    const std::optional<PgnGameEnd>& End() const { return Ending; }

    // After a game has ended so.
    std::function<void()> Concluded = [] {};

private:
    void Conclude(const PgnGameEnd& end, const QString& reason, const QString& outcome);
    bool ResignationConfirmed();
    bool GoesOn() const;

    QWidget& Window;
    TItems Items;
    TGameArbiter& Arbiter;
    TStatusPanels& Panels;
    std::function<bool()> OwnEngineJudges;
    std::optional<PgnGameEnd> Ending;
};
