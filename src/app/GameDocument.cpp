#include "GameDocument.h"

#include "GameFiles.h"
#include "uGameList.h"

#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <filesystem>
#include <utility>

TGameDocument::TGameDocument(QWidget& window, std::function<std::string()> gameText,
                             std::function<void(const TChessGame&)> showGame)
    : Window(window), GameText(std::move(gameText)), ShowGame(std::move(showGame)) {}

// What the file said of the game is there before the game is shown, for all that keeps it.
bool TGameDocument::Open(const QString& path) {
    const std::string fileName = QFile::encodeName(path).toStdString();
    std::string problem;
    const std::optional<PgnFileGames> file = ReadPgnFileGames(fileName, problem);
    if (!file) {
        ReportProblem("Open Game", path, QString::fromStdString(problem));
        return false;
    }
    const std::optional<std::size_t> chosen = ChooseGame(path, file->Games);
    if (!chosen)
        return false;
    const PgnGameText& text = file->Games[*chosen];
    PgnSyntaxError error;
    const std::optional<TChessGame> game = ReplayPgnGame(text, error);
    if (!game) {
        ReportProblem("Open Game", path,
                      QString("Line %1: %2").arg(error.Line).arg(error.Message.c_str()));
        return false;
    }
    OpenedGame =
        TOpenedGame{KeptGameOf(text, *game), {fileName, text.Begin, text.End, file->Stamp}};
    ShowGame(*game);
    Path = path;
    return true;
}

// Nothing to choose from a file of one game.
std::optional<std::size_t> TGameDocument::ChooseGame(const QString& path,
                                                     const std::vector<PgnGameText>& games) {
    if (games.size() == 1)
        return 0;
    TFGameList dialog(QFileInfo(path).fileName(), games, &Window);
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
    return true;
}

// Into the file the game came from, the game replaces itself alone.
bool TGameDocument::SaveText(const std::string& path, const std::string& text,
                             std::string& problem) {
    std::error_code ignored;
    if (OpenedGame && std::filesystem::equivalent(path, OpenedGame->Source.Path, ignored))
        return ReplaceGameInFile(OpenedGame->Source, text, problem);
    return SaveTextFile(path, text, problem);
}

void TGameDocument::AskToOpen() {
    if (const QString path = AskFileToOpen(&Window); !path.isEmpty())
        Open(path);
}

void TGameDocument::Save() {
    if (Path.isEmpty())
        AskToSaveAs();
    else
        Save(Path);
}

void TGameDocument::AskToSaveAs() {
    if (const QString path = AskFileToSave(&Window); !path.isEmpty())
        Save(path);
}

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
