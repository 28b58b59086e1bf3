/*
 * A 5 ms timer looks at the active modal widget; only a visible message box with the unsaved
 * question's name is counted and clicked, others stay open.
 */
#include "UnsavedGameAnswerer.h"

#include "UnsavedGame.h"

#include <QAbstractButton>
#include <QApplication>

UnsavedGameAnswerer::UnsavedGameAnswerer() {
    connect(&Poll, &QTimer::timeout, this, &UnsavedGameAnswerer::AnswerQuestion);
    Poll.start(5);
}

void UnsavedGameAnswerer::AnswerQuestion() {
    auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!question || !question->isVisible() || question->objectName() != TUnsavedGame::QuestionName)
        return;
    ++Asked;
    question->button(Answer)->click();
}
