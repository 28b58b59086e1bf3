/*
 * Runs the main window by building its parts and passing menu commands and board events on to
 * them. The constructor creates the parts, connects them and chooses a first level. Resume then
 * loads the stored settings into the object the parts share and restores the kept game or starts a
 * new one. The first activation places the window, greets the user and opens a file given at the
 * start. Closing stops the engine, stores what is to be kept and ends the process without
 * returning.
 */
#include "uMain.h"

#include "BoardSettings.h"
#include "ChessBrd/openings/OpeningBook.h"
#include "ChessBrd/pgn/PgnGame.h"
#include "Fonts.h"
#include "GameDocument.h"
#include "GameFiles.h"
#include "GameKeeper.h"
#include "GameNavigation.h"
#include "GameSeats.h"
#include "LevelChoice.h"
#include "Maker.h"
#include "MoveAnnouncements.h"
#include "MoveList.h"
#include "OpeningLabel.h"
#include "OpponentChoice.h"
#include "StatusPanels.h"
#include "ThinkingDisplay.h"
#include "ViewMenu.h"
#include "WindowPlacement.h"
#include "uAbout.h"
#include "uHelp.h"
#include "ui_uMain.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QSettings>
#include <QTimer>
#include <cstdlib>
#include <functional>

TFMain::TFMain(QWidget* parent) : QMainWindow(parent), Layout(std::make_unique<Ui::TFMain>()) {
    // Registers the embedded pictures by hand, as is needed when they are linked from a static
    // library. It has to come before the logo is loaded from ":/app/".
    Q_INIT_RESOURCE(Kortalo);
    Layout->setupUi(this);
    ShowLogoForScreen();
    // Taken before the layouts are activated, which may change the size. PlaceWindow later treats
    // it as the size with the frame.
    OuterSize = size();
    setFont(FormFont());
    ApplyStoredBoardSettings(*Layout->ChessBrd1);
    // The two connecting steps below use the parts made here, so this comes first.
    CreateParts();
    ConnectBoardEvents();
    ConnectCommands();
    // The controls take their places at once, as before the window had layouts, and the window
    // its smallest size that holds them.
    layout()->activate();
    centralWidget()->layout()->activate();
    CentreOnScreen(this);
    FormCreate();
}

// Defined here, where the classes of the parts are complete, as deleting them through unique_ptr
// needs.
TFMain::~TFMain() = default;

// Each part gets the board or its arbiter and the controls it shows itself on.
void TFMain::CreateParts() {
    // The order matters: a part handed to another by reference has to exist already, as Levels and
    // Panels do for Opponents, and Document for Seats.
    TChessBrd& board = *Layout->ChessBrd1;
    TGameArbiter& arbiter = board.Arbiter();
    // Does nothing until Resume has set the store, so choices made during construction are not
    // written.
    const auto keepChoices = [this] { SaveSettings(); };
    Panels = std::make_unique<TStatusPanels>(*this, *Layout->MsgBox, *Layout->PlayBox, arbiter);
    Announcements = std::make_unique<TMoveAnnouncements>(board);
    Levels = std::make_unique<TLevelChoice>(
        TLevelChoice::TItems{Layout->Beginner1, Layout->VeryEasy1, Layout->Easy1, Layout->Medium1,
                             Layout->Difficult1, Layout->VeryDifficult1},
        arbiter, Choices, keepChoices);
    Opponents = std::make_unique<TOpponentChoice>(
        *this,
        TOpponentChoice::TMenu{Layout->Opponent1, Layout->Kortalo1, Layout->AddEngine1,
                               Layout->RemoveEngine1},
        board, *Levels, *Panels, Choices, keepChoices);
    // The second callback uses Seats, which is created only in the next step. It looks the member
    // up when called, so the document must not show a game before then.
    Document = std::make_unique<TGameDocument>(
        *this, [this] { return GameText(Layout->ChessBrd1->Game()); },
        [this](const TChessGame& game) { Seats->ShowGame(game, game.WhiteToMove()); });
    Seats = std::make_unique<TGameSeats>(arbiter, *Panels, *Document, Choices, keepChoices,
                                         [this] { Opponents->ForgetPlayers(); });
    Navigation = std::make_unique<TGameNavigation>(
        TGameNavigation::TItems{Layout->MoveBack1, Layout->MoveForward1, Layout->MoveNow1}, arbiter,
        *Panels);
    ThinkingShown = std::make_unique<TThinkingDisplay>(board, *Layout->ThinkingBar);
    View = std::make_unique<TViewMenu>(board, *Layout->MoveListArea, Choices, keepChoices);
    // The area gets its layout in the constructor of TViewMenu, so this has to follow the creation
    // of View; before it, layout() would be null.
    Layout->MoveListArea->layout()->addWidget(
        new TOpeningLabel(board, TOpeningBook::Builtin(), Layout->MoveListArea));
}

void TFMain::Resume(std::unique_ptr<QSettings> store, std::unique_ptr<TGameKeeper> keeper) {
    Store = std::move(store);
    // Assigns into the existing object, because the parts hold references to Choices and see the
    // loaded values through them.
    Choices = TSettings::Load(*Store);
    Opponents->BuildMenu();
    Levels->SelectSetting(Choices.SearchDepth);
    // A change of the check mark emits toggled, and its handler passes the setting on to the
    // board. When the mark already has the stored value, nothing is emitted.
    Layout->ShowLegalMoves1->setChecked(Choices.ShowLegalMoves);
    Layout->MoveList1->setChecked(Choices.MoveListShown);
    KeptGame = std::make_unique<TKeptGamePart>(
        *Layout->ChessBrd1, std::move(keeper),
        TKeptGamePart::TWindow{[this](const TChessGame& game) { return GameText(game); },
                               [this] { return Document->Origin(); },
                               [this](const QString& notice) { Panels->ShowNotice(notice); },
                               [this](const QString& notice) { Panels->WithdrawNotice(notice); }});
    // Set only once KeptGame exists, as the callback uses it. Saving can change the file the game
    // belongs to, so the kept game is written again.
    Document->Saved = [this] { KeptGame->KeepSoon(); };
    if (std::optional<TKeptGame> kept = KeptGame->Restore())
        ShowKeptGame(std::move(*kept));
    else
        Seats->StartGame(Choices.UserPlaysWhite);
}

// The game as the last run left it: at the position it showed, with the file it came from.
void TFMain::ShowKeptGame(TKeptGame kept) {
    Document->Resume(std::move(kept.Opened), kept.SaveTo);
    Seats->ShowGame(kept.Game, Choices.UserPlaysWhite);
    // ShowGame is given the whole game; only a game left at an earlier position needs the further
    // step back to it.
    if (kept.Shown != kept.Game.LastPly())
        Navigation->ShowPosition(MoveOfPly(kept.Shown), WhiteOfPly(kept.Shown));
}

// A window that runs without a store keeps nothing.
void TFMain::SaveSettings() {
    if (Store)
        Choices.Save(*Store);
}

// The game as Save Game writes it and as it is kept between runs: a game that was opened with
// what its file said of it.
std::string TFMain::GameText(const TChessGame& game) const {
    // Null for a game that was not opened from a file; its header is then made from the user's
    // side and the computer's current name.
    const PgnKeptGame* opened = Document->Opened();
    return opened
               ? SavedGameText(game, *opened)
               : SavedGameText(game, SavedGameHeader(Layout->ChessBrd1->Arbiter().UserPlaysWhite(),
                                                     Opponents->ComputerName()));
}

// The panels learn of a move once it is complete.
void TFMain::ConnectBoardEvents() {
    // The handlers are registered with Announcements and not with the board itself, so that it
    // settles when each of them is called.
    TChessBrd* board = Layout->ChessBrd1;
    Announcements->HandleMoves(std::bind_front(&TFMain::ChessBrd1LegalMove, this));
    Announcements->Handle(board->OnCheck, std::bind_front(&TFMain::ChessBrd1Check, this));
    Announcements->Handle(board->OnMate, std::bind_front(&TFMain::ChessBrd1Mate, this));
    Announcements->Handle(board->OnStaleMate, std::bind_front(&TFMain::ChessBrd1StaleMate, this));
    Announcements->Handle(board->OnIllegalMove,
                          std::bind_front(&TFMain::ChessBrd1IllegalMove, this));
    Announcements->Handle(board->OnNoMatingMaterial,
                          std::bind_front(&TFMain::ChessBrd1NoMatingMaterial, this));
    Announcements->Handle(board->OnThreefoldPosition,
                          std::bind_front(&TFMain::ChessBrd1ThreefoldPosition, this));
    Announcements->Handle(board->OnCalculationFailed,
                          std::bind_front(&TFMain::ChessBrd1CalculationFailed, this));
}

void TFMain::ConnectCommands() {
    // Opening the menu first updates which steps it offers; event() makes the same call for the
    // shortcuts.
    connect(Layout->Game1, &QMenu::aboutToShow, this, &TFMain::Game1Click);
    connect(Layout->NewGame1, &QAction::triggered, this, &TFMain::NewGame1Click);
    connect(Layout->NewGameAsBlack1, &QAction::triggered, this, &TFMain::NewGameAsBlack1Click);
    connect(Layout->MoveBack1, &QAction::triggered, this, &TFMain::MoveBack1Click);
    connect(Layout->MoveForward1, &QAction::triggered, this, &TFMain::MoveForward1Click);
    connect(Layout->MoveNow1, &QAction::triggered, this, &TFMain::MoveNow1Click);
    connect(Layout->OpenGame1, &QAction::triggered, this, &TFMain::OpenGame1Click);
    connect(Layout->SaveGame1, &QAction::triggered, this, &TFMain::SaveGame1Click);
    connect(Layout->SaveGameAs1, &QAction::triggered, this, &TFMain::SaveGameAs1Click);
    connect(Layout->Exit1, &QAction::triggered, this, &TFMain::Exit1Click);
    connect(Layout->Beginner1, &QAction::triggered, this, &TFMain::Beginner1Click);
    connect(Layout->VeryEasy1, &QAction::triggered, this, &TFMain::VeryEasy1Click);
    connect(Layout->Easy1, &QAction::triggered, this, &TFMain::Easy1Click);
    connect(Layout->Medium1, &QAction::triggered, this, &TFMain::Medium1Click);
    connect(Layout->Difficult1, &QAction::triggered, this, &TFMain::Difficult1Click);
    connect(Layout->VeryDifficult1, &QAction::triggered, this, &TFMain::VeryDifficult1Click);
    // Choosing a level goes straight from one part to the other, without a handler in the window.
    connect(Levels.get(), &TLevelChoice::Chosen, Opponents.get(), &TOpponentChoice::Seat);
    connect(Layout->AddEngine1, &QAction::triggered, this, &TFMain::AddEngine1Click);
    connect(Layout->RemoveEngine1, &QAction::triggered, this, &TFMain::RemoveEngine1Click);
    connect(Layout->QuickHelp1, &QAction::triggered, this, &TFMain::QuickHelp1Click);
    connect(Layout->About1, &QAction::triggered, this, &TFMain::About1Click);
    // Connected to toggled and not to triggered, so that the setChecked calls in Resume reach the
    // handler too; triggered comes only from the user's own action.
    connect(Layout->ShowLegalMoves1, &QAction::toggled, this, &TFMain::ShowLegalMoves1Click);
    connect(Layout->MoveList1, &QAction::toggled, this, &TFMain::MoveList1Click);
    connect(Layout->FlipBoard1, &QAction::triggered, this, &TFMain::FlipBoard1Click);
    connect(&View->MoveList(), &TMoveList::PositionChosen, this,
            [this](int move, bool white) { Navigation->ShowPosition(move, white); });
    // A click on this label chooses the same level as the Medium menu item.
    connect(Layout->Label2, &TClickLabel::Clicked, this, &TFMain::Medium1Click);
    for (TClickLabel* link : {Layout->Panel3, Layout->Image1, Layout->Label3})
        connect(link, &TClickLabel::Clicked, this, &TFMain::Label3Click);
}

// The banner's logo as sharp as the screen's device pixel ratio allows: the @2x picture has two
// of its pixels to each of the window's.
void TFMain::ShowLogoForScreen() {
    Layout->Image1->setPixmap(
        QPixmap(devicePixelRatio() > 1 ? ":/app/logo@2x.png" : ":/app/logo.png"));
}

// A Game shortcut acts only after the menu's own enabling has run, as opening the menu would.
// A window moved to a screen of another device pixel ratio takes the logo for it.
bool TFMain::event(QEvent* event) {
    if (event->type() == QEvent::ScreenChangeInternal)
        ShowLogoForScreen();
    // This event arrives before Qt looks for a matching shortcut, so an item enabled here can
    // still act on the same key press. The type is tested first because only then is the event a
    // QKeyEvent.
    if (event->type() == QEvent::ShortcutOverride &&
        IsGameShortcut(QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination())))
        Game1Click();
    return QMainWindow::event(event);
}

bool TFMain::IsGameShortcut(const QKeySequence& keys) const {
    // Items without a shortcut are passed over, as an empty key sequence would equal another empty
    // one. Submenus are not searched.
    for (const QAction* item : Layout->Game1->actions())
        if (!item->shortcut().isEmpty() && item->shortcut() == keys)
            return true;
    return false;
}

// Only the first activation counts: a closing modal dialog hands the focus back without it.
void TFMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || Activated)
        return;
    // Set before anything below can open a dialog, whose closing activates the window again.
    Activated = true;
    // Done here and not in the constructor because the size of the window manager's frame can be
    // measured only once the window is shown.
    PlaceWindow(*this, OuterSize, Choices.WindowPosition, Choices.WindowSize);
    // Lets this event finish first, as FormActivate can open a modal dialog with its own event
    // loop.
    QTimer::singleShot(0, this, &TFMain::FormActivate);
}

void TFMain::closeEvent(QCloseEvent* event) {
    event->accept();
    // Does not return: the process ends inside it.
    FormClose();
}

void TFMain::FormCreate() {
    Panels->ShowGameGoingOn(true);
    // Gives the window a level until Resume selects the stored one.
    Easy1Click();
}

// About greets only at the first start; a file given on the command line opens after it.
void TFMain::FormActivate() {
    if (!Choices.AboutShown) {
        // Recorded before the dialog opens, so that a run ended while it is on show does not bring
        // it back the next time.
        Choices.AboutShown = true;
        SaveSettings();
        About1Click();
    }
    if (!FileAtStart.isEmpty())
        OpenGameFile(std::exchange(FileAtStart, QString()));
}

// Nothing of the window or the board is torn down: the engine is parked, another engine's
// processes are ended, and the process ends here, even while the engine was thinking. The game
// is already kept; the window's place is kept now.
void TFMain::FormClose() {
    Layout->ChessBrd1->Arbiter().Halt();
    Opponents->EndEngine();
    // Null when the window was never given a store and a keeper by Resume.
    if (KeptGame)
        KeptGame->KeepNow();
    // pos() includes the frame and size() leaves it out, which is the pair PlaceWindow expects
    // back at the next start.
    Choices.WindowPosition = pos();
    Choices.WindowSize = size();
    SaveSettings();
    // Runs no destructors and no exit handlers, so whatever has to reach the disk must be written
    // before this line.
    std::_Exit(0);
}

void TFMain::PlayFromCurrentPosition() {
    Seats->PlayOn();
}

bool TFMain::OpenGameFile(const QString& path) {
    return Document->Open(path);
}

bool TFMain::SaveGameFile(const QString& path) {
    return Document->Save(path);
}

bool TFMain::AddEngine(const QString& program) {
    return Opponents->Add(program);
}

// ---- Menu commands ----

void TFMain::Game1Click() {
    Navigation->OfferSteps();
}

void TFMain::NewGame1Click() {
    // The argument says whether the user plays White, as in Resume.
    Seats->StartGame(true);
}

void TFMain::NewGameAsBlack1Click() {
    Seats->StartGame(false);
}

void TFMain::MoveBack1Click() {
    Navigation->TakeBack();
}

void TFMain::MoveForward1Click() {
    Navigation->Replay();
}

void TFMain::MoveNow1Click() {
    Navigation->MoveNow();
}

void TFMain::OpenGame1Click() {
    Document->AskToOpen();
}

void TFMain::SaveGame1Click() {
    Document->Save();
}

void TFMain::SaveGameAs1Click() {
    Document->AskToSaveAs();
}

void TFMain::Exit1Click() {
    // Goes through closeEvent, so leaving by the menu keeps the game and the settings as closing
    // the window does.
    close();
}

void TFMain::Beginner1Click() {
    // The number is the item's place in the list given to TLevelChoice in CreateParts, from 0 for
    // Beginner1 to 5 for VeryDifficult1. Reordering that list means changing these six handlers
    // too.
    Levels->Select(0);
}

void TFMain::VeryEasy1Click() {
    Levels->Select(1);
}

void TFMain::Easy1Click() {
    Levels->Select(2);
}

void TFMain::Medium1Click() {
    Levels->Select(3);
}

void TFMain::Difficult1Click() {
    Levels->Select(4);
}

void TFMain::VeryDifficult1Click() {
    Levels->Select(5);
}

void TFMain::AddEngine1Click() {
    Opponents->AskToAdd();
}

void TFMain::RemoveEngine1Click() {
    Opponents->AskToRemove();
}

void TFMain::QuickHelp1Click() {
    TFHelp dialog(this);
    // Runs its own event loop until the dialog is closed, so the local object lives long enough.
    dialog.exec();
}

void TFMain::About1Click() {
    TFAbout dialog(this);
    dialog.exec();
}

void TFMain::ShowLegalMoves1Click(bool checked) {
    View->ShowLegalMoves(checked);
}

// Serves the three clickable parts of the banner connected in ConnectCommands.
void TFMain::Label3Click() {
    OpenMakerWebPage();
}

void TFMain::MoveList1Click(bool shown) {
    View->ShowMoveList(shown);
}

void TFMain::FlipBoard1Click() {
    View->FlipBoard();
}

// ---- The board's events ----

void TFMain::ChessBrd1LegalMove(TObject*, Square, Square) {
    // The opponents hear of the move before the panels do. The squares the board passes are not
    // used here or in the handlers below.
    Opponents->MoveMade();
    Panels->MoveMade();
}

void TFMain::ChessBrd1Check(TObject*, Square, Square) {
    Panels->Check();
}

void TFMain::ChessBrd1Mate(TObject*, Square, Square) {
    Panels->Mate();
}

void TFMain::ChessBrd1StaleMate(TObject*, Square, Square) {
    Panels->StaleMate();
}

void TFMain::ChessBrd1IllegalMove(TObject*, Square) {
    Panels->IllegalMove();
}

void TFMain::ChessBrd1NoMatingMaterial(TObject*) {
    Panels->NoMatingMaterial();
}

void TFMain::ChessBrd1ThreefoldPosition(TObject*) {
    Panels->ThreefoldPosition();
}

void TFMain::ChessBrd1CalculationFailed(TObject*, Square, Square) {
    Panels->CalculationFailed();
}
