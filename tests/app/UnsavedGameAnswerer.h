#pragma once

#include <QMessageBox>
#include <QObject>
#include <QTimer>

// Answers the window's question before it leaves an unsaved game, as soon as it shows, with the
// answer set (Discard unless a test chooses another), and counts the questions.
class UnsavedGameAnswerer : public QObject {
    Q_OBJECT

public:
    UnsavedGameAnswerer();

    QMessageBox::StandardButton Answer = QMessageBox::Discard;
    int Asked = 0;

private:
    void AnswerQuestion();

    QTimer Poll;
};
