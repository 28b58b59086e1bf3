#pragma once

#include <QString>

// What the test needs from the build: the game's binary, the built-in piece set to read the
// board with, and the folder where the screenshots go.
struct E2eSettings {
    QString Game;
    QString PieceSet;
    QString Artifacts;
};

const E2eSettings& Settings();
