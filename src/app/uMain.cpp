#include "uMain.h"

#include "Banner.h"
#include "BoardSettings.h"
#include "ChessBrd/openings/OpeningBook.h"
#include "ChessBrd/pgn/PgnGame.h"
#include "EditMenu.h"
#include "FileDrop.h"
#include "Fonts.h"
#include "GameDocument.h"
#include "GameEnding.h"
#include "GameFiles.h"
#include "GameKeeper.h"
#include "GameNavigation.h"
#include "GameSeats.h"
#include "LevelChoice.h"
#include "Maker.h"
#include "MenuShortcut.h"
#include "MoveAnnouncements.h"
#include "MoveList.h"
#include "OpeningLabel.h"
#include "OpponentChoice.h"
#include "StatusPanels.h"
#include "ThinkingDisplay.h"
#include "UnsavedGame.h"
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
    Q_INIT_RESOURCE(Kortalo);
    Layout->setupUi(this);
    new TBanner(*this, *Layout->Image1);
    OuterSize = size();
    setFont(FormFont());
    ApplyStoredBoardSettings(*Layout->ChessBrd1);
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

TFMain::~TFMain() = default;

// Each part gets the board or its arbiter and the controls it shows itself on.
void TFMain::CreateParts() {
    TChessBrd& board = *Layout->ChessBrd1;
    TGameArbiter& arbiter = board.Arbiter();
    const auto keepChoices = [this] { SaveSettings(); };
    const auto gameText = [this] { return GameText(Layout->ChessBrd1->Game()); };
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
    Document = std::make_unique<TGameDocument>(
        *this, gameText,
        [this](const TChessGame& game) { Seats->ShowGame(game, game.WhiteToMove()); },
        [this] { Unsaved->Settled(); });
    Unsaved = std::make_unique<TUnsavedGame>(*this, arbiter, *Document);
    Seats = std::make_unique<TGameSeats>(arbiter, *Panels, *Document, Choices, keepChoices,
                                         [this] { Opponents->ForgetPlayers(); });
    Navigation = std::make_unique<TGameNavigation>(
        TGameNavigation::TItems{Layout->MoveBack1, Layout->MoveForward1, Layout->MoveNow1}, arbiter,
        *Panels);
    Ending = std::make_unique<TGameEnding>(
        *this, TGameEnding::TItems{Layout->Resign1, Layout->OfferDraw1, Layout->ClaimDraw1},
        arbiter, *Panels, [this] { return !Opponents->RivalSeated(); });
    Edit = std::make_unique<TEditMenu>(
        TEditMenu::TItems{Layout->CopyFen1, Layout->CopyPgn1, Layout->Paste1}, arbiter, *Document,
        gameText, [this] { return Unsaved->MayLeave(); });
    ThinkingShown = std::make_unique<TThinkingDisplay>(board, *Layout->ThinkingBar);
    View = std::make_unique<TViewMenu>(
        TViewMenu::TItems{Layout->ShowLegalMoves1, Layout->MoveList1, Layout->FlipBoard1}, board,
        *Layout->MoveListArea, Choices, keepChoices);
    Layout->MoveListArea->layout()->addWidget(
        new TOpeningLabel(board, TOpeningBook::Builtin(), Layout->MoveListArea));
    new TFileDrop(*this, [this](const QString& path) { OpenGameUnlessKept(path); });
}

void TFMain::Resume(std::unique_ptr<QSettings> store, std::unique_ptr<TGameKeeper> keeper) {
    Store = std::move(store);
    Choices = TSettings::Load(*Store);
    Opponents->BuildMenu();
    Levels->SelectSetting(Choices.SearchDepth);
    Layout->ShowLegalMoves1->setChecked(Choices.ShowLegalMoves);
    Layout->MoveList1->setChecked(Choices.MoveListShown);
    KeptGame =
        std::make_unique<TKeptGamePart>(*Layout->ChessBrd1, std::move(keeper), *Document, *Panels,
                                        [this](const TChessGame& game) { return GameText(game); });
    Ending->Concluded = [this] { KeptGame->KeepSoon(); };
    if (std::optional<TKeptGame> kept = KeptGame->Restore())
        Seats->ShowKeptGame(std::move(*kept), *Navigation);
    else
        Seats->StartGame(Choices.UserPlaysWhite);
}

// A window that runs without a store keeps nothing.
void TFMain::SaveSettings() {
    if (Store)
        Choices.Save(*Store);
}

// The game as Save Game writes it and as it is kept between runs: a game that was opened with
// what its file said of it, and one that a player ended with how it ended.
std::string TFMain::GameText(const TChessGame& game) const {
    return SavedGameText(
        game, Document->Opened(),
        SavedGameHeader(Layout->ChessBrd1->Arbiter().UserPlaysWhite(), Opponents->ComputerName()),
        Ending->End());
}

// The panels learn of a move once it is complete.
void TFMain::ConnectBoardEvents() {
    TChessBrd* board = Layout->ChessBrd1;
    const auto handle = [this](auto& event, auto handler) {
        Announcements->Handle(event, std::bind_front(handler, this));
    };
    Announcements->HandleMoves(std::bind_front(&TFMain::ChessBrd1LegalMove, this));
    handle(board->OnCheck, &TFMain::ChessBrd1Check);
    handle(board->OnMate, &TFMain::ChessBrd1Mate);
    Announcements->Handle(board->OnStaleMate,
                          [this](TObject*, Square, Square) { Panels->StaleMate(); });
    handle(board->OnIllegalMove, &TFMain::ChessBrd1IllegalMove);
    handle(board->OnNoMatingMaterial, &TFMain::ChessBrd1NoMatingMaterial);
    handle(board->OnThreefoldPosition, &TFMain::ChessBrd1ThreefoldPosition);
    handle(board->OnCalculationFailed, &TFMain::ChessBrd1CalculationFailed);
}

// The window's named handlers take the first commands; the later ones go straight to the parts.
void TFMain::ConnectCommands() {
    connect(Layout->Game1, &QMenu::aboutToShow, this, &TFMain::Game1Click);
    connect(Layout->NewGame1, &QAction::triggered, this, &TFMain::NewGame1Click);
    connect(Layout->MoveBack1, &QAction::triggered, this, &TFMain::MoveBack1Click);
    connect(Layout->Exit1, &QAction::triggered, this, &TFMain::Exit1Click);
    connect(Layout->VeryEasy1, &QAction::triggered, this, &TFMain::VeryEasy1Click);
    connect(Layout->Easy1, &QAction::triggered, this, &TFMain::Easy1Click);
    connect(Layout->Medium1, &QAction::triggered, this, &TFMain::Medium1Click);
    connect(Layout->Difficult1, &QAction::triggered, this, &TFMain::Difficult1Click);
    connect(Layout->VeryDifficult1, &QAction::triggered, this, &TFMain::VeryDifficult1Click);
    connect(Layout->QuickHelp1, &QAction::triggered, this, &TFMain::QuickHelp1Click);
    connect(Layout->About1, &QAction::triggered, this, &TFMain::About1Click);
    connect(Layout->Label2, &TClickLabel::Clicked, this, &TFMain::Medium1Click);
    for (TClickLabel* link : {Layout->Panel3, Layout->Image1, Layout->Label3})
        connect(link, &TClickLabel::Clicked, this, &TFMain::Label3Click);
    const std::pair<QAction*, std::function<void()>> partCommands[] = {
        {Layout->NewGameAsBlack1, [this] { StartGameUnlessKept(false); }},
        {Layout->SetUpPosition1, [this] { Seats->AskToSetUp(*this, *Layout->ChessBrd1); }},
        {Layout->OpenGame1, [this] { OpenGameUnlessKept(QString()); }},
        {Layout->SaveGame1, [this] { Document->Save(); }},
        {Layout->SaveGameAs1, [this] { Document->AskToSaveAs(); }},
        {Layout->Beginner1, [this] { Levels->Select(0); }}};
    for (const auto& [item, command] : partCommands)
        connect(item, &QAction::triggered, this, command);
    connect(Levels.get(), &TLevelChoice::Chosen, Opponents.get(), &TOpponentChoice::Seat);
    connect(Layout->ChessBrd1, &TChessBrd::GameChanged, this, [this] { Ending->GameChanged(); });
    connect(&View->MoveList(), &TMoveList::PositionChosen, this,
            [this](int move, bool white) { Navigation->ShowPosition(move, white); });
}

// A Game shortcut acts only after the menu's own enabling has run, as opening the menu would.
bool TFMain::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride &&
        MenuHasShortcut(*Layout->Game1,
                        QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination())))
        Game1Click();
    return QMainWindow::event(event);
}

// Only the first activation counts: a closing modal dialog hands the focus back without it.
void TFMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || Activated)
        return;
    Activated = true;
    PlaceWindow(*this, OuterSize, Choices.WindowPosition, Choices.WindowSize);
    QTimer::singleShot(0, this, &TFMain::FormActivate);
}

void TFMain::closeEvent(QCloseEvent* event) {
    event->accept();
    FormClose();
}

void TFMain::FormCreate() {
    Panels->ShowGameGoingOn(true);
    Easy1Click();
}

// About greets only at the first start; a file given on the command line opens after it.
void TFMain::FormActivate() {
    if (!Choices.AboutShown) {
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
    if (KeptGame)
        KeptGame->KeepNow();
    Choices.WindowPosition = pos();
    Choices.WindowSize = size();
    SaveSettings();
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
    Ending->OfferItems();
}

void TFMain::NewGame1Click() {
    StartGameUnlessKept(true);
}

// A game with moves not saved is left only when the user says so.
void TFMain::StartGameUnlessKept(bool userPlaysWhite) {
    if (Unsaved->MayLeave())
        Seats->StartGame(userPlaysWhite);
}

// The file named, or one the user picks when none is.
void TFMain::OpenGameUnlessKept(const QString& path) {
    if (!Unsaved->MayLeave())
        return;
    if (path.isEmpty())
        Document->AskToOpen();
    else
        Document->Open(path);
}

void TFMain::MoveBack1Click() {
    Navigation->TakeBack();
}

void TFMain::Exit1Click() {
    close();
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

void TFMain::QuickHelp1Click() {
    TFHelp dialog(this);
    dialog.exec();
}

void TFMain::About1Click() {
    TFAbout dialog(this);
    dialog.exec();
}

void TFMain::Label3Click() {
    OpenMakerWebPage();
}

// ---- The board's events ----

void TFMain::ChessBrd1LegalMove(TObject*, Square, Square) {
    Opponents->MoveMade();
    Panels->MoveMade();
}

void TFMain::ChessBrd1Check(TObject*, Square, Square) {
    Panels->Check();
}

void TFMain::ChessBrd1Mate(TObject*, Square, Square) {
    Panels->Mate();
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
