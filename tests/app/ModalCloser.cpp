#include "ModalCloser.h"

#include <QApplication>
#include <QWidget>

ModalCloser::ModalCloser() {
    connect(&Poll, &QTimer::timeout, this, &ModalCloser::CloseModal);
    Poll.start(5);
}

void ModalCloser::CloseModal() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    Seen << modal->metaObject()->className();
    modal->close();
}
