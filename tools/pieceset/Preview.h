#pragma once

#include <QImage>

// Every piece of a piece-set sheet drawn through its mask on a light and on a dark square,
// as the board draws them: enlarged four times on top, at real and double size below.
QImage RenderPreview(const QImage& sheet);
