/*
 * Finds, describes and tests UCI engines, and asks the user which to add or remove. An engine is
 * kept as one string, its entry; EngineCommandOf splits it into program and arguments, and
 * EngineEntryOf joins them again. Testing and naming an engine both start from that split, so a
 * change to the quoting has to be made in both directions.
 */
#include "UciEngines.h"

#include "ChessBrd/uci/EngineProcess.h"
#include "ChessBrd/uci/ProcessGroup.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QProcess>
#include <QStandardPaths>

namespace {

// In milliseconds. SpeaksUci allows it once for the start and once more for the answer, so a
// silent program can hold the caller for about six seconds.
constexpr int AnswerTime = 3000;
// Debian's UCI engines by the names they install.
const char* const KnownEngines[] = {"stockfish", "gnuchessu", "toga2", "glaurung", "fruit"};

// Takes whole lines only; a line that has arrived in part stays buffered for the next call.
// Simplifying drops the line ending, so "uciok\r\n" matches too.
bool HasUciOk(QProcess& engine) {
    while (engine.canReadLine())
        if (engine.readLine().simplified().split(' ').value(0) == "uciok")
            return true;
    return false;
}

QString FoundProgram(const QString& program) {
    if (program.contains('/'))
        return program;
    // The search path wins over the games folder. The result is empty when neither has the
    // program.
    const QString found = QStandardPaths::findExecutable(program);
    return found.isEmpty() ? QStandardPaths::findExecutable(program, {TEngineProcess::GamesFolder})
                           : found;
}

// A program's path with a space in it is quoted, as splitting it again needs.
QString Quoted(const QString& word) {
    // Splitting reads three quotes in a row as one literal quote, so a"b is written as "a"""b".
    return word.contains(' ') || word.contains('"') || word.isEmpty()
               ? '"' + QString(word).replace('"', "\"\"\"") + '"'
               : word;
}

} // namespace

// The games folder comes first, so its path is the one kept when the search path leads to the same
// engine again.
QStringList FindUciEngines(const QString& searchPath) {
    QStringList found;
    QStringList targets;
    const QStringList folders = QStringList{TEngineProcess::GamesFolder} +
                                searchPath.split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const QString& folder : folders)
        for (const char* name : KnownEngines) {
            const QFileInfo file(QDir(folder).filePath(name));
            // Resolving links lets two paths to one file compare equal. The entry added below is
            // still the path as found, not the link's target.
            const QString target = file.canonicalFilePath();
            if (!file.isFile() || !file.isExecutable() || targets.contains(target))
                continue;
            targets << target;
            found << file.absoluteFilePath();
        }
    return found;
}

TEngineCommand EngineCommandOf(const QString& entry) {
    // Tested before splitting, so that the path of an existing file with a space in it stays
    // whole. EngineEntryOf relies on this when it returns a program without arguments unquoted.
    if (QFileInfo(entry).isFile())
        return {entry, {}};
    QStringList words = QProcess::splitCommand(entry);
    const QString program = words.isEmpty() ? entry : words.takeFirst();
    // A program found nowhere keeps the name it was given, so that starting it fails under that
    // name and not under an empty one.
    return {FoundProgram(program).isEmpty() ? program : FoundProgram(program), words};
}

QString EngineEntryOf(const TEngineCommand& command) {
    if (command.Arguments.isEmpty())
        return command.Program;
    QStringList words{Quoted(command.Program)};
    for (const QString& argument : command.Arguments)
        words << Quoted(argument);
    return words.join(' ');
}

bool SpeaksUci(const QString& entry) {
    const TEngineCommand command = EngineCommandOf(entry);
    // Has to come before the start below, which would already launch the program.
    if (TEngineProcess::WouldStartItself(command.Program))
        return false;
    QProcess engine;
    engine.setStandardErrorFile(QProcess::nullDevice());
    engine.setProcessEnvironment(TEngineProcess::EngineEnvironment());
    const pid_t group = StartInOwnGroup(engine, command.Program, command.Arguments);
    bool speaks = false;
    if (engine.waitForStarted(AnswerTime)) {
        engine.write("uci\n");
        QElapsedTimer clock;
        clock.start();
        // Each wait gets only what is left of the time: after 1200 ms of other output the next one
        // lasts at most 1800 ms. A program that exits ends the loop early, as the wait then fails.
        while (!speaks && clock.elapsed() < AnswerTime &&
               engine.waitForReadyRead(int(AnswerTime - clock.elapsed())))
            speaks = HasUciOk(engine);
    }
    // Reached whether or not the start succeeded or an answer came, so a tested engine is not left
    // running.
    EndGroup(engine, group);
    return speaks;
}

QString EngineName(const QString& entry) {
    const TEngineCommand command = EngineCommandOf(entry);
    return (QStringList{QFileInfo(command.Program).fileName()} + command.Arguments).join(' ');
}

QString LevelCaption(const QString& caption, const std::optional<TUciStrength>& strength) {
    if (!strength)
        return caption;
    switch (strength->Kind) {
    case TUciStrength::TKind::Elo:
        return QString("%1 (Elo %2)").arg(caption).arg(strength->Value);
    case TUciStrength::TKind::Skill:
        return QString("%1 (Skill Level %2)").arg(caption).arg(strength->Value);
    case TUciStrength::TKind::Full:
        break;
    }
    return QString("%1 (full strength)").arg(caption);
}

QString AskEngineToAdd(QWidget* parent) {
    const QString program = QFileDialog::getOpenFileName(parent, "Add Engine");
    if (program.isEmpty())
        return {};
    bool given = false;
    const QString arguments = QInputDialog::getText(
        parent, "Add Engine",
        QString("Arguments for %1 (most engines need none):").arg(QFileInfo(program).fileName()),
        QLineEdit::Normal, QString(), &given);
    // The flag tells a cancelled dialog from an empty line: confirming without arguments still
    // adds the program.
    return given ? EngineEntryOf({program, QProcess::splitCommand(arguments)}) : QString();
}

QString AskEngineToRemove(QWidget* parent, const QStringList& added) {
    if (added.isEmpty())
        return {};
    bool chosen = false;
    const QString entry = QInputDialog::getItem(parent, "Remove Engine", "Engine to remove:", added,
                                                0, false, &chosen);
    return chosen ? entry : QString();
}
