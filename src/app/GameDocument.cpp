/*
 * Ties the game on show to where it came from: Path is the file a save goes to, OpenedGame the
 * game as opened with its place in its source. Open and OpenText each prepare a TGames and meet in
 * OpenChosen, which reads, replays and shows the chosen game; SaveText later uses OpenedGame to
 * put the game back in its place. Failures are reported in a message box and return false, while a
 * cancelled choice returns false silently.
 */
#include "GameDocument.h"

#include "ChessBrd/model/Fen.h"
#include "ChessBrd/pgn/PgnIndex.h"
#include "GameFiles.h"
#include "GameIndexer.h"
#include "uGameList.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <filesystem>
#include <utility>

TGameDocument::TGameDocument(QWidget& window, std::function<std::string()> gameText,
                             std::function<void(const TChessGame&)> showGame,
                             std::function<void()> settled)
    : Window(window), GameText(std::move(gameText)), ShowGame(std::move(showGame)),
      Settled(std::move(settled)) {}

// The list shows as soon as a second game is found; a file of one game opens without it.
bool TGameDocument::Open(const QString& path) {
    const std::string fileName = QFile::encodeName(path).toStdString();
    TGameIndexer indexer(fileName);
    const TFGameList::TGameReader read = [&](std::size_t number, std::string& error) {
        return indexer.Finish().ReadGame(number, error);
    };
    std::vector<PgnGameListRow> rows = FirstRows(indexer);
    // Stays 0, the first game, when FirstRows ends with fewer than two rows and no list is shown.
    std::optional<std::size_t> chosen = 0;
    if (rows.size() >= 2) {
        TFGameList dialog(QFileInfo(path).fileName(), std::move(rows), read, &Window);
        dialog.Follow(indexer);
        chosen = ChosenIn(dialog);
    }
    if (!chosen)
        return false;
    const TPgnIndex& index = indexer.Finish();
    // Checked even after a choice: the list can be up before the file is read to its end, so a
    // problem may come to light only now.
    if (!indexer.Succeeded()) {
        ReportProblem("Open Game", path, QString::fromStdString(indexer.Problem()));
        return false;
    }
    // The rows are left empty because the choice is already made and OpenChosen does not ask for
    // them.
    if (!OpenChosen(*chosen, {index.Games().size(), {}, read, index.Stamp()},
                    {"Open Game", path, fileName}))
        return false;
    Path = path;
    return true;
}

// The rows of the games found until a second one is, or the file is read.
std::vector<PgnGameListRow> TGameDocument::FirstRows(TGameIndexer& indexer) {
    std::vector<PgnGameListRow> rows;
    QEventLoop waiting;
    const auto take = [&](const std::vector<PgnGameListRow>& found) {
        rows.insert(rows.end(), found.begin(), found.end());
        if (rows.size() >= 2)
            waiting.quit();
    };
    const QMetaObject::Connection found =
        QObject::connect(&indexer, &TGameIndexer::RowsFound, &waiting, take);
    QObject::connect(&indexer, &TGameIndexer::Ended, &waiting, &QEventLoop::quit);
    // Events still run here, so the indexer's signals get through, while mouse and keyboard input
    // is held back and cannot start another command in the middle of opening.
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    // The slot writes to this function's rows, so it is cut off before they are handed over.
    QObject::disconnect(found);
    return rows;
}

// A position alone is a game set up from it, with no moves yet.
bool TGameDocument::OpenText(const QString& text) {
    std::string pgn = text.trimmed().toStdString();
    // Wrapping a FEN in the PGN tags for a set-up position lets it take the same way as a pasted
    // game; the * marks the game as unfinished.
    if (ParseFen(pgn))
        pgn = "[SetUp \"1\"]\n[FEN \"" + pgn + "\"]\n\n*\n";
    std::string problem;
    const std::optional<PgnFileGames> pasted = PastedPgnGames(pgn, problem);
    if (!pasted) {
        ReportProblem("Paste", "Clipboard", QString::fromStdString(problem));
        return false;
    }
    const TGames games{
        pasted->Games.size(), [&] { return GameListRows(pasted->Games); },
        [&](std::size_t number, std::string&) { return std::optional(pasted->Games[number]); },
        pasted->Stamp};
    if (!OpenGameOf(games, {"Paste", "Clipboard", std::string()}))
        return false;
    // A pasted game has no file of its own, so the next Save() asks for a name.
    Path.clear();
    return true;
}

// What the text said of the game is there before the game is shown, for all that keeps it.
bool TGameDocument::OpenGameOf(const TGames& games, const TOrigin& origin) {
    const std::optional<std::size_t> chosen = ChooseGame(origin.Name, games);
    return chosen && OpenChosen(*chosen, games, origin);
}

bool TGameDocument::OpenChosen(std::size_t chosen, const TGames& games, const TOrigin& origin) {
    std::string problem;
    const std::optional<PgnGameText> text = games.Read(chosen, problem);
    if (!text) {
        ReportProblem(origin.Command, origin.Name, QString::fromStdString(problem));
        return false;
    }
    PgnSyntaxError error;
    // Replaying comes before anything is stored, so a game with a faulty move leaves OpenedGame
    // and the board as they were.
    const std::optional<TChessGame> game = ReplayPgnGame(*text, error);
    if (!game) {
        ReportProblem(origin.Command, origin.Name,
                      QString("Line %1: %2").arg(error.Line).arg(error.Message.c_str()));
        return false;
    }
    // The game's range in the text and the stamp are kept because ReplaceGameInFile is given them
    // when the game is saved to the same file.
    OpenedGame = TOpenedGame{KeptGameOf(*text, *game),
                             {origin.FileName, text->Begin, text->End, games.Stamp}};
    ShowGame(*game);
    Settled();
    return true;
}

// Nothing to choose from a file of one game.
std::optional<std::size_t> TGameDocument::ChooseGame(const QString& path, const TGames& games) {
    if (games.Count == 1)
        return 0;
    TFGameList dialog(QFileInfo(path).fileName(), games.Rows(), games.Read, &Window);
    return ChosenIn(dialog);
}

std::optional<std::size_t> TGameDocument::ChosenIn(TFGameList& dialog) {
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return std::size_t(dialog.ChosenGame());
}

bool TGameDocument::Save(const QString& path) {
    std::string problem;
    if (!SaveText(QFile::encodeName(path).toStdString(), GameText(), problem)) {
        ReportProblem("Save Game", path, QString::fromStdString(problem));
        return false;
    }
    Path = path;
    Saved();
    Settled();
    return true;
}

// Into the file the game came from, the game replaces itself alone.
bool TGameDocument::SaveText(const std::string& path, const std::string& text,
                             std::string& problem) {
    // The error_code overload does not throw when the target does not exist yet; it returns false
    // and the text is written as a file of its own. Comparing files instead of path strings also
    // recognises the source under another spelling or through a link.
    std::error_code ignored;
    if (OpenedGame && std::filesystem::equivalent(path, OpenedGame->Source.Path, ignored))
        return ReplaceGameInFile(OpenedGame->Source, text, problem);
    return SaveTextFile(path, text, problem);
}

void TGameDocument::AskToOpen() {
    if (const QString path = AskFileToOpen(&Window); !path.isEmpty())
        Open(path);
}

bool TGameDocument::Save() {
    return Path.isEmpty() ? AskToSaveAs() : Save(Path);
}

bool TGameDocument::AskToSaveAs() {
    const QString path = AskFileToSave(&Window);
    return !path.isEmpty() && Save(path);
}

// Without OpenedGame a later save no longer replaces a game in place, and without Path it asks
// where to write.
void TGameDocument::Forget() {
    OpenedGame.reset();
    Path.clear();
}

void TGameDocument::Resume(std::optional<TOpenedGame> opened, const QString& saveTo) {
    OpenedGame = std::move(opened);
    Path = saveTo;
}

TGameOrigin TGameDocument::Origin() const {
    return {Path, OpenedGame ? std::optional(OpenedGame->Source) : std::nullopt};
}

void TGameDocument::ReportProblem(const QString& title, const QString& path,
                                  const QString& problem) {
    QMessageBox::warning(&Window, title, QString("%1\n\n%2").arg(path, problem));
}
