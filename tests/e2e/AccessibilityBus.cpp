/*
 * Runs a private D-Bus session bus and accessibility bus inside an X session and reads an
 * application's accessibility tree from them. The buses start in the constructor, one after the
 * other, and the first step that fails leaves its reason in Failure. Reading is done by a separate
 * program that prints one JSON object per line; each line becomes a node, and the waiting methods
 * repeat the reading until a condition holds or time runs out. Every tool is started with the same
 * environment, which points it at the private bus.
 */
#include "AccessibilityBus.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <algorithm>
#include <csignal>

namespace {

// Starting the buses and the first reading on a busy machine take seconds.
constexpr int BusStartTimeoutMs = 30000;

AccessibleNode NodeOf(const QJsonObject& object) {
    AccessibleNode node;
    node.Depth = object["depth"].toInt();
    node.Role = object["role"].toString();
    node.Name = object["name"].toString();
    node.Description = object["description"].toString();
    // A JSON null leaves Text as it was built, so a node without text stays apart from one whose
    // text is empty.
    if (!object["text"].isNull())
        node.Text = object["text"].toString("");
    for (const QJsonValue& state : object["states"].toArray())
        node.States << state.toString();
    // The box is x, y, width and height; with any other number of entries the node keeps its
    // default rectangle.
    if (const QJsonArray box = object["extents"].toArray(); box.size() == 4)
        node.Extents = QRect(box[0].toInt(), box[1].toInt(), box[2].toInt(), box[3].toInt());
    return node;
}

} // namespace

AccessibilityBus::AccessibilityBus(const X11Session& x) : X(x) {
    if (!X.IsRunning())
        Failure = "no X display";
    else if (StartSessionBus())
        StartAccessibilityBus();
}

// dbus-launch's own helper ends with the X server; the accessibility bus and its registry end
// with the session bus.
AccessibilityBus::~AccessibilityBus() {
    // The check matters because kill gives 0 and negative numbers another meaning: 0 would signal
    // the test's own process group.
    if (DaemonPid > 0)
        ::kill(pid_t(DaemonPid), SIGTERM);
}

QProcessEnvironment AccessibilityBus::Environment() const {
    QProcessEnvironment environment = X.Environment();
    environment.insert("DBUS_SESSION_BUS_ADDRESS", Address);
    // A bus named outright would be the user's own, and the accessibility bus would put its
    // socket among the user's runtime files; without them it goes into the session's home.
    environment.remove("AT_SPI_BUS_ADDRESS");
    environment.remove("XDG_RUNTIME_DIR");
    environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    environment.insert("QT_ACCESSIBILITY", "1");
    // at-spi2-core reads the desktop's accessibility settings; none are written anywhere.
    environment.insert("GSETTINGS_BACKEND", "memory");
    return environment;
}

// Returns without waiting, so the caller, who owns the process, has to check that it started.
void AccessibilityBus::StartReader(QProcess& reader, const QStringList& arguments) const {
    reader.setProcessEnvironment(Environment());
    reader.start(KORTALO_ATSPI_READER, arguments);
}

bool AccessibilityBus::StartSessionBus() {
    QString error;
    const auto launched = Run("dbus-launch", {"--sh-syntax", "--exit-with-x11"}, 10000, error);
    if (!launched) {
        Failure = "dbus-launch failed (package dbus-x11): " + error;
        return false;
    }
    // The shell syntax puts the address in single quotes, and the match takes what stands between
    // them.
    const auto address = QRegularExpression("DBUS_SESSION_BUS_ADDRESS='([^']*)'").match(*launched);
    const auto pid = QRegularExpression("DBUS_SESSION_BUS_PID=(\\d+)").match(*launched);
    if (!address.hasMatch() || !pid.hasMatch()) {
        Failure = "dbus-launch said no bus: " + *launched;
        return false;
    }
    // Has to be set before the accessibility bus is asked for, since Environment passes it on to
    // dbus-send.
    Address = address.captured(1);
    DaemonPid = pid.captured(1).toLongLong();
    return true;
}

// Asking for the accessibility bus's address starts at-spi2-core's launcher, as a desktop
// session does, before the game looks for it.
bool AccessibilityBus::StartAccessibilityBus() {
    QElapsedTimer clock;
    clock.start();
    QString error;
    // Tries again every 200 ms and keeps the last error for the message. The clock is read between
    // tries, so a slow last try can run past the limit.
    while (clock.elapsed() < BusStartTimeoutMs) {
        if (Run("dbus-send",
                {"--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                 "org.a11y.Bus.GetAddress"},
                10000, error))
            return true;
        QThread::msleep(200);
    }
    Failure = "the accessibility bus did not start (package at-spi2-core): " + error;
    return false;
}

// Gives the standard output of a tool that ended normally with code 0. In every other case the
// result is empty and error says why: not started, not finished in time, or the tool's own error
// output.
std::optional<QString> AccessibilityBus::Run(const QString& program, const QStringList& arguments,
                                             int timeoutMs, QString& error) const {
    QProcess tool;
    tool.setProcessEnvironment(Environment());
    tool.start(program, arguments);
    if (!tool.waitForStarted(5000)) {
        error = program + " did not start";
        return std::nullopt;
    }
    const bool finished = tool.waitForFinished(timeoutMs);
    if (!finished || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        error = finished ? QString::fromLocal8Bit(tool.readAllStandardError()).trimmed()
                         : program + " did not finish in time";
        // Ends a tool that ran out of time and waits for it briefly; one that has already ended is
        // not affected.
        tool.kill();
        tool.waitForFinished(1000);
        return std::nullopt;
    }
    return QString::fromUtf8(tool.readAllStandardOutput());
}

std::optional<std::vector<AccessibleNode>>
AccessibilityBus::Read(const QString& application, int timeoutMs, QString& error) const {
    // The reader takes its limit in seconds, so 1500 ms is passed as 1.5. The process itself gets
    // 30 seconds more, so that the reader's own limit runs out first.
    const auto lines = Run(KORTALO_ATSPI_READER, {application, QString::number(timeoutMs / 1000.0)},
                           timeoutMs + BusStartTimeoutMs, error);
    if (!lines)
        return std::nullopt;
    std::vector<AccessibleNode> nodes;
    for (const QString& line : lines->split('\n', Qt::SkipEmptyParts)) {
        const QJsonDocument document = QJsonDocument::fromJson(line.toUtf8());
        // One bad line discards the whole reading, so a caller never works on part of a tree.
        if (!document.isObject()) {
            error = "not a node: " + line;
            return std::nullopt;
        }
        nodes.push_back(NodeOf(document.object()));
    }
    return nodes;
}

std::optional<std::vector<AccessibleNode>> AccessibilityBus::WaitForReading(
    const QString& application,
    const std::function<bool(const std::vector<AccessibleNode>&)>& wanted, int timeoutMs,
    QString& lastSeen) const {
    QElapsedTimer clock;
    clock.start();
    do {
        QString error;
        // Each reading gets the time that is left but at least a second: with 5000 ms allowed and
        // 4600 gone it gets 1000, not 400. The wait can therefore overrun its limit.
        const auto nodes =
            Read(application, std::max(1000, timeoutMs - int(clock.elapsed())), error);
        if (!nodes) {
            lastSeen = error;
            // In a do-while loop this goes to the condition, so failed readings are bound by the
            // time limit too.
            continue;
        }
        if (wanted(*nodes))
            return nodes;
        // Holds the latest reading alone, for the caller to show when the wait fails.
        lastSeen.clear();
        for (const AccessibleNode& node : *nodes)
            lastSeen += node.Line() + '\n';
        QThread::msleep(200);
    } while (clock.elapsed() < timeoutMs);
    return std::nullopt;
}

std::optional<AccessibleNode>
AccessibilityBus::WaitForNode(const QString& application,
                              const std::function<bool(const AccessibleNode&)>& wanted,
                              int timeoutMs, QString& lastSeen) const {
    const auto nodes = WaitForReading(
        application,
        [&](const std::vector<AccessibleNode>& read) {
            return std::any_of(read.begin(), read.end(), wanted);
        },
        timeoutMs, lastSeen);
    if (!nodes)
        return std::nullopt;
    // This reading passed any_of, so a match exists as long as wanted gives the same answer when
    // asked again. The first match in reading order is returned.
    return *std::find_if(nodes->begin(), nodes->end(), wanted);
}
