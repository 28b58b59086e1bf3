/*
 * Filters the whole application's events between Start and Stop; the first one that loses the mark
 * ends the watch and calls OnLost.
 */
#include "ChessBrd/view/MarkWatch.h"

#include <QApplication>
#include <QKeyEvent>

TMarkWatch::~TMarkWatch() {
    Stop();
}

void TMarkWatch::Start() {
    if (!Watching)
        qApp->installEventFilter(this);
    Watching = true;
}

void TMarkWatch::Stop() {
    if (Watching)
        qApp->removeEventFilter(this);
    Watching = false;
}

// Escape only unmarks: it is used up, so that it does nothing else as well.
bool TMarkWatch::eventFilter(QObject* watched, QEvent* event) {
    if (!LosesTheMark(watched, event))
        return QObject::eventFilter(watched, event);
    // Stopped before the callback, so that a handler may call Start again without its watch being
    // ended here.
    Stop();
    if (OnLost)
        OnLost();
    // Window and popup events are not used up and still reach their receivers.
    return event->type() == QEvent::KeyPress;
}

bool TMarkWatch::LosesTheMark(QObject* watched, QEvent* event) const {
    switch (event->type()) {
    case QEvent::KeyPress:
        return static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    case QEvent::WindowBlocked:
    case QEvent::WindowDeactivate:
        // The pointer turns null once the board is destroyed, so it is tested first.
        return Board && watched == Board->window();
    case QEvent::Show:
        return watched->isWidgetType() && static_cast<QWidget*>(watched)->windowType() == Qt::Popup;
    default:
        return false;
    }
}
