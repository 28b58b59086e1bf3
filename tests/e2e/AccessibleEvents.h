#pragma once

#include "AccessibilityBus.h"
#include "AccessibleNode.h"

#include <QProcess>
#include <QString>
#include <functional>
#include <optional>

// A change of an object's name or description that an application announces over AT-SPI.
struct AccessibleChange {
    QString Event; // "object:property-change:accessible-description", ...
    AccessibleNode Object;
};

// The changes one application announces, heard as a screen reader hears them, from the moment
// this listens.
class AccessibleEvents {
public:
    AccessibleEvents(const AccessibilityBus& bus, const QString& application);
    ~AccessibleEvents();
    AccessibleEvents(const AccessibleEvents&) = delete;
    AccessibleEvents& operator=(const AccessibleEvents&) = delete;

    bool IsListening() const { return Failure.isEmpty(); }
    const QString& Why() const { return Failure; }
    // The first change heard since the last call that passes the test; every change heard in
    // the meantime goes to heard.
    std::optional<AccessibleChange>
    WaitFor(const std::function<bool(const AccessibleChange&)>& wanted, int timeoutMs,
            QString& heard);

private:
    std::optional<QString> NextLine(int timeoutMs);

    QProcess Listener;
    QString Failure;
};
