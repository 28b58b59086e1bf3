#pragma once

// A file dragged onto the window from a file manager.

#include <QString>

class QMimeData;

// The first local file of the drag whose name ends in .pgn, or empty when it holds none.
QString DroppedPgnFile(const QMimeData& data);
