#pragma once

// The name of the opening of the position on show, under the move list: its ECO code and name
// as the deepest named position on the way there gives them ("B90 Sicilian Defense: Najdorf
// Variation, English Attack"), and nothing before a named position. A screen reader reads it
// as "Opening" with the name as its description.

#include <QLabel>

class TChessBrd;
class TOpeningBook;

class TOpeningLabel : public QLabel {
    Q_OBJECT

public:
    TOpeningLabel(const TChessBrd& board, const TOpeningBook& book, QWidget* parent = nullptr);

    // The name as the game stands now, without waiting for the window thread to be idle.
    void CatchUp();

private:
    void FollowGameSoon();

    const TChessBrd& Board;
    const TOpeningBook& Book;
    bool FollowPending = false;
};
