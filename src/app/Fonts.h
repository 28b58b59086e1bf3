#pragma once

#include <QFont>

// The layouts name Windows fonts that a Linux desktop lacks; these map them onto installed
// fonts of close metrics, so that every text still fits its control.
void InstallFontSubstitutes();

// The windows' font: "MS Sans Serif" with a character height in pixels.
QFont FormFont(int pixelHeight = 11, bool bold = false);
