#pragma once

// TEngineProcess: another engine run as a process in a group of its own, the program's side
// of the runner's line to it. Kortalo itself is never started as an engine: it would start
// its own engine in turn, and so on.

#include "ChessBrd/uci/EngineLink.h"

#include <QObject>
#include <QProcessEnvironment>
#include <QStringList>
#include <sys/types.h>

class QProcess;
class QTimer;

class TEngineProcess : public QObject, public TEngineLink {
public:
    // Where Debian installs its engines.
    static constexpr char GamesFolder[] = "/usr/games";

    TEngineProcess(const QString& program, const QStringList& arguments);
    ~TEngineProcess() override;

    // Whether the program, found as the process would find it, is the one running, or this
    // program runs as another Kortalo's engine, started by a name that hid what it was.
    static bool WouldStartItself(const QString& program);
    // Whether this program was started as another Kortalo's engine.
    static bool RunsAsAnEngine();
    // The program's environment with /usr/games on the search path, where Debian's engines
    // are (gnuchessu is a script that starts gnuchess by its name), marked as an engine's.
    static QProcessEnvironment EngineEnvironment();

    void Start() override;
    void Send(const QString& line) override;
    void StartClock(int milliseconds) override;
    void StopClock() override;
    void End() override;

private:
    void ReadLines();
    // Reported from the event loop, as a start that fails may report at once.
    void BreakLater(const QString& problem);

    QProcess* Process;
    QTimer* Clock;
    QString Program;
    QStringList Arguments;
    pid_t Group = 0;
    bool Ended = false;
};
