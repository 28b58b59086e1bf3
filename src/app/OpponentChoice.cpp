/*
 * Lets the user pick who plays the computer's side and puts that engine on the board. Choose
 * records the program in the shared settings, saves them and calls Seat, which compares the
 * settings and the level with the engine now seated and starts, adjusts or dismisses an outside
 * one. An empty program stands for the built-in engine. The constructor only fills the menu, so a
 * kept opponent plays only after a call of Seat.
 */
#include "OpponentChoice.h"

#include "ChessBrd/ChessBrd.h"
#include "ChessBrd/uci/UciEngineRunner.h"
#include "LevelChoice.h"
#include "Settings.h"
#include "StatusPanels.h"
#include "UciEngines.h"

#include <QActionGroup>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <memory>
#include <utility>

TOpponentChoice::TOpponentChoice(QWidget& window, const TMenu& menu, TChessBrd& board,
                                 TLevelChoice& levels, TStatusPanels& panels, TSettings& choices,
                                 std::function<void()> keepChoices)
    : Window(window), Items(menu), Engines(new QActionGroup(this)), Board(board), Levels(levels),
      Panels(panels), Choices(choices), KeepChoices(std::move(keepChoices)) {
    // In one group with the other engines, this item loses its check when another is picked. The
    // group's signal also covers the items BuildMenu makes later.
    Engines->addAction(Items.OwnEngine);
    connect(Engines, &QActionGroup::triggered, this,
            [this](QAction* item) { Choose(item->data().toString()); });
    BuildMenu();
}

void TOpponentChoice::BuildMenu() {
    for (QAction* item : Engines->actions())
        if (item != Items.OwnEngine)
            delete item;
    QStringList targets;
    const QList<QAction*> items = Items.Menu->actions();
    QAction* separator = items[items.indexOf(Items.AddEngine) - 1];
    for (const QString& program :
         FindUciEngines(qEnvironmentVariable("PATH")) + Choices.AddedEngines) {
        // Links are resolved, so two paths to one file make one item, named by the path that comes
        // first.
        const QString target = QFileInfo(program).canonicalFilePath();
        if (targets.contains(target))
            continue;
        targets << target;
        auto* item = new QAction(EngineName(program), Engines);
        item->setCheckable(true);
        item->setData(program);
        item->setStatusTip(program);
        item->setChecked(program == Choices.Opponent);
        Items.Menu->insertAction(separator, item);
    }
    if (!Engines->checkedAction())
        Choices.Opponent.clear();
    Items.OwnEngine->setChecked(Choices.Opponent.isEmpty());
}

void TOpponentChoice::AskToAdd() {
    if (const QString entry = AskEngineToAdd(&Window); !entry.isEmpty())
        Add(entry);
}

void TOpponentChoice::AskToRemove() {
    const QString entry = AskEngineToRemove(&Window, Choices.AddedEngines);
    if (entry.isEmpty())
        return;
    Choices.AddedEngines.removeAll(entry);
    if (entry == Choices.Opponent)
        Choose(QString());
    BuildMenu();
    // Choose has saved the settings only if the removed engine was the opponent; this call keeps
    // the removal in the other case.
    KeepChoices();
}

bool TOpponentChoice::Add(const QString& program) {
    if (!SpeaksUci(program)) {
        QMessageBox::warning(
            &Window, "Add Engine",
            QString("%1\n\nThis program does not answer as a UCI chess engine.").arg(program));
        return false;
    }
    if (!Choices.AddedEngines.contains(program))
        Choices.AddedEngines << program;
    // The new item must exist before Choose can check it.
    BuildMenu();
    Choose(program);
    return true;
}

void TOpponentChoice::Choose(const QString& program) {
    Choices.Opponent = program;
    for (QAction* item : Engines->actions())
        item->setChecked(item->data().toString() == program);
    KeepChoices();
    Seat();
}

void TOpponentChoice::Seat() {
    const std::optional<int> step = Levels.StrengthStep();
    // A level without a strength step goes to the built-in engine, while Choices.Opponent keeps
    // the user's choice for a later level. The board is told only if an outside engine held the
    // seat.
    if (Choices.Opponent.isEmpty() || !step) {
        if (std::exchange(Rival, nullptr))
            Board.UseBuiltInEngine();
        RivalProgram.clear();
        return Levels.ShowStrengths(Rival);
    }
    if (Rival && RivalProgram == Choices.Opponent) {
        Rival->SetStrength(*step);
        return Levels.ShowStrengths(Rival);
    }
    const TEngineCommand command = EngineCommandOf(Choices.Opponent);
    auto runner = std::make_unique<TUciEngineRunner>(command.Program, command.Arguments,
                                                     Board.Arbiter().Game());
    runner->SetStrength(*step);
    runner->Introduced = [this] { Levels.ShowStrengths(Rival); };
    // The name is copied, since Choices.Opponent may have changed by the time the engine fails.
    runner->Failed = [this, name = EngineName(Choices.Opponent)](const QString& problem) {
        EngineFailed(name, problem);
    };
    Rival = runner.get();
    RivalProgram = Choices.Opponent;
    Board.UseEngineRunner(std::move(runner));
    Levels.ShowStrengths(Rival);
}

void TOpponentChoice::EndEngine() {
    if (Rival)
        Rival->EndEngine();
}

void TOpponentChoice::MoveMade() {
    const TGameArbiter& arbiter = Board.Arbiter();
    // The move is already made, so the side to move is the other one: after 1. e4 it is Black's
    // turn, and ComputerPlaysWhite decides.
    const bool computerJustMoved =
        arbiter.Game().WhiteToMove() ? arbiter.ComputerPlaysBlack() : arbiter.ComputerPlaysWhite();
    if (computerJustMoved)
        Players.Played(SeatedName());
}

QString TOpponentChoice::ComputerName() const {
    return Players.Name(SeatedName());
}

QString TOpponentChoice::SeatedName() const {
    return TComputerPlayers::Seated(Rival, RivalProgram, Levels.Name());
}

// The game stays as it is, and the built-in engine plays on from it.
void TOpponentChoice::EngineFailed(const QString& name, const QString& problem) {
    // Cleared first, so that Seat, called through Choose, finds no rival and leaves the board
    // alone. The switch comes last because name refers to the copy held in the failed runner's own
    // callback.
    Rival = nullptr;
    RivalProgram.clear();
    Choose(QString());
    Panels.ShowEngineFailure(name, problem);
    Board.UseBuiltInEngine();
}
