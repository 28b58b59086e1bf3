#pragma once

// Once the computer has thought for half a second, a bar shows how far it has got: the depths
// it has finished out of the level's depth, and the time so far. The bar looks at the engine
// only while the computer thinks, so that a window waiting for the user never wakes for it.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <chrono>

class QProgressBar;
class TChessBrd;

class TThinkingDisplay : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds ShownAfter{500};
    static constexpr std::chrono::milliseconds Refresh{100};

    TThinkingDisplay(TChessBrd& board, QProgressBar& bar);

private:
    void Start();
    void Stop();
    void Update();
    void Show();

    TChessBrd& Board;
    QProgressBar& Bar;
    QTimer Ticks;
    QElapsedTimer Clock;
};
