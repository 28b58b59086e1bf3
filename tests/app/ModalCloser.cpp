#include "ModalCloser.h"

#include "UnsavedGame.h"

#include <QApplication>
#include <QWidget>

ModalCloser::ModalCloser() {
    connect(&Poll, &QTimer::timeout, this, &ModalCloser::CloseModal);
    Poll.start(5);
}

void ModalCloser::CloseModal() {
    QWidget* modal = QApplication::activeModalWidget();
    // The question before an unsaved game is left is the fixture's to answer.
    if (!modal || !modal->isVisible() || modal->objectName() == TUnsavedGame::QuestionName)
        return;
    Seen << modal->metaObject()->className();
    modal->close();
}
