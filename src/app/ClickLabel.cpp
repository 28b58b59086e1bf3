#include "ClickLabel.h"

#include <QMouseEvent>

// Taking the press keeps the release here, so that a label inside another one that also
// reports clicks does not report the same click twice.
void TClickLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        event->accept();
    else
        QLabel::mousePressEvent(event);
}

void TClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QLabel::mouseReleaseEvent(event);
    event->accept();
    if (rect().contains(event->position().toPoint()))
        emit Clicked();
}
