#pragma once

// Watches the application while the user has a piece marked, for what takes the mark away as
// it would end a drag: Escape, a modal window or a popup opening, the board's window going
// inactive. The board cannot watch for itself: its own watching belongs to its drags.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

class TMarkWatch : public QObject {
public:
    explicit TMarkWatch(QWidget& board) : Board(&board) {}
    ~TMarkWatch() override;

    void Start();
    void Stop();

    std::function<void()> OnLost;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool LosesTheMark(QObject* watched, QEvent* event) const;

    QPointer<QWidget> Board;
    bool Watching = false;
};
