#pragma once

// The unfinished game between runs: a PGN file written whole after every change of the game,
// so that neither closing the window nor a crash between moves loses it, and read back at the
// next start.

#include "ChessBrd/model/ChessGame.h"

#include <QString>
#include <optional>
#include <string>

class TGameKeeper {
public:
    explicit TGameKeeper(QString path) : Path(std::move(path)) {}

    // The file in the user's data folder.
    static QString DefaultPath();

    // The kept game; nothing when there is none. A file that cannot be read is moved aside to
    // NAME.damaged, where a person can still look at it.
    std::optional<TChessGame> Restore() const;
    // Replaces the kept game with this text through a temporary file; false when it fails.
    bool Keep(const std::string& pgnText) const;
    // Nothing to resume any more.
    void Clear() const;

    QString DamagedPath() const { return Path + ".damaged"; }

private:
    QString Path;
};
