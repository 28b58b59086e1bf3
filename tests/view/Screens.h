#pragma once

// The view's tests run on offscreen screens side by side: the first at device pixel ratio 1,
// where every window opens unless a test places it, and others at higher ratios.

#include <QScreen>

// The screen of the given device pixel ratio, or null when the tests run on another platform.
QScreen* ScreenOfRatio(qreal ratio);
