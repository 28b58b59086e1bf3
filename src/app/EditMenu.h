#pragma once

// The Edit menu: the position on show as FEN and the game as PGN onto the clipboard, and a FEN
// or a PGN text from it opened as a file's game is.

#include <functional>
#include <string>

class QAction;
class TGameArbiter;
class TGameDocument;

class TEditMenu {
public:
    struct TItems {
        QAction* CopyFen;
        QAction* CopyPgn;
        QAction* Paste;
    };

    // The game's text as it is saved, and whether the game on show may be left for another.
    TEditMenu(const TItems& items, const TGameArbiter& arbiter, TGameDocument& document,
              std::function<std::string()> gameText, std::function<bool()> mayLeaveGame);

    void CopyFen();
    void CopyPgn();
    void Paste();

private:
    const TGameArbiter& Arbiter;
    TGameDocument& Document;
    std::function<std::string()> GameText;
    std::function<bool()> MayLeaveGame;
};
