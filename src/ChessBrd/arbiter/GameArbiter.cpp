#include "ChessBrd/arbiter/GameArbiter.h"

#include "ChessBrd/engine/GamePosition.h"

#include <algorithm>
#include <utility>

namespace {

TArbiterObserver Nobody;

} // namespace

TGameArbiter::TGameArbiter() : Observer(&Nobody) {}

TGameArbiter::~TGameArbiter() {
    ReleaseEngineRunner();
}

void TGameArbiter::SetObserver(TArbiterObserver* observer) {
    Observer = observer ? observer : &Nobody;
}

void TGameArbiter::SetEngineRunner(std::unique_ptr<TEngineRunner> runner) {
    Runner = std::move(runner);
    if (!Runner)
        return;
    Runner->MoveFound = [this](EngineMove move, const EnginePosition& searched) {
        return EngineMoveFound(move, searched);
    };
    Runner->TurnEnded = [this](bool goOn) { EngineTurnEnded(goOn); };
}

void TGameArbiter::SetPollClock(TPollClock* clock) {
    if (Clock && FPolling)
        Clock->Stop();
    Clock = clock;
    FPolling = false;
    UpdatePollClock();
}

// ---- Changes of the position ----

// A halt comes before any change other than a move: only a parked engine reads nothing of the
// position while it changes.
void TGameArbiter::LeavePosition() {
    Observer->LeavingPosition();
    Halt();
}

void TGameArbiter::Changed() {
    UpdatePollClock();
    Observer->GameChanged();
}

bool TGameArbiter::AnnouncedIfDone(bool changed) {
    if (changed)
        Changed();
    return changed;
}

void TGameArbiter::SetPosition(const std::string& text) {
    LeavePosition();
    FEnded = false;
    FGame.SetPosition(text);
    Observer->Redraw();
    Changed();
}

// The game's own settings (the user's promotion piece, the network's sides) stay. A game that
// ended with its last move shows that end as the move did, before it is drawn.
void TGameArbiter::LoadGame(const TChessGame& game) {
    LeavePosition();
    FEnded = false;
    const TChessGame own = FGame;
    FGame = game;
    FGame.SetPromotionPiece(own.PromotionPiece());
    FGame.SetNetworkPlaysWhite(own.NetworkPlaysWhite());
    FGame.SetNetworkPlaysBlack(own.NetworkPlaysBlack());
    FGame.AnnounceOutcome();
    Observer->Redraw();
    Changed();
}

void TGameArbiter::SetWhiteToMove(bool value) {
    LeavePosition();
    FGame.SetWhiteToMove(value);
    Changed();
}

// No halt: the engine is told, and a move it found for the old rights is refused.
void TGameArbiter::SetCastlingAllowed(CastleSet value) {
    FGame.SetCastlingAllowed(value);
    LetEngineLookAgain();
    Changed();
}

// A square where no pawn can have passed is ignored, without halting.
void TGameArbiter::SetEnPassant(Square value) {
    if (!TChessGame::IsEnPassantRank(value))
        return;
    LeavePosition();
    FGame.SetEnPassant(value);
    Changed();
}

// They decide which moves the game takes, not who moves: no halt.
void TGameArbiter::SetNetworkPlaysWhite(bool value) {
    FGame.SetNetworkPlaysWhite(value);
    LetEngineLookAgain();
}

void TGameArbiter::SetNetworkPlaysBlack(bool value) {
    FGame.SetNetworkPlaysBlack(value);
    LetEngineLookAgain();
}

void TGameArbiter::ResetGame() {
    LeavePosition();
    FEnded = false;
    FGame.NewGame();
    Changed();
}

void TGameArbiter::NewGame() {
    ResetGame();
    Observer->Redraw();
}

bool TGameArbiter::MakeMove(Move move) {
    if (!FGame.MakeMove(move))
        return false;
    LetEngineLookAgain();
    Changed();
    return true;
}

bool TGameArbiter::UserMove(Move move) {
    if (FEnded)
        return false;
    Halt();
    const bool made = MakeMove(move);
    FHalted = false;
    StartComputerTurn();
    UpdatePollClock();
    return made;
}

bool TGameArbiter::MoveBack() {
    LeavePosition();
    return AnnouncedIfDone(FGame.MoveBack());
}

bool TGameArbiter::MoveForward() {
    LeavePosition();
    return AnnouncedIfDone(FGame.MoveForward());
}

bool TGameArbiter::GoToPosition(int move, bool white) {
    LeavePosition();
    return AnnouncedIfDone(FGame.GoToPosition(move, white));
}

// ---- Seats ----

void TGameArbiter::SetComputerPlaysWhite(bool value) {
    Halt();
    FComputerPlaysWhite = value;
    StartComputerTurn();
}

void TGameArbiter::SetComputerPlaysBlack(bool value) {
    Halt();
    FComputerPlaysBlack = value;
    StartComputerTurn();
}

void TGameArbiter::SetCustomEngine(bool value) {
    FCustomEngine = value;
    LetEngineLookAgain();
    UpdatePollClock();
}

TSeat TGameArbiter::SeatOf(bool white) const {
    if (!(white ? FComputerPlaysWhite : FComputerPlaysBlack))
        return TSeat::User;
    return FCustomEngine ? TSeat::CustomEngine : TSeat::Engine;
}

bool TGameArbiter::ComputerToMove() const {
    return SeatOf(FGame.WhiteToMove()) != TSeat::User;
}

// ---- The engine's turn ----

// A mate or a draw makes no exception: the caller may change the position next.
void TGameArbiter::Halt() {
    if (!FCustomEngine && Runner)
        Runner->Halt();
    FHalted = true;
    UpdatePollClock();
}

void TGameArbiter::StartComputerTurn() {
    if (FEnded || !Observer->MayStartTurns())
        return;
    if (FCustomEngine) {
        AskCustomEngine();
    } else if (Runner) {
        Runner->StartTurn(TurnNow());
        if (ComputerToMove())
            Observer->ComputerTurnStarted();
    }
}

bool TGameArbiter::Thinking() const {
    return Runner && Runner->Thinking();
}

void TGameArbiter::MoveNow() {
    if (Thinking())
        Runner->MoveNow();
}

EngineProgress TGameArbiter::Progress() const {
    return Runner ? Runner->Progress() : EngineProgress{};
}

void TGameArbiter::SetSearchDepth(int value) {
    FSearchDepth = std::clamp(value, 1, 8);
}

void TGameArbiter::SetLevel(int level) {
    SetBeginner(level == BeginnerLevel);
    SetSearchDepth(level);
}

void TGameArbiter::LetEngineLookAgain() {
    if (Runner)
        Runner->LookAgain(TurnNow());
}

EngineTurn TGameArbiter::TurnNow() const {
    return {PositionNow(), ComputerToMove(), FSearchDepth, FBeginner};
}

EnginePosition TGameArbiter::PositionNow() const {
    return EnginePositionOfGame(FGame);
}

bool TGameArbiter::EngineMoveFound(EngineMove move, const EnginePosition& searched) {
    return searched == PositionNow() && MakeMove(MoveOfEngineMove(move));
}

void TGameArbiter::EngineTurnEnded(bool goOn) {
    if (goOn)
        StartComputerTurn();
}

// Asked once at a time: a handler that pumps messages, or a move that repaints, would otherwise
// ask again before the first answer has been played.
void TGameArbiter::AskCustomEngine() {
    if (AskingCustomEngine || !ComputerToMove() || !Observer->HasCustomEngine() || FHalted)
        return;
    AskingCustomEngine = true;
    Square oldSq = None;
    Square newSq = None;
    Observer->CalculateMove(oldSq, newSq);
    if (!FHalted && !MakeMove(Move{oldSq, newSq}))
        Observer->CalculationFailed(oldSq, newSq);
    AskingCustomEngine = false;
}

bool TGameArbiter::CustomEngineWaits() const {
    return !FHalted && !FEnded && FCustomEngine && ComputerToMove();
}

void TGameArbiter::CheckCustomEngine() {
    if (CustomEngineWaits() && Observer->MayStartTurns())
        StartComputerTurn();
}

// No clock runs while no seat waits to be asked again.
void TGameArbiter::UpdatePollClock() {
    const bool waits = Clock && CustomEngineWaits();
    if (waits == FPolling)
        return;
    FPolling = waits;
    if (waits)
        Clock->Start(PollInterval);
    else
        Clock->Stop();
}

// ---- A game against the user ----

// Nobody plays for the computer while the board is set up, so that it makes no move in the
// position that is being left.
void TGameArbiter::StartGame(bool userPlaysWhite) {
    LeaveBothSidesToUser();
    NewGame();
    SeatUser(userPlaysWhite);
}

void TGameArbiter::ShowGame(const TChessGame& game, bool userPlaysWhite) {
    LeaveBothSidesToUser();
    LoadGame(game);
    SeatUser(userPlaysWhite);
}

void TGameArbiter::PlayOn(bool userPlaysWhite) {
    FEnded = false;
    LeaveBothSidesToUser();
    SeatUser(userPlaysWhite);
}

// Called from inside a move's notice, after the engine's own move, nothing is thinking; the
// engine is halted only while it searches.
void TGameArbiter::EndGame() {
    FEnded = true;
    if (Thinking())
        Halt();
    UpdatePollClock();
}

// A side that is already the user's stays as it is, without a halt.
void TGameArbiter::LeaveBothSidesToUser() {
    if (FComputerPlaysWhite)
        SetComputerPlaysWhite(false);
    if (FComputerPlaysBlack)
        SetComputerPlaysBlack(false);
}

// The view learns the user's side before the computer starts on the other.
void TGameArbiter::SeatUser(bool white) {
    FUserPlaysWhite = white;
    Observer->UserSeated(white);
    if (white)
        SetComputerPlaysBlack(true);
    else
        SetComputerPlaysWhite(true);
}

// Never from the first move of the game; otherwise when a position with the user to move lies
// before the one on show.
bool TGameArbiter::CanTakeBack() const {
    const Ply firstOfUser = FGame.FirstPly() + (FGame.FirstWhite() == FUserPlaysWhite ? 0 : 1);
    return FGame.ShownMove() != 1 && firstOfUser < FGame.ShownPly();
}

// Back to a position with the user to move: the user's last move alone while the computer has
// not answered it, else the computer's answer and that move. The engine is halted first, so
// that an answer made while it parks counts as given. A game that the computer began, with no
// move of the user's to take back, goes back to its first position, and the computer plays
// from there. A game taken back from its end goes on: it is over no longer.
void TGameArbiter::TakeBack() {
    Halt();
    FEnded = false;
    MoveBack();
    if (!UsersTurn())
        MoveBack();
    FGame.AnnounceOutcome();
    StartComputerTurn();
}

bool TGameArbiter::CanReplay() const {
    return UsersTurn() && FGame.ShownPly() < FGame.LastPly();
}

// The user's move and the computer's answer, as a take-back left them; a replay that reaches
// the end of the record shows how the game stood there (a mate, say) as when it was played.
void TGameArbiter::Replay() {
    Halt();
    MoveForward();
    if (!UsersTurn())
        MoveForward();
    FGame.AnnounceOutcome();
    StartComputerTurn();
}
