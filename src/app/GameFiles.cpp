#include "GameFiles.h"

#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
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

PgnHeader SavedGameHeader(bool userPlaysWhite, const QString& levelName) {
    const std::string user = UserFullName().toStdString();
    const std::string computer = "Kortalo (" + levelName.toStdString() + ")";
    PgnHeader header;
    header.Event = "Casual game";
    header.Date = QDate::currentDate().toString("yyyy.MM.dd").toStdString();
    header.White = userPlaysWhite ? user : computer;
    header.Black = userPlaysWhite ? computer : user;
    return header;
}

QString AskFileToOpen(QWidget* parent) {
    return QFileDialog::getOpenFileName(parent, "Open Game", QString(), PgnFilter);
}

QString AskFileToSave(QWidget* parent) {
    QString path = QFileDialog::getSaveFileName(parent, "Save Game", "game.pgn", PgnFilter);
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += ".pgn";
    return path;
}
