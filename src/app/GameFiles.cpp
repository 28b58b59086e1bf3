#include "GameFiles.h"

#include "ChessBrd/openings/OpeningBook.h"
#include "ChessBrd/openings/OpeningTags.h"
#include "ChessBrd/pgn/PgnFile.h"

#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <pwd.h>
#include <unistd.h>

namespace {

const char PgnFilter[] = "PGN files (*.pgn)";

// The first field of the account's GECOS entry holds the full name.
QString UserFullName() {
    const passwd* account = getpwuid(getuid());
    const QString name = account && account->pw_gecos
                             ? QString::fromLocal8Bit(account->pw_gecos).section(',', 0, 0)
                             : QString();
    return name.trimmed().isEmpty() ? QStringLiteral("Player") : name.trimmed();
}

} // namespace

PgnHeader SavedGameHeader(bool userPlaysWhite, const QString& computerName) {
    const std::string user = UserFullName().toStdString();
    const std::string computer = computerName.toStdString();
    PgnHeader header;
    header.Event = "Casual game";
    header.Date = QDate::currentDate().toString("yyyy.MM.dd").toStdString();
    header.White = userPlaysWhite ? user : computer;
    header.Black = userPlaysWhite ? computer : user;
    return header;
}

std::string SavedGameText(const TChessGame& game, PgnHeader header) {
    AddOpeningTags(header, game, TOpeningBook::Builtin());
    return WritePgnGame(game, header);
}

std::string SavedGameText(const TChessGame& game, PgnKeptGame kept) {
    AddOpeningTags(kept, game, TOpeningBook::Builtin());
    return WritePgnGame(game, kept);
}

std::optional<TChessGame> ReadFirstGame(const QString& path, QString& problem) {
    std::string reason;
    const auto games = ReadPgnFile(QFile::encodeName(path).toStdString(), reason);
    if (!games) {
        problem = QString::fromStdString(reason);
        return std::nullopt;
    }
    PgnSyntaxError error;
    std::optional<TChessGame> game = ReplayPgnGame(games->front(), error);
    if (!game)
        problem = QString("Line %1: %2").arg(error.Line).arg(error.Message.c_str());
    return game;
}

QString AskFileToOpen(QWidget* parent) {
    return QFileDialog::getOpenFileName(parent, "Open Game", QString(), PgnFilter);
}

// The dialog adds the suffix itself, so that it asks before replacing the file actually
// saved. The desktop's own dialog would ask about the name as typed and get the suffix only
// afterwards, so Qt's dialog is used.
QString AskFileToSave(QWidget* parent) {
    QFileDialog dialog(parent, "Save Game", QString(), PgnFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDefaultSuffix("pgn");
    dialog.selectFile("game.pgn");
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}
