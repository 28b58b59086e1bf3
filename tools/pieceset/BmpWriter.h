#pragma once

#include <QImage>
#include <QString>

// Writes an 8-bit palette image as an uncompressed Windows bitmap with a full 256-entry
// palette, the form the board's piece-set loader was made for.
bool WriteIndexedBmp(const QImage& image, const QString& fileName);
