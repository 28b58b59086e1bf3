/*
 * Forwards each timeout to whatever OnTimer holds by then; without a handler nothing happens.
 */
#include "platform/Timer.h"

TTimer::TTimer() {
    QObject::connect(&Timer, &QTimer::timeout, [this] {
        if (OnTimer)
            OnTimer();
    });
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled)
        Timer.start();
    else
        Timer.stop();
}
