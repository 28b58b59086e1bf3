/*
 * A timer looks for the active modal widget, since a dialog's own event loop still delivers
 * timeouts while the call that opened it blocks.
 */
#include "ModalCloser.h"

#include <QApplication>
#include <QWidget>

ModalCloser::ModalCloser() {
    connect(&Poll, &QTimer::timeout, this, &ModalCloser::CloseModal);
    Poll.start(5);
}

void ModalCloser::CloseModal() {
    QWidget* modal = QApplication::activeModalWidget();
    // The window's questions are the fixture's to answer.
    if (!modal || !modal->isVisible() || modal->objectName().endsWith("Question"))
        return;
    Seen << modal->metaObject()->className();
    modal->close();
}
