#pragma once

#include <QImage>

// The banner logo: a knight and the program's name on a transparent ground, 167 x 24.
QImage RenderLogo();
