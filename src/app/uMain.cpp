#include "uMain.h"

#include "ChessBrd/pgn/PgnFile.h"
#include "ChessBrd/uci/UciEngineRunner.h"
#include "Fonts.h"
#include "GameFiles.h"
#include "GameKeeper.h"
#include "Maker.h"
#include "MoveList.h"
#include "ThinkingDisplay.h"
#include "UciEngines.h"
#include "WindowPlacement.h"
#include "uAbout.h"
#include "uGameList.h"
#include "uHelp.h"
#include "ui_uMain.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>

TFMain::TFMain(QWidget* parent) : QMainWindow(parent), Layout(std::make_unique<Ui::TFMain>()) {
    Q_INIT_RESOURCE(Kortalo);
    Layout->setupUi(this);
    OpponentItems = new QActionGroup(this);
    OpponentItems->addAction(Layout->Kortalo1);
    BuildOpponentMenu();
    ShowLogoForScreen();
    OuterSize = size();
    setFont(FormFont());
    ApplyBoardSettings();
    ThinkingShown = std::make_unique<TThinkingDisplay>(*Layout->ChessBrd1, *Layout->ThinkingBar);
    PlaceMoveList();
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

void TFMain::Resume(std::unique_ptr<QSettings> store, std::unique_ptr<TGameKeeper> keeper) {
    Store = std::move(store);
    Keeper = std::move(keeper);
    Choices = TSettings::Load(*Store);
    BuildOpponentMenu();
    SelectLevelOfDepth(Choices.SearchDepth);
    Layout->ShowLegalMoves1->setChecked(Choices.ShowLegalMoves);
    Layout->MoveList1->setChecked(Choices.MoveListShown);
    if (const std::optional<TChessGame> game = Keeper->Restore())
        ShowGame(*game, Choices.UserPlaysWhite);
    else
        StartGame(Choices.UserPlaysWhite);
    connect(Layout->ChessBrd1, &TChessBrd::GameChanged, this, &TFMain::KeepGame);
}

// A window that runs without a store keeps nothing.
void TFMain::SaveSettings() {
    if (Store)
        Choices.Save(*Store);
}

// Every change of the game passes here: an unfinished game is kept, and a finished or new one
// leaves nothing to resume.
void TFMain::KeepGame() {
    const TChessGame& game = Layout->ChessBrd1->Game();
    const bool fresh = game.LastMove() == game.FirstMove() &&
                       game.LastWhite() == game.FirstWhite() && game.Position() == StartPlacement;
    if (fresh || PgnResult(game) != "*")
        Keeper->Clear();
    else
        Keeper->Keep(GameText());
}

// The board's settings as the window stores them, in the order of the board's properties.
void TFMain::ApplyBoardSettings() {
    TFont coordFont;
    coordFont.Color = clWhite;
    coordFont.SetHeight(-9);
    coordFont.Name = "MS Sans Serif";
    coordFont.Bold = true;

    TChessBrd* board = Layout->ChessBrd1;
    board->BeginLoading();
    board->SetAnimateMoves(true);
    board->SetAnimationDelay(0);
    board->SetBoardLines(true);
    board->SetBorderColor(RGB(119, 0, 0));
    board->SetCastlingAllowed(AllCastlingRights);
    board->SetComputerPlaysBlack(true);
    board->SetComputerPlaysWhite(false);
    board->SetNetworkPlaysWhite(false);
    board->SetNetworkPlaysBlack(false);
    board->SetCoordFont(coordFont);
    board->SetDisplayCoords({West, North, East, South});
    board->SetCustomEngine(false);
    board->SetEnPassant(None);
    board->SetPosition(StartPlacement);
    board->SetResizable(false);
    board->SetResizeMinSize(100);
    board->SetResizeMaxSize(1000);
    board->SetSearchDepth(1);
    board->SetSizeOfBorder(24);
    board->SetSizeOfSquare(40);
    board->SetSquareColorDark(clGray);
    board->SetSquareColorLight(clSilver);
    board->SetWhiteOnTop(false);
    board->SetWhiteToMove(true);
    board->SetThinkingPriority(tpNormal);
    board->SetAskPromotionPiece(true);
    board->SetFitToWidget(true);
    board->EndLoading();
}

void TFMain::ConnectBoardEvents() {
    TChessBrd* board = Layout->ChessBrd1;
    board->OnLegalMove = std::bind_front(&TFMain::ChessBrd1LegalMove, this);
    board->OnCheck = std::bind_front(&TFMain::ChessBrd1Check, this);
    board->OnMate = std::bind_front(&TFMain::ChessBrd1Mate, this);
    board->OnStaleMate = std::bind_front(&TFMain::ChessBrd1StaleMate, this);
    board->OnIllegalMove = std::bind_front(&TFMain::ChessBrd1IllegalMove, this);
    board->OnNoMatingMaterial = std::bind_front(&TFMain::ChessBrd1NoMatingMaterial, this);
    board->OnThreefoldPosition = std::bind_front(&TFMain::ChessBrd1ThreefoldPosition, this);
    board->OnCalculationFailed = std::bind_front(&TFMain::ChessBrd1CalculationFailed, this);
}

void TFMain::ConnectCommands() {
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
    connect(OpponentItems, &QActionGroup::triggered, this,
            [this](QAction* item) { ChooseOpponent(item->data().toString()); });
    connect(Layout->AddEngine1, &QAction::triggered, this, &TFMain::AddEngine1Click);
    connect(Layout->QuickHelp1, &QAction::triggered, this, &TFMain::QuickHelp1Click);
    connect(Layout->About1, &QAction::triggered, this, &TFMain::About1Click);
    connect(Layout->ShowLegalMoves1, &QAction::toggled, this, &TFMain::ShowLegalMoves1Click);
    connect(Layout->MoveList1, &QAction::toggled, this, &TFMain::MoveList1Click);
    connect(Layout->FlipBoard1, &QAction::triggered, this, &TFMain::FlipBoard1Click);
    connect(MoveList, &TMoveList::PositionChosen, this, &TFMain::ShowChosenPosition);
    connect(Layout->Label2, &TClickLabel::Clicked, this, &TFMain::Medium1Click);
    for (TClickLabel* link : {Layout->Panel3, Layout->Image1, Layout->Label3})
        connect(link, &TClickLabel::Clicked, this, &TFMain::Label3Click);
}

// The list holds the keyboard's focus from the start: the board takes none, so the list's keys
// work while the user plays on the board.
void TFMain::PlaceMoveList() {
    MoveList = new TMoveList(*Layout->ChessBrd1, Layout->MoveListArea);
    auto* column = new QVBoxLayout(Layout->MoveListArea);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(MoveList);
    MoveList->setFocus();
}

// The stored size is the outer one: the window manager's frame comes off the client area,
// but never so much that the controls, the board at its smallest among them, no longer fit.
void TFMain::FitOuterSize() {
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize needed = minimumSizeHint();
    if (PlaceAsKept(frame, needed))
        return;
    resize((OuterSize - frame).expandedTo(needed));
    CentreOnScreen(this);
}

// The place of the last run, where it still fits on the screens.
bool TFMain::PlaceAsKept(QSize frame, QSize needed) {
    if (!Choices.WindowSize.isValid() ||
        !FitsOnAScreen(QRect(Choices.WindowPosition, Choices.WindowSize + frame)))
        return false;
    resize(Choices.WindowSize.expandedTo(needed));
    move(Choices.WindowPosition);
    return true;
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
    if (event->type() == QEvent::ShortcutOverride &&
        IsGameShortcut(QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination())))
        Game1Click();
    return QMainWindow::event(event);
}

bool TFMain::IsGameShortcut(const QKeySequence& keys) const {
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
    Activated = true;
    FitOuterSize();
    QTimer::singleShot(0, this, &TFMain::FormActivate);
}

void TFMain::closeEvent(QCloseEvent* event) {
    event->accept();
    FormClose();
}

void TFMain::FormCreate() {
    GameRunning = true;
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

// Nothing of the window or the board is torn down: the engine is parked, and the process
// ends here, even while the engine was thinking. The game is already kept; the window's place
// is kept now.
void TFMain::FormClose() {
    Layout->ChessBrd1->HaltEngine();
    Choices.WindowPosition = pos();
    Choices.WindowSize = size();
    SaveSettings();
    std::_Exit(0);
}

// The arbiter says what a take-back or a replay can reach; after a failed calculation of the
// host's engine nothing is taken back. Move Now, while the computer thinks.
void TFMain::Game1Click() {
    const TGameArbiter& arbiter = Layout->ChessBrd1->Arbiter();
    Layout->MoveNow1->setEnabled(Layout->ChessBrd1->Thinking());
    Layout->MoveBack1->setEnabled(GameRunning && arbiter.CanTakeBack());
    Layout->MoveForward1->setEnabled(arbiter.CanReplay());
}

void TFMain::NewGame1Click() {
    StartGame(true);
}

void TFMain::NewGameAsBlack1Click() {
    StartGame(false);
}

void TFMain::PlayFromCurrentPosition() {
    PlayOn(Layout->ChessBrd1->WhiteToMove());
}

void TFMain::PlayOn(bool userPlaysWhite) {
    Layout->ChessBrd1->Arbiter().PlayOn(userPlaysWhite);
    KeepUsersSide(userPlaysWhite);
    ShowGameGoingOn(Layout->ChessBrd1->WhiteToMove());
}

void TFMain::ShowGameGoingOn(bool whiteToMove) {
    ClearMessage();
    Outcome.clear();
    ShowSideToMove(whiteToMove);
    GameRunning = true;
}

// The panels of a game going on, as before its last move: loading announces how that move left
// the game, as it did when it was played. The old game's computer leaves first, so that no
// move of it lands on the panels of the new one.
void TFMain::ShowGame(const TChessGame& game, bool userPlaysWhite) {
    TGameArbiter& arbiter = Layout->ChessBrd1->Arbiter();
    arbiter.LeaveBothSidesToUser();
    ShowGameGoingOn(game.WhiteToMove());
    arbiter.ShowGame(game, userPlaysWhite);
    KeepUsersSide(userPlaysWhite);
}

void TFMain::StartGame(bool userPlaysWhite) {
    ClearMessage();
    Outcome.clear();
    Opened.reset();
    Layout->ChessBrd1->Arbiter().StartGame(userPlaysWhite);
    KeepUsersSide(userPlaysWhite);
    Layout->PlayBox->setText("White plays");
    GameRunning = true;
    GameFile.clear();
}

void TFMain::KeepUsersSide(bool userPlaysWhite) {
    Choices.UserPlaysWhite = userPlaysWhite;
    SaveSettings();
}

// The game goes on from the position taken back to, even after its end.
void TFMain::MoveBack1Click() {
    ClearMessage();
    Layout->ChessBrd1->Arbiter().TakeBack();
    ShowSideToMove();
}

// A replay that reaches a mate shows it again, instead of whose move it is.
void TFMain::MoveForward1Click() {
    ClearMessage();
    Layout->ChessBrd1->Arbiter().Replay();
    if (!Layout->ChessBrd1->GameOver())
        ShowSideToMove();
}

void TFMain::MoveNow1Click() {
    Layout->ChessBrd1->MoveNow();
}

void TFMain::OpenGame1Click() {
    if (const QString path = AskFileToOpen(this); !path.isEmpty())
        OpenGameFile(path);
}

void TFMain::SaveGame1Click() {
    if (GameFile.isEmpty())
        SaveGameAs1Click();
    else
        SaveGameFile(GameFile);
}

void TFMain::SaveGameAs1Click() {
    if (const QString path = AskFileToSave(this); !path.isEmpty())
        SaveGameFile(path);
}

bool TFMain::OpenGameFile(const QString& path) {
    const std::string fileName = QFile::encodeName(path).toStdString();
    std::string problem;
    const std::optional<PgnFileGames> file = ReadPgnFileGames(fileName, problem);
    if (!file) {
        ReportFileProblem("Open Game", path, QString::fromStdString(problem));
        return false;
    }
    const std::optional<std::size_t> chosen = ChooseGame(path, file->Games);
    if (!chosen)
        return false;
    const PgnGameText& text = file->Games[*chosen];
    PgnSyntaxError error;
    const std::optional<TChessGame> game = ReplayPgnGame(text, error);
    if (!game) {
        ReportFileProblem("Open Game", path,
                          QString("Line %1: %2").arg(error.Line).arg(error.Message.c_str()));
        return false;
    }
    Opened = TOpenedGame{KeptGameOf(text, *game), {fileName, text.Begin, text.End, file->Stamp}};
    ShowGame(*game, game->WhiteToMove());
    GameFile = path;
    return true;
}

// Nothing to choose from a file of one game.
std::optional<std::size_t> TFMain::ChooseGame(const QString& path,
                                              const std::vector<PgnGameText>& games) {
    if (games.size() == 1)
        return 0;
    TFGameList dialog(QFileInfo(path).fileName(), games, this);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return std::size_t(dialog.ChosenGame());
}

bool TFMain::SaveGameFile(const QString& path) {
    std::string problem;
    if (!SaveGameText(QFile::encodeName(path).toStdString(), GameText(), problem)) {
        ReportFileProblem("Save Game", path, QString::fromStdString(problem));
        return false;
    }
    GameFile = path;
    return true;
}

// Into the file the game came from, the game replaces itself alone.
bool TFMain::SaveGameText(const std::string& path, const std::string& text, std::string& problem) {
    std::error_code ignored;
    if (Opened && std::filesystem::equivalent(path, Opened->Source.Path, ignored))
        return ReplaceGameInFile(Opened->Source, text, problem);
    return SaveTextFile(path, text, problem);
}

// The game as Save Game writes it and as it is kept between runs: a game that was opened with
// what its file said of it.
std::string TFMain::GameText() const {
    const TChessGame& game = Layout->ChessBrd1->Game();
    return Opened
               ? SavedGameText(game, Opened->Kept)
               : SavedGameText(game, SavedGameHeader(Layout->ChessBrd1->Arbiter().UserPlaysWhite(),
                                                     LevelName()));
}

void TFMain::ReportFileProblem(const QString& title, const QString& path, const QString& problem) {
    QMessageBox::warning(this, title, QString("%1\n\n%2").arg(path, problem));
}

void TFMain::Exit1Click() {
    close();
}

void TFMain::Beginner1Click() {
    SelectLevel(Layout->Beginner1);
}

void TFMain::VeryEasy1Click() {
    SelectLevel(Layout->VeryEasy1);
}

void TFMain::Easy1Click() {
    SelectLevel(Layout->Easy1);
}

void TFMain::Medium1Click() {
    SelectLevel(Layout->Medium1);
}

void TFMain::Difficult1Click() {
    SelectLevel(Layout->Difficult1);
}

void TFMain::VeryDifficult1Click() {
    SelectLevel(Layout->VeryDifficult1);
}

std::array<std::pair<QAction*, int>, 6> TFMain::Levels() const {
    return {{{Layout->Beginner1, TSettings::BeginnerDepth},
             {Layout->VeryEasy1, 1},
             {Layout->Easy1, 2},
             {Layout->Medium1, 3},
             {Layout->Difficult1, 5},
             {Layout->VeryDifficult1, 6}}};
}

// The settings keep the Beginner as the arbiter's level for it.
void TFMain::SelectLevel(QAction* item) {
    static_assert(TSettings::BeginnerDepth == TGameArbiter::BeginnerLevel);
    for (const auto& [level, depth] : Levels())
        if (level == item) {
            Layout->ChessBrd1->Arbiter().SetLevel(depth);
            Choices.SearchDepth = depth;
        }
    UncheckLevels();
    item->setChecked(true);
    SaveSettings();
    SeatOpponent();
}

void TFMain::SelectLevelOfDepth(int depth) {
    for (const auto& [item, itemDepth] : Levels())
        if (itemDepth == depth)
            SelectLevel(item);
}

QString TFMain::LevelName() const {
    for (const QAction* item : Layout->Level1->actions())
        if (item->isChecked())
            return item->text().remove('&').section(" (Elo", 0, 0);
    return {};
}

void TFMain::UncheckLevels() {
    for (QAction* item : Layout->Level1->actions())
        item->setChecked(false);
}

std::optional<int> TFMain::StrengthStep() const {
    const auto levels = Levels();
    for (std::size_t step = 1; step < levels.size(); ++step)
        if (levels[step].second == Choices.SearchDepth)
            return int(step - 1);
    return std::nullopt;
}

// ---- The opponent ----

void TFMain::AddEngine1Click() {
    if (const QString path = QFileDialog::getOpenFileName(this, "Add Engine"); !path.isEmpty())
        AddEngine(path);
}

bool TFMain::AddEngine(const QString& program) {
    if (!SpeaksUci(program)) {
        QMessageBox::warning(
            this, "Add Engine",
            QString("%1\n\nThis program does not answer as a UCI chess engine.").arg(program));
        return false;
    }
    if (!Choices.AddedEngines.contains(program))
        Choices.AddedEngines << program;
    BuildOpponentMenu();
    ChooseOpponent(program);
    return true;
}

// The engines found and those added, each once, between Kortalo and Add Engine; the one chosen
// is checked, or Kortalo when it is no longer there.
void TFMain::BuildOpponentMenu() {
    for (QAction* item : OpponentItems->actions())
        if (item != Layout->Kortalo1)
            delete item;
    QStringList targets;
    const QList<QAction*> items = Layout->Opponent1->actions();
    QAction* separator = items[items.indexOf(Layout->AddEngine1) - 1];
    for (const QString& program :
         FindUciEngines(qEnvironmentVariable("PATH")) + Choices.AddedEngines) {
        const QString target = QFileInfo(program).canonicalFilePath();
        if (targets.contains(target))
            continue;
        targets << target;
        auto* item = new QAction(EngineName(program), OpponentItems);
        item->setCheckable(true);
        item->setData(program);
        item->setStatusTip(program);
        item->setChecked(program == Choices.Opponent);
        Layout->Opponent1->insertAction(separator, item);
    }
    if (!OpponentItems->checkedAction())
        Choices.Opponent.clear();
    Layout->Kortalo1->setChecked(Choices.Opponent.isEmpty());
}

void TFMain::ChooseOpponent(const QString& program) {
    Choices.Opponent = program;
    for (QAction* item : OpponentItems->actions())
        item->setChecked(item->data().toString() == program);
    SaveSettings();
    SeatOpponent();
}

// The other engine plays the Level menu's five items; the Beginner is always the built-in one.
void TFMain::SeatOpponent() {
    TChessBrd* board = Layout->ChessBrd1;
    const std::optional<int> step = StrengthStep();
    ShowLevelStrengths();
    if (Choices.Opponent.isEmpty() || !step) {
        if (std::exchange(Rival, nullptr))
            board->UseBuiltInEngine();
        RivalProgram.clear();
        return;
    }
    if (Rival && RivalProgram == Choices.Opponent) {
        Rival->SetStrength(*step);
        return;
    }
    auto runner = std::make_unique<TUciEngineRunner>(Choices.Opponent, board->Game());
    runner->SetStrength(*step);
    runner->Failed = [this, name = EngineName(Choices.Opponent)](const QString& problem) {
        EngineFailed(name, problem);
    };
    Rival = runner.get();
    RivalProgram = Choices.Opponent;
    board->UseEngineRunner(std::move(runner));
}

// The strength each item gives another engine, while one is chosen.
void TFMain::ShowLevelStrengths() {
    const auto levels = Levels();
    for (std::size_t step = 1; step < levels.size(); ++step) {
        QAction* item = levels[step].first;
        const QString caption = item->text().section(" (Elo", 0, 0);
        item->setText(Choices.Opponent.isEmpty()
                          ? caption
                          : QString("%1 (Elo %2)")
                                .arg(caption)
                                .arg(TUciEngineRunner::EloOfStep(int(step - 1))));
    }
}

// The game stays as it is, and the built-in engine plays on from it.
void TFMain::EngineFailed(const QString& name, const QString& problem) {
    Rival = nullptr;
    RivalProgram.clear();
    ChooseOpponent(QString());
    EngineNote = QString("Engine failed: %1 \u2014 Kortalo plays").arg(name);
    ShowMessage(ToQColor(clRed), ToQColor(clWhite), EngineNote);
    Layout->MsgBox->setToolTip(QString("%1: %2").arg(name, problem));
    Layout->ChessBrd1->UseBuiltInEngine();
}

bool TFMain::ComputerJustMoved() const {
    const TChessBrd* board = Layout->ChessBrd1;
    return board->WhiteToMove() ? board->ComputerPlaysBlack() : board->ComputerPlaysWhite();
}

void TFMain::QuickHelp1Click() {
    TFHelp dialog(this);
    dialog.exec();
}

void TFMain::About1Click() {
    TFAbout dialog(this);
    dialog.exec();
}

void TFMain::ShowLegalMoves1Click(bool checked) {
    Layout->ChessBrd1->SetShowLegalMoves(checked);
    Choices.ShowLegalMoves = checked;
    SaveSettings();
}

void TFMain::Label3Click() {
    OpenMakerWebPage();
}

void TFMain::MoveList1Click(bool shown) {
    Layout->MoveListArea->setVisible(shown);
    Choices.MoveListShown = shown;
    SaveSettings();
}

void TFMain::FlipBoard1Click() {
    Layout->ChessBrd1->SetWhiteOnTop(!Layout->ChessBrd1->WhiteOnTop());
}

// The board halts the computer to show another position, and it waits while an earlier one is
// on show: a move made there replaces the rest of the record, and the game goes on from it.
// Back at the last position, the computer goes on if it is to move.
void TFMain::ShowChosenPosition(int move, bool white) {
    TChessBrd& board = *Layout->ChessBrd1;
    if (!board.GoToPosition(move, white))
        return;
    ClearMessage();
    ShowSideToMove();
    if (LastPositionShown())
        board.StartComputerTurn();
}

bool TFMain::LastPositionShown() const {
    const TChessBrd& board = *Layout->ChessBrd1;
    return board.ShownMove() == board.LastMove() && board.ShownWhite() == board.LastWhite();
}

void TFMain::ChessBrd1LegalMove(TObject*, Square, Square) {
    Outcome.clear();
    ClearMessage();
    if (!EngineNote.isEmpty() && ComputerJustMoved())
        ShowMessage(ToQColor(clRed), ToQColor(clWhite), EngineNote);
    else if (!std::exchange(EngineNote, QString()).isEmpty())
        Layout->MsgBox->setToolTip(QString());
    ShowSideToMove();
}

void TFMain::ChessBrd1Check(TObject*, Square, Square) {
    ShowMessage(ToQColor(clRed), ToQColor(clWhite), "Check!");
}

void TFMain::ChessBrd1Mate(TObject*, Square, Square) {
    ShowMessage(ToQColor(clRed), ToQColor(clWhite), "Mate!");
    ShowOutcome(Layout->ChessBrd1->WhiteToMove() ? "Black wins" : "White wins");
}

// Nothing is announced, and play may go on: the side to move has no move.
void TFMain::ChessBrd1StaleMate(TObject*, Square, Square) {
    ShowOutcome("Draw");
}

void TFMain::ChessBrd1IllegalMove(TObject*, Square) {
    ShowMessage(ToQColor(clRed), ToQColor(clWhite), "Illegal Move!");
}

// The board plays on after the announcement, so the take-back stays on offer. A mate with too
// little material left on the board is still won.
void TFMain::ChessBrd1NoMatingMaterial(TObject*) {
    ShowMessage(ToQColor(clRed), ToQColor(clWhite), "No Mating Material!");
    if (Outcome.isEmpty())
        ShowOutcome("Draw");
}

void TFMain::ChessBrd1ThreefoldPosition(TObject*) {
    ShowMessage(ToQColor(clGreen), ToQColor(clWhite), "Threefold Position");
    ShowOutcome("Draw");
}

void TFMain::ChessBrd1CalculationFailed(TObject*, Square, Square) {
    ShowMessage(ToQColor(clRed), ToQColor(clWhite), "Error: calculation next move failed!");
    GameRunning = false;
}

void TFMain::ShowMessage(const QColor& color, const QColor& textColor, const QString& caption) {
    QPalette palette = Layout->MsgBox->palette();
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::WindowText, textColor);
    Layout->MsgBox->setPalette(palette);
    Layout->MsgBox->setText(caption);
}

void TFMain::ClearMessage() {
    ShowMessage(palette().color(QPalette::Button), Qt::black, QString());
}

void TFMain::ShowSideToMove() {
    if (LastPositionShown() && !Outcome.isEmpty())
        Layout->PlayBox->setText(Outcome);
    else
        ShowSideToMove(Layout->ChessBrd1->WhiteToMove());
}

void TFMain::ShowSideToMove(bool whiteToMove) {
    Layout->PlayBox->setText(whiteToMove ? "White plays" : "Black plays");
}

void TFMain::ShowOutcome(const QString& outcome) {
    Outcome = outcome;
    Layout->PlayBox->setText(outcome);
}
