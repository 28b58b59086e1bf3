#include "ThinkingDisplay.h"

#include "ChessBrd/ChessBrd.h"

#include <QProgressBar>

TThinkingDisplay::TThinkingDisplay(TChessBrd& board, QProgressBar& bar) : Board(board), Bar(bar) {
    Bar.hide();
    connect(&Board, &TChessBrd::ComputerTurnStarted, this, &TThinkingDisplay::Start);
    // A move, a take-back or a new game ends the turn that was shown.
    connect(&Board, &TChessBrd::GameChanged, this, &TThinkingDisplay::Stop);
    connect(&Ticks, &QTimer::timeout, this, &TThinkingDisplay::Update);
}

// The first look comes when the bar may be shown; a search that is over by then is never shown.
void TThinkingDisplay::Start() {
    Clock.start();
    Ticks.start(ShownAfter);
}

void TThinkingDisplay::Stop() {
    Ticks.stop();
    Bar.hide();
}

// A halt ends the thinking without a move: the next look finds it over. A coarse timer may
// fire a little early, so the clock has the last word.
void TThinkingDisplay::Update() {
    if (!Board.Arbiter().Thinking()) {
        Stop();
        return;
    }
    Ticks.setInterval(Refresh);
    if (Clock.elapsed() >= ShownAfter.count())
        Show();
}

void TThinkingDisplay::Show() {
    const EngineProgress progress = Board.Arbiter().Progress();
    const int depth = progress.Depth;
    const int done = std::min(progress.DepthDone, depth);
    Bar.setRange(0, depth);
    Bar.setValue(done);
    Bar.setFormat(QString("%1/%2 \u00b7 %3 s")
                      .arg(done)
                      .arg(depth)
                      .arg(double(Clock.elapsed()) / 1000, 0, 'f', 1));
    Bar.show();
}
