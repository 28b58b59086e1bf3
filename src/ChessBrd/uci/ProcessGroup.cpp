#include "ChessBrd/uci/ProcessGroup.h"

#include <QProcess>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// An engine told to quit has this long to go before its group is killed.
constexpr int QuitTime = 200;

} // namespace

// The child takes its own group before it runs the engine; the parent sets it too, so that
// the group stands whichever of them runs first.
pid_t StartInOwnGroup(QProcess& process, const QString& program, const QStringList& arguments) {
    const pid_t parent = getpid();
    process.setChildProcessModifier([parent] {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent)
            _exit(1);
    });
    process.start(program, arguments);
    const pid_t group = pid_t(process.processId());
    if (group > 0)
        setpgid(group, group);
    return group;
}

// A group of 0 would be the program's own.
void EndGroup(QProcess& process, pid_t group) {
    if (process.state() != QProcess::NotRunning) {
        process.write("quit\n");
        process.waitForFinished(QuitTime);
    }
    if (group > 0)
        kill(-group, SIGKILL);
    if (process.state() != QProcess::NotRunning)
        process.waitForFinished(QuitTime);
}
