#pragma once

#include <QImage>

// The banner logo: a knight and the program's name on a transparent ground, 167 x 24 pixels,
// drawn with scale x scale image pixels for each of them.
QImage RenderLogo(int scale);
