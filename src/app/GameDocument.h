#pragma once

// The game on show as a document: the PGN file it was opened from or saved to, and, for a game
// that was opened, what its file said of it and where in the file it stood. Open Game, Save
// Game and Save Game As work on it; a new game has no file.

#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/pgn/PgnFile.h"
#include "ChessBrd/pgn/PgnGame.h"
#include "ChessBrd/pgn/PgnGameList.h"
#include "GameKeeper.h"
#include "OpenedGame.h"

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;
class TFGameList;
class TGameIndexer;

class TGameDocument {
public:
    // The game's text as it is saved, how an opened game is shown, and what learns that the
    // game on show is as it was saved or read.
    TGameDocument(QWidget& window, std::function<std::string()> gameText,
                  std::function<void(const TChessGame&)> showGame, std::function<void()> settled);

    // A game of a PGN file, played on from its last position: the only one, or the one the
    // user chooses from the list of the file's games. A file that cannot be read, or a game
    // that breaks the rules, is reported and changes nothing.
    bool Open(const QString& path);
    // A FEN or a PGN text, opened as a file's game is, with no file to save to.
    bool OpenText(const QString& text);
    // The game from its first position to the one on show; a failure is reported. Save writes
    // to this file again until a new game begins. Saved into the file it was opened from, an
    // opened game replaces itself there alone.
    bool Save(const QString& path);
    void AskToOpen();
    // Into the game's file, or one the user chooses while it has none; whether it was saved.
    bool Save();
    bool AskToSaveAs();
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
    // Where games come from: the command that opens them, the name the user knows, and the file
    // a game is saved back into (none for the clipboard's).
    struct TOrigin {
        QString Command;
        QString Name;
        std::string FileName;
    };

    // The games to open one of: how many, their rows for the list, a game read with its moves,
    // and what their file held.
    struct TGames {
        std::size_t Count = 0;
        std::function<std::vector<PgnGameListRow>()> Rows;
        std::function<std::optional<PgnGameText>(std::size_t number, std::string& error)> Read;
        PgnFileStamp Stamp;
    };

    bool OpenGameOf(const TGames& games, const TOrigin& origin);
    bool OpenChosen(std::size_t chosen, const TGames& games, const TOrigin& origin);
    std::optional<std::size_t> ChooseGame(const QString& path, const TGames& games);
    static std::vector<PgnGameListRow> FirstRows(TGameIndexer& indexer);
    static std::optional<std::size_t> ChosenIn(TFGameList& dialog);
    bool SaveText(const std::string& path, const std::string& text, std::string& problem);
    void ReportProblem(const QString& title, const QString& path, const QString& problem);

    QWidget& Window;
    std::function<std::string()> GameText;
    std::function<void(const TChessGame&)> ShowGame;
    std::function<void()> Settled;
    std::optional<TOpenedGame> OpenedGame;
    QString Path;
};
