/*
 * Filters the window's drag events and passes the path of a dropped PGN file to the Open callback.
 */
#include "FileDrop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <utility>

QString DroppedPgnFile(const QMimeData& data) {
    for (const QUrl& url : data.urls())
        if (url.isLocalFile() && url.toLocalFile().endsWith(".pgn", Qt::CaseInsensitive))
            return url.toLocalFile();
    return QString();
}

TFileDrop::TFileDrop(QWidget& window, std::function<void(const QString&)> open)
    : QObject(&window), Open(std::move(open)) {
    window.setAcceptDrops(true);
    window.installEventFilter(this);
}

bool TFileDrop::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::DragEnter && event->type() != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    // A drag-enter event derives from QDropEvent too, so one cast serves both types.
    auto* drop = static_cast<QDropEvent*>(event);
    const QString path = DroppedPgnFile(*drop->mimeData());
    if (path.isEmpty())
        return false;
    // The enter has to be accepted as well, or Qt would not deliver the drop that follows.
    drop->acceptProposedAction();
    if (event->type() == QEvent::Drop)
        Open(path);
    return true;
}
