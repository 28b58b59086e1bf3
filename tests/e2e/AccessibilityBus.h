#pragma once

#include "AccessibleNode.h"
#include "X11Session.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

// A session bus of its own for the programs on one private X display, with at-spi2-core's
// accessibility bus on it, so that a program is read as a screen reader reads it without
// reaching the user's desktop. The bus goes with the X server at the latest.
class AccessibilityBus {
public:
    explicit AccessibilityBus(const X11Session& x);
    ~AccessibilityBus();
    AccessibilityBus(const AccessibilityBus&) = delete;
    AccessibilityBus& operator=(const AccessibilityBus&) = delete;

    bool IsRunning() const { return Failure.isEmpty(); }
    // Why the buses did not start.
    const QString& Why() const { return Failure; }
    // The variables that put a Qt program on these buses with its accessibility on; they go
    // with the session's own (display and home).
    QProcessEnvironment Environment() const;
    // Starts the AT-SPI reader with these arguments on these buses.
    void StartReader(QProcess& reader, const QStringList& arguments) const;

    // Every accessible object of the running application of that name, its tree depth first;
    // nothing, with the reason in error, when the application is not found within the timeout
    // or cannot be read.
    std::optional<std::vector<AccessibleNode>> Read(const QString& application, int timeoutMs,
                                                    QString& error) const;
    // Reads the application until a reading of all its objects passes the test; the last
    // reading that failed (or the reason it could not be read) goes to lastSeen.
    std::optional<std::vector<AccessibleNode>>
    WaitForReading(const QString& application,
                   const std::function<bool(const std::vector<AccessibleNode>&)>& wanted,
                   int timeoutMs, QString& lastSeen) const;
    // Reads the application until one of its objects passes the test; the last reading (or the
    // reason it failed) goes to lastSeen.
    std::optional<AccessibleNode>
    WaitForNode(const QString& application,
                const std::function<bool(const AccessibleNode&)>& wanted, int timeoutMs,
                QString& lastSeen) const;

private:
    bool StartSessionBus();
    bool StartAccessibilityBus();
    // The tool's standard output once it ends well; nothing, with its error output, else.
    std::optional<QString> Run(const QString& program, const QStringList& arguments, int timeoutMs,
                               QString& error) const;

    const X11Session& X;
    QString Address;
    qint64 DaemonPid = 0;
    QString Failure;
};
