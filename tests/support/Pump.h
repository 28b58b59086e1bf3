#pragma once

// Lets the window thread handle its events while a test waits for the engine thread.

#include "platform/Application.h"

#include <QElapsedTimer>
#include <chrono>
#include <thread>

// Handles window events until the condition holds; false if it still fails after a while.
template <typename Condition>
bool PumpUntil(Condition condition, int milliseconds = 20000) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > milliseconds)
            return false;
        Application::ProcessMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

inline void PumpFor(int milliseconds) {
    PumpUntil([] { return false; }, milliseconds);
}
