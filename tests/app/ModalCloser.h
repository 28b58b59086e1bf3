#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

// Closes every modal dialog as soon as it shows and remembers the class of each, so that tests
// can drive commands that open dialogs and wait for them. The window's questions are answered
// by the fixture's QuestionAnswerer instead.
class ModalCloser : public QObject {
    Q_OBJECT

public:
    ModalCloser();

    QStringList Seen;

private:
    void CloseModal();

    QTimer Poll;
};
