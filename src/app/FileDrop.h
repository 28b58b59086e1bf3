#pragma once

// A PGN file dragged onto the window from a file manager, opened as Open Game opens it.

#include <QObject>
#include <QString>
#include <functional>

class QMimeData;
class QWidget;

// The first local file of the drag whose name ends in .pgn, or empty when it holds none.
QString DroppedPgnFile(const QMimeData& data);

class TFileDrop : public QObject {
    Q_OBJECT

public:
    TFileDrop(QWidget& window, std::function<void(const QString&)> open);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QString&)> Open;
};
