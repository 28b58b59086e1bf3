/*
 * Runs the AT-SPI reader as a child process and turns the JSON lines it prints into changes for a
 * test to examine. The constructor blocks until the reader prints "listening" or fails, so a test
 * checks IsListening before it acts on the application. WaitFor takes lines through NextLine, and
 * a line once taken is gone for later calls.
 */
#include "AccessibleEvents.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace {

// The listener stops by itself long after any test, should this test program die first.
constexpr int ListenSeconds = 600;

} // namespace

AccessibleEvents::AccessibleEvents(const AccessibilityBus& bus, const QString& application) {
    bus.StartReader(Listener, {"--events", application, QString::number(ListenSeconds)});
    if (!Listener.waitForStarted(5000)) {
        Failure = "the AT-SPI listener did not start";
        return;
    }
    const auto first = NextLine(30000);
    if (first != "listening")
        Failure = "the AT-SPI listener does not listen: " +
                  first.value_or(QString::fromLocal8Bit(Listener.readAllStandardError()));
}

AccessibleEvents::~AccessibleEvents() {
    Listener.kill();
    Listener.waitForFinished(3000);
}

std::optional<QString> AccessibleEvents::NextLine(int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    // A complete line already buffered is returned even when the time is used up or the process
    // has ended.
    while (!Listener.canReadLine()) {
        const int left = timeoutMs - int(clock.elapsed());
        if (left <= 0 || Listener.state() == QProcess::NotRunning)
            return std::nullopt;
        Listener.waitForReadyRead(std::min(left, 200));
    }
    return QString::fromUtf8(Listener.readLine()).trimmed();
}

std::optional<AccessibleChange>
AccessibleEvents::WaitFor(const std::function<bool(const AccessibleChange&)>& wanted, int timeoutMs,
                          QString& heard) {
    QElapsedTimer clock;
    clock.start();
    // One deadline covers all lines: of 5000 ms with 1200 spent, the next line gets 3800.
    while (const auto line = NextLine(timeoutMs - int(clock.elapsed()))) {
        const QJsonObject object = QJsonDocument::fromJson(line->toUtf8()).object();
        AccessibleChange change{object["event"].toString(), {}};
        change.Object.Role = object["role"].toString();
        change.Object.Name = object["name"].toString();
        change.Object.Description = object["description"].toString();
        if (wanted(change))
            return change;
        // This appends, so text from earlier calls stays; the change that passes is not added.
        heard += change.Event + ": " + change.Object.Line() + '\n';
    }
    return std::nullopt;
}
