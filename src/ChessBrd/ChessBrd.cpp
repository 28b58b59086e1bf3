#include "ChessBrd/ChessBrd.h"

#include "ChessBrd/BoardAccessible.h"
#include "ChessBrd/handoff/EngineWorker.h"
#include "platform/Thread.h"

#include <QEvent>

TChessBrd::TChessBrd(QWidget* parent, bool designing) : TGraphicControl(parent) {
    SetDesigning(designing);
    resize(8 * 40 + 2 * 24, 8 * 40 + 2 * 24);
    FGame.SetObserver(&GameView);
    FArbiter.SetObserver(&ArbiterView);
    setAccessibleName("Chess board");
    TBoardAccessible::Attach(*this);
    Mouse.OnDropRefused = [this](Square from) { FireEvent(OnIllegalMove, this, from); };
    Promotion.OnPutBack = [this] { Mouse.PutDraggedPieceBack(); };
    // A change of the game moves the last move's marks, and takes away a mark made before it.
    connect(this, &TChessBrd::GameChanged, this, [this] { Mouse.Unmark(); });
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

// The first paint gives the engine its first turn.
void TChessBrd::Paint() {
    if (IsLoading())
        return;
    if (!IsDesigning())
        FireEvent(OnPaint, this);
    const bool first = !Painter.FirstPaintDone();
    Painter.PaintBoard();
    if (first) {
        StartComputerTurn();
        StartPolling();
    }
}

// Settings held back while loading are drawn once they are all in.
void TChessBrd::Loaded() {
    Invalidate();
}

// Not after a paint event: Qt still counts the board as painting then, and a move made there
// could not be drawn. The events that follow, and the poll clock, run the check soon enough.
bool TChessBrd::event(QEvent* event) {
    const bool handled = TGraphicControl::event(event);
    if (event->type() != QEvent::Paint)
        FArbiter.CheckCustomEngine();
    return handled;
}

// ---- The game: the arbiter makes the change, halting the engine (and ending a drag) before
// it and having the board paint after it where the game itself reports nothing ----

void TChessBrd::SetPosition(const std::string& text) {
    FArbiter.SetPosition(text);
}

void TChessBrd::LoadGame(const TChessGame& game) {
    FArbiter.LoadGame(game);
}

void TChessBrd::SetWhiteToMove(bool value) {
    FArbiter.SetWhiteToMove(value);
}

void TChessBrd::SetEnPassant(Square value) {
    FArbiter.SetEnPassant(value);
}

void TChessBrd::ResetGame() {
    FArbiter.ResetGame();
}

void TChessBrd::NewGame() {
    FArbiter.NewGame();
}

bool TChessBrd::MakeMove(Square oldSq, Square newSq) {
    return FArbiter.MakeMove(Move{oldSq, newSq});
}

bool TChessBrd::MoveFromDrop(Square oldSq, Square newSq) {
    return FArbiter.UserMove(Move{oldSq, newSq});
}

bool TChessBrd::MoveBack() {
    return FArbiter.MoveBack();
}

bool TChessBrd::MoveForward() {
    return FArbiter.MoveForward();
}

bool TChessBrd::GoToPosition(int move, bool white) {
    return FArbiter.GoToPosition(move, white);
}

// ---- Properties ----

void TChessBrd::SetComputerPlaysWhite(bool value) {
    FArbiter.SetComputerPlaysWhite(value);
}

void TChessBrd::SetComputerPlaysBlack(bool value) {
    FArbiter.SetComputerPlaysBlack(value);
}

void TChessBrd::SetCustomEngine(bool value) {
    FArbiter.SetCustomEngine(value);
}

void TChessBrd::SetNetworkPlaysWhite(bool value) {
    FArbiter.SetNetworkPlaysWhite(value);
}

void TChessBrd::SetNetworkPlaysBlack(bool value) {
    FArbiter.SetNetworkPlaysBlack(value);
}

// Read by the worker once per search, so a change applies from the next search.
void TChessBrd::SetSearchDepth(int value) {
    FArbiter.SetSearchDepth(value);
}

void TChessBrd::SetThinkingPriority(TThreadPriority value) {
    if (!IsThreadPriority(value))
        return;
    FThinkingPriority = value;
    if (Engine)
        Engine->SetPriority(value);
}

void TChessBrd::SetResizeMinSize(int value) {
    Mouse.SetResizeMinSize(value);
}

void TChessBrd::SetResizeMaxSize(int value) {
    Mouse.SetResizeMaxSize(value);
}

void TChessBrd::SetShowLegalMoves(bool value) {
    Marks.SetShowLegalMoves(value);
    Painter.RefreshMarks();
}
