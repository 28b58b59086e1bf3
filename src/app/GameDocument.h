#pragma once

// The game on show as a document: the PGN file it was opened from or saved to, and, for a game
// that was opened, what its file said of it and where in the file it stood. Open Game, Save
// Game and Save Game As work on it; a new game has no file.

#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/pgn/PgnFile.h"
#include "ChessBrd/pgn/PgnGame.h"
#include "GameKeeper.h"
#include "OpenedGame.h"

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;

class TGameDocument {
public:
    // The game's text as it is saved, and how an opened game is shown.
    TGameDocument(QWidget& window, std::function<std::string()> gameText,
                  std::function<void(const TChessGame&)> showGame);

    // A game of a PGN file, played on from its last position: the only one, or the one the
    // user chooses from the list of the file's games. A file that cannot be read, or a game
    // that breaks the rules, is reported and changes nothing.
    bool Open(const QString& path);
    // The game from its first position to the one on show; a failure is reported. Save writes
    // to this file again until a new game begins. Saved into the file it was opened from, an
    // opened game replaces itself there alone.
    bool Save(const QString& path);
    void AskToOpen();
    // Into the game's file, or one the user chooses while it has none.
    void Save();
    void AskToSaveAs();
    // A new game: no file, nothing opened.
    void Forget();
    // The game the last run left, with its file and, if it was opened, what its file said.
    void Resume(std::optional<TOpenedGame> opened, const QString& saveTo);

    // What the file said of the game on show, while it is one that was opened.
    const PgnKeptGame* Opened() const { return OpenedGame ? &OpenedGame->Kept : nullptr; }
    TGameOrigin Origin() const;

    // After every save that succeeded.
    std::function<void()> Saved = [] {};

private:
    std::optional<std::size_t> ChooseGame(const QString& path,
                                          const std::vector<PgnGameText>& games);
    bool SaveText(const std::string& path, const std::string& text, std::string& problem);
    void ReportProblem(const QString& title, const QString& path, const QString& problem);

    QWidget& Window;
    std::function<std::string()> GameText;
    std::function<void(const TChessGame&)> ShowGame;
    std::optional<TOpenedGame> OpenedGame;
    QString Path;
};
