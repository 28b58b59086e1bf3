#pragma once

// The unfinished game between runs: a PGN file holding the game's whole record, written through
// a temporary file, so that neither closing the window nor a crash between moves loses it, and
// read back at the next start. Tags of the program's own beside the game's tell the position on
// show and the file the game came from.

#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/model/Ply.h"
#include "OpenedGame.h"

#include <QString>
#include <optional>
#include <string>

// Where the game on show came from.
struct TGameOrigin {
    // The file Save Game writes to; empty for a game never saved.
    QString SaveTo;
    // For a game that was opened, its place in its file.
    std::optional<PgnGameSource> Source;
};

// A game as the last run left it.
struct TKeptGame {
    // The whole record, at its last position.
    TChessGame Game;
    // The position that was on show.
    Ply Shown = 0;
    QString SaveTo;
    // For a game that was opened: what its file said of it, as the kept text says it now.
    std::optional<TOpenedGame> Opened;
};

class TGameKeeper {
public:
    explicit TGameKeeper(QString path) : Path(std::move(path)) {}

    // The file in the user's data folder.
    static QString DefaultPath();

    // The kept game; nothing when there is none. A file that cannot be read is moved aside to
    // NAME.damaged, where a person can still look at it.
    std::optional<TKeptGame> Restore() const;
    // Replaces the kept game with the PGN text of its whole record, the position on show and
    // where it came from; false, with the reason in problem, when it fails.
    bool Keep(const std::string& pgnText, Ply shown, const TGameOrigin& origin,
              std::string& problem) const;
    // Nothing to resume any more.
    void Clear() const;

    QString FilePath() const { return Path; }
    QString DamagedPath() const { return Path + ".damaged"; }

private:
    QString Path;
};
