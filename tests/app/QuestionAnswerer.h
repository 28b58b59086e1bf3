#pragma once

#include <QMap>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

// Answers the window's questions (the message boxes whose names end in "Question") as soon as
// they show, each with the answer set for it by its name, and lists the names asked.
class QuestionAnswerer : public QObject {
    Q_OBJECT

public:
    QuestionAnswerer();

    // Leaving an unsaved game is discarded and a resignation confirmed, unless a test says
    // otherwise.
    QMap<QString, QMessageBox::StandardButton> Answers;
    QStringList Asked;

private:
    void AnswerQuestion();

    QTimer Poll;
};
