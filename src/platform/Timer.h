#pragma once

#include <QTimer>
#include <functional>

// A repeating timer that calls its handler on the window thread while enabled.
class TTimer {
public:
    TTimer();

    void SetInterval(int milliseconds) { Timer.setInterval(milliseconds); }
    int Interval() const { return Timer.interval(); }
    void SetEnabled(bool enabled);
    bool Enabled() const { return Timer.isActive(); }

    std::function<void()> OnTimer;

private:
    QTimer Timer;
};
