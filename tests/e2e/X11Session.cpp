/*
 * Runs a private Xvfb server and drives programs on it through command-line X tools. The
 * constructor fills Display only once the server has reported its number, and Environment() hands
 * that number to the child processes. Window searches and screenshots go through Run, so a tool
 * that fails ends as an empty optional, false or a null image rather than an exception. Waiting is
 * done by polling against a clock.
 */
#include "X11Session.h"

#include <QElapsedTimer>
#include <QThread>

X11Session::X11Session(QSize screen) {
    // With -displayfd the server takes the first free display and writes its number to us.
    const QString depth = QString("%1x%2x24").arg(screen.width()).arg(screen.height());
    Server.start("Xvfb", {"-displayfd", "1", "-screen", "0", depth, "-nolisten", "tcp"});
    if (!Server.waitForStarted(5000))
        return;
    QElapsedTimer clock;
    clock.start();
    // Waits for a whole line, since part of the number could arrive first; the 200 ms slices let
    // the ten-second limit be checked again.
    while (!Server.canReadLine() && clock.elapsed() < 10000)
        Server.waitForReadyRead(200);
    // "99\n" becomes ":99"; an empty read leaves Display empty, which IsRunning() reports as
    // false.
    const QString number = QString::fromLatin1(Server.readLine()).trimmed();
    if (!number.isEmpty())
        Display = ":" + number;
}

X11Session::~X11Session() {
    // Asks first and kills after three seconds; the last wait collects the process before its
    // QProcess is destroyed.
    Server.terminate();
    if (!Server.waitForFinished(3000))
        Server.kill();
    Server.waitForFinished(3000);
}

QProcessEnvironment X11Session::Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", Display);
    environment.insert("HOME", Home.path());
    // These variables take precedence over HOME, so left in place they would lead programs back to
    // the user's own directories.
    for (const char* variable :
         {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        environment.remove(variable);
    return environment;
}

bool X11Session::StartGame(QProcess& game, const QString& program, const QProcessEnvironment& extra,
                           const QStringList& arguments) const {
    QProcessEnvironment environment = Environment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    // Inserted last, so an extra variable wins over one of the same name set above.
    environment.insert(extra);
    game.setProcessEnvironment(environment);
    game.setProcessChannelMode(QProcess::ForwardedChannels);
    game.start(program, arguments);
    return game.waitForStarted(5000);
}

std::optional<QString> X11Session::Run(const QString& program, const QStringList& arguments,
                                       int timeoutMs) const {
    QProcess tool;
    tool.setProcessEnvironment(Environment());
    tool.start(program, arguments);
    if (!tool.waitForFinished(timeoutMs) || tool.exitStatus() != QProcess::NormalExit ||
        tool.exitCode() != 0) {
        // Needed for a tool that ran out of time; one that has already ended is not affected.
        tool.kill();
        tool.waitForFinished(1000);
        return std::nullopt;
    }
    return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

std::optional<QString> X11Session::WaitForWindow(const QString& namePattern, int timeoutMs) const {
    QElapsedTimer clock;
    clock.start();
    // Searches at least once, even with a timeout of zero; the timeout decides whether another
    // search starts and does not cut short a running one.
    do {
        if (auto found = Run("xdotool", {"search", "--onlyvisible", "--name", namePattern}))
            if (const QStringList ids = found->split('\n', Qt::SkipEmptyParts); !ids.isEmpty())
                return ids.first();
        QThread::msleep(100);
    } while (clock.elapsed() < timeoutMs);
    return std::nullopt;
}

bool X11Session::HasWindow(const QString& namePattern) const {
    // A search that fails counts as no window, just like one with empty output.
    const auto found = Run("xdotool", {"search", "--onlyvisible", "--name", namePattern});
    return found && !found->trimmed().isEmpty();
}

bool X11Session::WaitForNoWindow(const QString& namePattern, int timeoutMs) const {
    QElapsedTimer clock;
    clock.start();
    while (HasWindow(namePattern)) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QThread::msleep(100);
    }
    return true;
}

QImage X11Session::Screenshot(const QString& savePath) const {
    // The picture travels through the file: import writes it, and it is read back in one pixel
    // format for the callers' comparisons.
    if (!Run("import", {"-window", "root", savePath}))
        return {};
    return QImage(savePath).convertToFormat(QImage::Format_RGB32);
}
