#pragma once

#include <QImage>

// The piece set as the resources keep it: drawn as the board draws it, 8 bits per pixel on a
// 256-colour palette.
QImage BuildPieceSheet(int cellPixels);
