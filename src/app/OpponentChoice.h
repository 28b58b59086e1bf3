#pragma once

// The Opponent menu: Kortalo's own engine, the UCI engines found and those the user added, Add
// Engine and Remove Engine. The chosen engine takes the computer's seat at the Level menu's five
// strengths (the Beginner is always Kortalo's own); one that fails is reported in the status panel,
// and Kortalo's own engine plays on from the game as it stands.

#include "ComputerPlayers.h"

#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QActionGroup;
class QMenu;
class QWidget;
class TChessBrd;
class TLevelChoice;
class TSettings;
class TStatusPanels;
class TUciEngineRunner;

class TOpponentChoice : public QObject {
    Q_OBJECT

public:
    struct TMenu {
        QMenu* Menu;
        QAction* OwnEngine;
        QAction* AddEngine;
        QAction* RemoveEngine;
    };

    TOpponentChoice(QWidget& window, const TMenu& menu, TChessBrd& board, TLevelChoice& levels,
                    TStatusPanels& panels, TSettings& choices, std::function<void()> keepChoices);

    // The engines found and those added, each once, between Kortalo and Add Engine; the one
    // chosen is checked, or Kortalo when it is no longer there.
    void BuildMenu();
    // A program the user picks in the file dialog, with the arguments given, is added.
    void AskToAdd();
    // An added engine the user picks leaves the menu; one that plays leaves the seat to Kortalo.
    void AskToRemove();
    // A program that speaks UCI joins the menu and the settings and becomes the opponent; one
    // that does not is reported and changes nothing.
    bool Add(const QString& program);
    // The chosen engine in the computer's seat at the chosen level, or Kortalo's own.
    void Seat();
    // The other engine's processes end with the window.
    void EndEngine();

    // Who played the computer's side of the game: a new game starts with none, and each of the
    // computer's moves names the seat's engine; a saved game names them all.
    void ForgetPlayers() { Players.Clear(); }
    void MoveMade();
    QString ComputerName() const;

private:
    void Choose(const QString& program);
    void EngineFailed(const QString& name, const QString& problem);
    QString SeatedName() const;

    QWidget& Window;
    TMenu Items;
    QActionGroup* Engines;
    TChessBrd& Board;
    TLevelChoice& Levels;
    TStatusPanels& Panels;
    TSettings& Choices;
    std::function<void()> KeepChoices;
    // The other engine in the computer's seat, while it is there; the arbiter owns it.
    TUciEngineRunner* Rival = nullptr;
    QString RivalProgram;
    TComputerPlayers Players;
};
