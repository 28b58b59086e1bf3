#pragma once

// Who plays which side of the game on the board: the user the side chosen, the computer the
// other, with the user's side at the bottom and kept in the settings. A new game, a game shown
// from a file or from the last run, and the position on the board played on from.

#include <functional>

class TChessGame;
class TGameArbiter;
class TGameDocument;
class TSettings;
class TStatusPanels;

class TGameSeats {
public:
    TGameSeats(TGameArbiter& arbiter, TStatusPanels& panels, TGameDocument& document,
               TSettings& choices, std::function<void()> keepChoices,
               std::function<void()> gameLeft);

    // A new game, with no file.
    void StartGame(bool userPlaysWhite);
    // The panels of a game going on, as before its last move: showing it announces how that
    // move left the game, as it did when it was played.
    void ShowGame(const TChessGame& game, bool userPlaysWhite);
    // The position on the board goes on as a game: the user plays the side to move.
    void PlayOn();

private:
    void LeaveGame(bool nextWhiteToMove);
    void KeepUsersSide(bool userPlaysWhite);

    TGameArbiter& Arbiter;
    TStatusPanels& Panels;
    TGameDocument& Document;
    TSettings& Choices;
    std::function<void()> KeepChoices;
    // The old game's players are forgotten with it.
    std::function<void()> GameLeft;
};
