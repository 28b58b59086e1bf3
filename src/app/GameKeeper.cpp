#include "GameKeeper.h"

#include "ChessBrd/pgn/PgnFile.h"
#include "GameFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString TGameKeeper::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           "/kortalo/unfinished-game.pgn";
}

std::optional<TChessGame> TGameKeeper::Restore() const {
    const QFileInfo file(Path);
    if (!file.exists())
        return std::nullopt;
    QString problem;
    std::optional<TChessGame> game = ReadFirstGame(Path, problem);
    if (!game) {
        QFile::remove(DamagedPath());
        QFile::rename(Path, DamagedPath());
    }
    return game;
}

bool TGameKeeper::Keep(const std::string& pgnText) const {
    std::string problem;
    return QDir().mkpath(QFileInfo(Path).path()) &&
           SaveTextFile(QFile::encodeName(Path).toStdString(), pgnText, problem);
}

void TGameKeeper::Clear() const {
    QFile::remove(Path);
}
