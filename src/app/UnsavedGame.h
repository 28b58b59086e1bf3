#pragma once

// A game with moves that was not saved since its last move is not left without asking, as
// editors ask: it is saved first, discarded, or stays on show. A game in which only the
// computer has moved holds nothing of the user's to lose. The game as its file or the
// clipboard gave it counts as saved; the unfinished game kept between runs does not.

#include "ChessBrd/model/Move.h"
#include "ChessBrd/model/Ply.h"

#include <string>
#include <vector>

class QWidget;
class TGameArbiter;
class TGameDocument;

class TUnsavedGame {
public:
    TUnsavedGame(QWidget& window, const TGameArbiter& arbiter, TGameDocument& document);

    // The game on show is as it was saved or read.
    void Settled();
    // Whether the game on show may give way to another, once the user was asked if need be.
    bool MayLeave();

    // The question's name, by which it can be told from other message boxes.
    static constexpr const char* QuestionName = "UnsavedGameQuestion";

private:
    // The moves of the record from its first position, all of them, whatever is on show.
    struct TRecord {
        std::string FirstPlacement;
        Ply First = 0;
        std::vector<Move> Moves;
        bool operator==(const TRecord&) const = default;
    };

    TRecord RecordNow() const;
    bool HoldsUsersMove(const TRecord& record) const;

    QWidget& Window;
    const TGameArbiter& Arbiter;
    TGameDocument& Document;
    TRecord Saved;
};
