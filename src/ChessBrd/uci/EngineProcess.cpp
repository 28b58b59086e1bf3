/*
 * Carries an engine's lines, its end and its answer clock between a QProcess and the callbacks of
 * TEngineLink. Start refuses to run this same program; otherwise it launches the engine in a
 * process group, whose id Group keeps for End. Output is passed on line by line, and breaks are
 * reported later from the event loop. Once Ended is set, no callback is made for lines or breaks.
 */
#include "ChessBrd/uci/EngineProcess.h"

#include "ChessBrd/uci/ProcessGroup.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <utility>

namespace {

// Set in an engine's environment, and so in whatever it starts.
const char EngineMark[] = "KORTALO_ENGINE_OF";

} // namespace

TEngineProcess::TEngineProcess(const QString& program, const QStringList& arguments)
    : Process(new QProcess(this)), Clock(new QTimer(this)), Program(program), Arguments(arguments) {
    Clock->setSingleShot(true);
    connect(Clock, &QTimer::timeout, this, [this] {
        if (TimedOut)
            TimedOut();
    });
    connect(Process, &QProcess::readyReadStandardOutput, this, &TEngineProcess::ReadLines);
    // A crash raises both errorOccurred and finished, so two reports may be queued; a start that
    // fails raises only the first.
    connect(Process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        BreakLater(error == QProcess::FailedToStart ? "it does not start" : "it stopped");
    });
    connect(Process, &QProcess::finished, this, [this] { BreakLater("it stopped"); });
    Process->setStandardErrorFile(QProcess::nullDevice());
    Process->setProcessEnvironment(EngineEnvironment());
}

TEngineProcess::~TEngineProcess() {
    End();
}

bool TEngineProcess::WouldStartItself(const QString& program) {
    if (RunsAsAnEngine())
        return true;
    // The canonical path resolves symbolic links, so a link to this program is recognised too; it
    // is empty when nothing was found.
    const QString found = program.contains('/') ? program : QStandardPaths::findExecutable(program);
    const QString target = QFileInfo(found).canonicalFilePath();
    return !target.isEmpty() &&
           target == QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
}

bool TEngineProcess::RunsAsAnEngine() {
    return qEnvironmentVariableIsSet(EngineMark);
}

QProcessEnvironment TEngineProcess::EngineEnvironment() {
    const QString games = GamesFolder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString path = environment.value("PATH");
    if (!path.split(':').contains(games))
        environment.insert("PATH", path.isEmpty() ? games : path + ':' + games);
    // RunsAsAnEngine tests only that the mark is set, not its value.
    environment.insert(EngineMark, QString::number(QCoreApplication::applicationPid()));
    return environment;
}

void TEngineProcess::Start() {
    if (WouldStartItself(Program))
        BreakLater("it is Kortalo itself");
    else
        Group = StartInOwnGroup(*Process, Program, Arguments);
}

void TEngineProcess::Send(const QString& line) {
    if (!Ended && Process->state() != QProcess::NotRunning)
        Process->write((line + '\n').toUtf8());
}

void TEngineProcess::StartClock(int milliseconds) {
    Clock->start(milliseconds);
}

void TEngineProcess::StopClock() {
    Clock->stop();
}

void TEngineProcess::End() {
    // The destructor calls this again after an explicit End, so the second call must do nothing.
    if (std::exchange(Ended, true))
        return;
    Clock->stop();
    // Cut off before the engine is ended, since EndGroup waits for the process and its finish
    // would otherwise be reported as a break.
    Process->disconnect(this);
    EndGroup(*Process, std::exchange(Group, 0));
}

void TEngineProcess::ReadLines() {
    // Ended is checked for every line because LineRead may itself call End.
    while (!Ended && Process->canReadLine())
        if (LineRead)
            LineRead(QString::fromUtf8(Process->readLine()));
}

void TEngineProcess::BreakLater(const QString& problem) {
    // With this as its context the timer is dropped if the object is destroyed first, and Ended is
    // checked when it fires, not when it is set.
    QTimer::singleShot(0, this, [this, problem] {
        if (!Ended && Broke)
            Broke(problem);
    });
}
