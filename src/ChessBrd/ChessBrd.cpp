#include "ChessBrd/ChessBrd.h"

#include "ChessBrd/handoff/EngineWorker.h"
#include "ChessBrd/view/BoardAccessible.h"
#include "platform/ImageList.h"
#include "platform/Timer.h"

#include <QEvent>

TChessBrd::TChessBrd(QWidget* parent, bool designing) : TGraphicControl(parent) {
    SetDesigning(designing);
    PieceImages = std::make_unique<TImageList>(40, 40);
    LoadBuiltInPieceSet();
    BuildPieceImages();
    FCoordFont.Color = clWhite;
    FCoordFont.Name = "Arial";
    FCoordFont.SetSize(7);
    resize(8 * 40 + 2 * 24, 8 * 40 + 2 * 24);
    FGame.SetObserver(&GameView);
    FArbiter.SetObserver(&ArbiterView);
    setAccessibleName("Chess board");
    TBoardAccessible::Attach(*this);
    MarkWatch.OnLost = [this] { Unmark(); };
    // A change of the game moves the last move's marks, and takes away a mark made before it.
    connect(this, &TChessBrd::GameChanged, this, &TChessBrd::Unmark);
    ResetGame();
    if (!IsDesigning())
        CreateEngine();
}

// The worker goes first, while everything it could call back into still exists.
TChessBrd::~TChessBrd() {
    FArbiter.SetPollClock(nullptr);
    FArbiter.ReleaseEngineRunner();
}

void TChessBrd::CreateEngine() {
    auto worker = std::make_unique<TEngineWorker>();
    worker->SetPriority(FThinkingPriority);
    Engine = worker.get();
    FArbiter.SetEngineRunner(std::move(worker));
}

void TChessBrd::UseEngineRunner(std::unique_ptr<TEngineRunner> runner) {
    FArbiter.Halt();
    Engine = nullptr;
    FArbiter.SetEngineRunner(std::move(runner));
    FArbiter.StartComputerTurn();
}

void TChessBrd::UseBuiltInEngine() {
    FArbiter.Halt();
    CreateEngine();
    FArbiter.StartComputerTurn();
}

void TChessBrd::StartPolling() {
    FArbiter.SetPollClock(&ArbiterView);
}

void TChessBrd::HaltEngine() {
    FArbiter.Halt();
}

void TChessBrd::StartComputerTurn() {
    FArbiter.StartComputerTurn();
}

bool TChessBrd::Thinking() const {
    return FArbiter.Thinking();
}

void TChessBrd::MoveNow() {
    FArbiter.MoveNow();
}

int TChessBrd::ThinkingDepthDone() const {
    return FArbiter.Progress().DepthDone;
}

int TChessBrd::ThinkingDepth() const {
    return FArbiter.Progress().Depth;
}

// Not after a paint event: Qt still counts the board as painting then, and a move made there
// could not be drawn. The events that follow, and the poll clock, run the check soon enough.
bool TChessBrd::event(QEvent* event) {
    const bool handled = TGraphicControl::event(event);
    if (event->type() != QEvent::Paint)
        FArbiter.CheckCustomEngine();
    return handled;
}

// ---- The arbiter's view ----

TChessBrd::TArbiterView::TArbiterView(TChessBrd& board)
    : Board(board), Timer(std::make_unique<TTimer>()) {
    Timer->OnTimer = [this] { Board.FArbiter.Poll(); };
}

TChessBrd::TArbiterView::~TArbiterView() = default;

bool TChessBrd::TArbiterView::MayStartTurns() const {
    return !Board.IsDesigning() && !Board.IsLoading();
}

// A drag begun in the position being left ends quietly: its drop would play a piece of the
// new one.
void TChessBrd::TArbiterView::LeavingPosition() {
    Board.LoseDrag();
}

void TChessBrd::TArbiterView::Redraw() {
    Board.Paint();
}

void TChessBrd::TArbiterView::GameChanged() {
    emit Board.GameChanged();
}

void TChessBrd::TArbiterView::ComputerTurnStarted() {
    emit Board.ComputerTurnStarted();
}

// The user's side at the bottom.
void TChessBrd::TArbiterView::UserSeated(bool white) {
    if (Board.WhiteOnTop() == white)
        Board.SetWhiteOnTop(!white);
}

bool TChessBrd::TArbiterView::HasCustomEngine() const {
    return bool(Board.OnCalculateMove);
}

void TChessBrd::TArbiterView::CalculateMove(Square& oldSq, Square& newSq) {
    FireEvent(Board.OnCalculateMove, &Board, oldSq, newSq);
}

void TChessBrd::TArbiterView::CalculationFailed(Square oldSq, Square newSq) {
    FireEvent(Board.OnCalculationFailed, &Board, oldSq, newSq);
}

void TChessBrd::TArbiterView::Start(int milliseconds) {
    Timer->SetInterval(milliseconds);
    Timer->SetEnabled(true);
}

void TChessBrd::TArbiterView::Stop() {
    Timer->SetEnabled(false);
}
