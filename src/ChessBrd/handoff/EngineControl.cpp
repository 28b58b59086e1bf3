#include "ChessBrd/ChessBrd.h"
#include "ChessBrd/handoff/ChessThread.h"
#include "platform/Application.h"

#include <QEvent>
#include <algorithm>
#include <utility>

using namespace std::chrono_literals;

namespace {

// The placements on record before the current one, which the game's repetition test counts.
std::vector<EnginePosition::PlacementLetters> EarlierPlacements(const TChessGame& game) {
    std::vector<EnginePosition::PlacementLetters> earlier;
    const std::int64_t current = PlyOf(game.CurrentMove(), game.WhiteToMove());
    for (int move = game.FirstMove(), white = game.FirstWhite(); PlyOf(move, white) < current;
         move += white ? 0 : 1, white = !white) {
        const std::string& placement = game.RecordEntry(move, white).Placement;
        if (placement.size() != EnginePosition::PlacementLetters().size())
            continue; // never written
        earlier.emplace_back();
        std::copy(placement.begin(), placement.end(), earlier.back().begin());
    }
    return earlier;
}

EnginePosition PositionOf(const TChessBrd& board) {
    EnginePosition position;
    std::copy_n(board.BoardSlots().begin() + A8, position.Placement.size(),
                position.Placement.begin());
    position.WhiteToMove = board.WhiteToMove();
    position.Castling = board.CastlingAllowed();
    position.EnPassant = board.EnPassant();
    position.Earlier = EarlierPlacements(board.Game());
    return position;
}

Square SquareOfEngineSquare(std::uint8_t engineSquare) {
    return Square(engineSquare + 1);
}

} // namespace

void TChessBrd::CreateEngine() {
    Engine = std::make_unique<TChessThread>();
    Engine->DeliverMove = [this](EngineMove move, const EnginePosition& searched) {
        return searched == PositionOf(*this) && MakeEngineMove(move);
    };
    Engine->TurnDone = [this] { EngineTurnDone(); };
}

EngineTask TChessBrd::EngineTaskNow() const {
    return {PositionOf(*this), ComputerToMove(), FSearchDepth, FBeginner, FThinkingPriority};
}

// The engine's promotion is the piece its search chose. PromotionPiece, and the handler that
// may change it, belong to the user's promotions.
bool TChessBrd::MakeEngineMove(EngineMove move) {
    const Move played{SquareOfEngineSquare(move.From), SquareOfEngineSquare(move.To),
                      (move.Flags & mfPromotion) ? " nbrq"[move.PromoteTo] : char(0)};
    return Play(played);
}

bool TChessBrd::ComputerToMove() const {
    return WhiteToMove() ? FComputerPlaysWhite : FComputerPlaysBlack;
}

// A mate or a draw makes no exception: the caller may change the position next, and only a
// parked worker, or one held in its own call to the board, reads none of it.
void TChessBrd::HaltEngine() {
    if (!FCustomEngine && Engine) {
        Engine->RequestStop();
        WaitUntilEngineParked();
    }
    FEngineHalted = true;
}

// A halt asked for from inside the worker's own call to the board (an event handler of the
// engine's move) must not wait: the worker waits for that very call and cannot park. Held
// there, it reads nothing, so the caller may change the position; it parks as its cycle ends.
// The user's input waits meanwhile: a drop or a menu command handled inside the wait would
// start the engine again under the halt that is waiting for it to stop.
// The stop is asked for again on every round: a first paint handled inside the wait gives the
// engine its turn, which would otherwise keep it running for ever.
void TChessBrd::WaitUntilEngineParked() {
    while (!Engine->InSynchronizedCall() && !Engine->Suspended()) {
        Application::ProcessMessagesExceptUserInput();
        Engine->RequestStop();
        Engine->WaitForParkOrCall(10ms);
    }
}

void TChessBrd::LetEngineLookAgain() {
    if (Engine)
        Engine->LookAgain(EngineTaskNow());
}

void TChessBrd::StartComputerTurn() {
    if (IsDesigning() || IsLoading())
        return;
    if (FCustomEngine) {
        AskCustomEngine();
    } else if (Engine) {
        Engine->StopRequested = false;
        Engine->ForgetMoveNow();
        Engine->SetTask(EngineTaskNow());
        Engine->Wake();
        if (ComputerToMove())
            emit ComputerTurnStarted();
    }
}

// A handler that pumps events, or a move that repaints, would otherwise ask again before the
// first answer has been played.
void TChessBrd::AskCustomEngine() {
    if (AskingCustomEngine || !ComputerToMove() || !OnCalculateMove || FEngineHalted)
        return;
    AskingCustomEngine = true;
    Square oldSq = None;
    Square newSq = None;
    FireEvent(OnCalculateMove, this, oldSq, newSq);
    if (!FEngineHalted && !MakeMove(oldSq, newSq))
        FireEvent(OnCalculationFailed, this, oldSq, newSq);
    AskingCustomEngine = false;
}

bool TChessBrd::Thinking() const {
    return Engine && Engine->Busy;
}

void TChessBrd::MoveNow() {
    if (Thinking())
        Engine->MoveNow();
}

int TChessBrd::ThinkingDepthDone() const {
    return Engine ? Engine->Progress().DepthDone : 0;
}

int TChessBrd::ThinkingDepth() const {
    return Engine ? Engine->Progress().Depth : 0;
}

// The stop of a Move Now is no halt: the worker goes on with its cycles.
void TChessBrd::EngineTurnDone() {
    Engine->Busy = false;
    Engine->Park();
    if (!Engine->StopRequested || Engine->MoveNowAsked())
        StartComputerTurn();
}

void TChessBrd::CheckCustomEngine() {
    if (!FEngineHalted && FCustomEngine && ComputerToMove() && !IsDesigning() && !IsLoading())
        StartComputerTurn();
}

void TChessBrd::TimerTick() {
    CheckCustomEngine();
}

// Not after a paint event: Qt still counts the board as painting then, and a move made there
// could not be drawn. The events that follow, and the timer, run the check soon enough.
bool TChessBrd::event(QEvent* event) {
    const bool handled = TGraphicControl::event(event);
    if (event->type() != QEvent::Paint)
        CheckCustomEngine();
    return handled;
}
