/*
 * A 5 ms timer looks for the active modal message box and, when Answers holds its name, records
 * that name and clicks the chosen button.
 */
#include "QuestionAnswerer.h"

#include "GameEnding.h"
#include "UnsavedGame.h"

#include <QAbstractButton>
#include <QApplication>

QuestionAnswerer::QuestionAnswerer()
    : Answers{{TUnsavedGame::QuestionName, QMessageBox::Discard},
              {TGameEnding::ResignQuestionName, QMessageBox::Yes}} {
    connect(&Poll, &QTimer::timeout, this, &QuestionAnswerer::AnswerQuestion);
    Poll.start(5);
}

void QuestionAnswerer::AnswerQuestion() {
    auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Testing contains first matters: operator[] on a QMap would insert an entry for an unknown
    // name.
    if (!question || !question->isVisible() || !Answers.contains(question->objectName()))
        return;
    Asked << question->objectName();
    question->button(Answers[question->objectName()])->click();
}
