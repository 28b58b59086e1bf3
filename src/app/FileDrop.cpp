#include "FileDrop.h"

#include <QMimeData>
#include <QUrl>

QString DroppedPgnFile(const QMimeData& data) {
    for (const QUrl& url : data.urls())
        if (url.isLocalFile() && url.toLocalFile().endsWith(".pgn", Qt::CaseInsensitive))
            return url.toLocalFile();
    return QString();
}
