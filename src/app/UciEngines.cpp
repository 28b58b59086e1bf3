#include "UciEngines.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

namespace {

constexpr int AnswerTime = 3000;
const char* const KnownEngines[] = {"stockfish"};
const char DebianGames[] = "/usr/games";

bool HasUciOk(QProcess& engine) {
    while (engine.canReadLine())
        if (engine.readLine().trimmed() == "uciok")
            return true;
    return false;
}

} // namespace

QStringList FindUciEngines(const QString& searchPath) {
    QStringList found;
    QStringList targets;
    const QStringList folders =
        QStringList{DebianGames} + searchPath.split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const QString& folder : folders)
        for (const char* name : KnownEngines) {
            const QFileInfo file(QDir(folder).filePath(name));
            const QString target = file.canonicalFilePath();
            if (!file.isFile() || !file.isExecutable() || targets.contains(target))
                continue;
            targets << target;
            found << file.absoluteFilePath();
        }
    return found;
}

bool SpeaksUci(const QString& program) {
    QProcess engine;
    engine.setStandardErrorFile(QProcess::nullDevice());
    engine.start(program, {});
    if (!engine.waitForStarted(AnswerTime))
        return false;
    engine.write("uci\n");
    QElapsedTimer clock;
    clock.start();
    bool speaks = false;
    while (!speaks && clock.elapsed() < AnswerTime && engine.waitForReadyRead(AnswerTime))
        speaks = HasUciOk(engine);
    engine.write("quit\n");
    if (!engine.waitForFinished(200))
        engine.kill();
    engine.waitForFinished(200);
    return speaks;
}

QString EngineName(const QString& program) {
    return QFileInfo(program).fileName();
}
