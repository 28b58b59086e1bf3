#pragma once

// TEngineLink: the runner's line to another engine: the lines it sends and gets back, the
// engine's end, and the clock that times the engine's answers. A process in the program, a
// scripted engine in the tests.

#include <QString>
#include <functional>

class TEngineLink {
public:
    virtual ~TEngineLink() = default;

    // Set by the runner before Start; none is called after End.
    std::function<void(const QString& line)> LineRead;
    // The engine did not start, or it stopped, with what happened.
    std::function<void(const QString& problem)> Broke;
    // The clock ran out before it was stopped.
    std::function<void()> TimedOut;

    virtual void Start() = 0;
    virtual void Send(const QString& line) = 0;
    // Runs once for the time given; a new start replaces the old one.
    virtual void StartClock(int milliseconds) = 0;
    virtual void StopClock() = 0;
    // Ends the engine and whatever it started, and reports nothing more.
    virtual void End() = 0;
};
